# The view StatisticsUI
# Written by uigen (tools/uigen); edit the generator, not this file.
object "StatisticsUI"
  rect anchorMin=(0, 0) anchorMax=(1, 1) pivot=(0.5, 0.5) size=(0, 0) position=(0, 0)
  component UI.Image
    color = (0, 0, 0, 0.55)
  component StatisticsUI
  object "Panel"
    rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(1000, 710) position=(0, 0)
    component UI.Image
      color = (1, 1, 1, 0.97)
    component UI.UiAnimation
      kind = 1
      duration = 0.25
    object "Title"
      rect anchorMin=(0.5, 1) anchorMax=(0.5, 1) pivot=(0.5, 1) size=(900, 90) position=(0, -24)
      component UI.Text
        text = "统计"
        fontSize = 44
        alignment = 4
        color = (0.15, 0.15, 0.2, 1)
    object "Body"
      rect anchorMin=(0, 0) anchorMax=(1, 1) pivot=(0.5, 0.5) size=(-40, -160) position=(0, -60)
      component UI.VerticalLayoutGroup
        spacing = 14
        childControlWidth = true
        childControlHeight = true
        childForceExpandWidth = true
      object "Controls"
        rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(960, 10) position=(0, 0)
        component UI.GridLayoutGroup
          cellSize = (450, 90)
          spacing = (14, 14)
          constraint = 1
          constraintCount = 2
          childAlignment = 1
        component UI.ContentSizeFitter
          verticalFit = 2
        object "hideButton"
          rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(450, 90) position=(0, 0)
          component UI.Image
            color = (0.23, 0.55, 0.95, 1)
          component UI.Button
          object "Text"
            rect anchorMin=(0, 0) anchorMax=(1, 1) pivot=(0.5, 0.5) size=(0, 0) position=(0, 0)
            component UI.Text
              text = "hideButton"
              fontSize = 34
              alignment = 4
              color = (1, 1, 1, 1)
        object "IncomeItemUI"
          rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(450, 90) position=(0, 0)
          component UI.Text
            text = "IncomeItemUI"
            fontSize = 32
            alignment = 4
            color = (0.15, 0.15, 0.2, 1)
        object "StaffCostItemUI"
          rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(450, 90) position=(0, 0)
          component UI.Text
            text = "StaffCostItemUI"
            fontSize = 32
            alignment = 4
            color = (0.15, 0.15, 0.2, 1)
        object "CarCountItemUI"
          rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(450, 90) position=(0, 0)
          component UI.Text
            text = "CarCountItemUI"
            fontSize = 32
            alignment = 4
            color = (0.15, 0.15, 0.2, 1)
        object "DayStatisticsUI"
          rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(450, 90) position=(0, 0)
          component UI.Text
            text = "DayStatisticsUI"
            fontSize = 32
            alignment = 4
            color = (0.15, 0.15, 0.2, 1)
        object "PartsStatisticsUI"
          rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(450, 90) position=(0, 0)
          component UI.Text
            text = "PartsStatisticsUI"
            fontSize = 32
            alignment = 4
            color = (0.15, 0.15, 0.2, 1)
        object "RepairCarStatisticsUI"
          rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(450, 90) position=(0, 0)
          component UI.Text
            text = "RepairCarStatisticsUI"
            fontSize = 32
            alignment = 4
            color = (0.15, 0.15, 0.2, 1)
        object "SaleCarStatisticsUI"
          rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(450, 90) position=(0, 0)
          component UI.Text
            text = "SaleCarStatisticsUI"
            fontSize = 32
            alignment = 4
            color = (0.15, 0.15, 0.2, 1)
        object "UnlockCarStatisticsUI"
          rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(450, 90) position=(0, 0)
          component UI.Text
            text = "UnlockCarStatisticsUI"
            fontSize = 32
            alignment = 4
            color = (0.15, 0.15, 0.2, 1)
