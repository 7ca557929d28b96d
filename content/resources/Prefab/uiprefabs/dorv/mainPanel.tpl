# The view MainPanelUIQ
# Written by uigen (tools/uigen); edit the generator, not this file.
object "mainPanel"
  rect anchorMin=(0, 0) anchorMax=(1, 1) pivot=(0.5, 0.5) size=(0, 0) position=(0, 0)
  component MainPanelUIQ
  object "Panel"
    rect anchorMin=(0.5, 0) anchorMax=(0.5, 0) pivot=(0.5, 0) size=(1040, 800) position=(0, 20)
    component UI.Image
      color = (0.1, 0.11, 0.14, 0.6)
      raycastTarget = false
    object "Body"
      rect anchorMin=(0, 0) anchorMax=(1, 1) pivot=(0.5, 0.5) size=(-40, -50) position=(0, -5)
      component UI.VerticalLayoutGroup
        spacing = 10
        childControlWidth = true
        childControlHeight = true
        childForceExpandWidth = true
      object "Controls"
        rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(960, 10) position=(0, 0)
        component UI.GridLayoutGroup
          cellSize = (235, 60)
          spacing = (10, 10)
          constraint = 1
          constraintCount = 4
          childAlignment = 1
        component UI.ContentSizeFitter
          verticalFit = 2
        object "btnSetting"
          rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(235, 60) position=(0, 0)
          component UI.Image
            color = (0.23, 0.55, 0.95, 1)
          component UI.Button
          object "Text"
            rect anchorMin=(0, 0) anchorMax=(1, 1) pivot=(0.5, 0.5) size=(0, 0) position=(0, 0)
            component UI.Text
              text = "btnSetting"
              fontSize = 26
              alignment = 4
              color = (1, 1, 1, 1)
        object "btnMarket"
          rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(235, 60) position=(0, 0)
          component UI.Image
            color = (0.23, 0.55, 0.95, 1)
          component UI.Button
          object "Text"
            rect anchorMin=(0, 0) anchorMax=(1, 1) pivot=(0.5, 0.5) size=(0, 0) position=(0, 0)
            component UI.Text
              text = "btnMarket"
              fontSize = 26
              alignment = 4
              color = (1, 1, 1, 1)
        object "btnMerge"
          rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(235, 60) position=(0, 0)
          component UI.Image
            color = (0.23, 0.55, 0.95, 1)
          component UI.Button
          object "Text"
            rect anchorMin=(0, 0) anchorMax=(1, 1) pivot=(0.5, 0.5) size=(0, 0) position=(0, 0)
            component UI.Text
              text = "btnMerge"
              fontSize = 26
              alignment = 4
              color = (1, 1, 1, 1)
        object "btnCard"
          rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(235, 60) position=(0, 0)
          component UI.Image
            color = (0.23, 0.55, 0.95, 1)
          component UI.Button
          object "Text"
            rect anchorMin=(0, 0) anchorMax=(1, 1) pivot=(0.5, 0.5) size=(0, 0) position=(0, 0)
            component UI.Text
              text = "btnCard"
              fontSize = 26
              alignment = 4
              color = (1, 1, 1, 1)
        object "btnCar"
          rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(235, 60) position=(0, 0)
          component UI.Image
            color = (0.23, 0.55, 0.95, 1)
          component UI.Button
          object "Text"
            rect anchorMin=(0, 0) anchorMax=(1, 1) pivot=(0.5, 0.5) size=(0, 0) position=(0, 0)
            component UI.Text
              text = "btnCar"
              fontSize = 26
              alignment = 4
              color = (1, 1, 1, 1)
        object "btnReward"
          rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(235, 60) position=(0, 0)
          component UI.Image
            color = (0.23, 0.55, 0.95, 1)
          component UI.Button
          object "Text"
            rect anchorMin=(0, 0) anchorMax=(1, 1) pivot=(0.5, 0.5) size=(0, 0) position=(0, 0)
            component UI.Text
              text = "btnReward"
              fontSize = 26
              alignment = 4
              color = (1, 1, 1, 1)
        object "btnStatistics"
          rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(235, 60) position=(0, 0)
          component UI.Image
            color = (0.23, 0.55, 0.95, 1)
          component UI.Button
          object "Text"
            rect anchorMin=(0, 0) anchorMax=(1, 1) pivot=(0.5, 0.5) size=(0, 0) position=(0, 0)
            component UI.Text
              text = "btnStatistics"
              fontSize = 26
              alignment = 4
              color = (1, 1, 1, 1)
        object "doubleTimeButton"
          rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(235, 60) position=(0, 0)
          component UI.Image
            color = (0.23, 0.55, 0.95, 1)
          component UI.Button
          object "Text"
            rect anchorMin=(0, 0) anchorMax=(1, 1) pivot=(0.5, 0.5) size=(0, 0) position=(0, 0)
            component UI.Text
              text = "doubleTimeButton"
              fontSize = 26
              alignment = 4
              color = (1, 1, 1, 1)
        object "buildButton"
          rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(235, 60) position=(0, 0)
          component UI.Image
            color = (0.23, 0.55, 0.95, 1)
          component UI.Button
          object "Text"
            rect anchorMin=(0, 0) anchorMax=(1, 1) pivot=(0.5, 0.5) size=(0, 0) position=(0, 0)
            component UI.Text
              text = "buildButton"
              fontSize = 26
              alignment = 4
              color = (1, 1, 1, 1)
        object "doubleTimeObj"
          rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(235, 60) position=(0, 0)
        object "doubleTimeText"
          rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(235, 60) position=(0, 0)
          component UI.Text
            text = "doubleTimeText"
            fontSize = 28
            alignment = 4
            color = (1, 1, 1, 1)
        object "extraButton"
          rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(235, 60) position=(0, 0)
        object "carCountMaxTip"
          rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(60, 60) position=(0, 0)
          component UI.Image
            color = (0.95, 0.3, 0.3, 1)
            raycastTarget = false
        object "carWarningImage"
          rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(60, 60) position=(0, 0)
          component UI.Image
            color = (0.95, 0.3, 0.3, 1)
            raycastTarget = false
        object "rewardWarningImage"
          rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(60, 60) position=(0, 0)
          component UI.Image
            color = (0.95, 0.3, 0.3, 1)
            raycastTarget = false
        object "marketRedDotObj"
          rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(60, 60) position=(0, 0)
          component UI.Image
            color = (0.95, 0.3, 0.3, 1)
            raycastTarget = false
        object "TuJianRedPoint"
          rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(60, 60) position=(0, 0)
          component UI.Image
            color = (0.95, 0.3, 0.3, 1)
            raycastTarget = false
        object "bottomObj"
          rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(235, 60) position=(0, 0)
        object "tuangouObj"
          rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(235, 60) position=(0, 0)
          component UI.Image
            color = (0.23, 0.55, 0.95, 1)
          component UI.Button
          object "Text"
            rect anchorMin=(0, 0) anchorMax=(1, 1) pivot=(0.5, 0.5) size=(0, 0) position=(0, 0)
            component UI.Text
              text = "tuangouObj"
              fontSize = 26
              alignment = 4
              color = (1, 1, 1, 1)
        object "btnTuHao"
          rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(235, 60) position=(0, 0)
          component UI.Image
            color = (0.23, 0.55, 0.95, 1)
          component UI.Button
          object "Text"
            rect anchorMin=(0, 0) anchorMax=(1, 1) pivot=(0.5, 0.5) size=(0, 0) position=(0, 0)
            component UI.Text
              text = "btnTuHao"
              fontSize = 26
              alignment = 4
              color = (1, 1, 1, 1)
        object "doingObj"
          rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(235, 60) position=(0, 0)
        object "btnDoing"
          rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(235, 60) position=(0, 0)
          component UI.Image
            color = (0.23, 0.55, 0.95, 1)
          component UI.Button
          object "Text"
            rect anchorMin=(0, 0) anchorMax=(1, 1) pivot=(0.5, 0.5) size=(0, 0) position=(0, 0)
            component UI.Text
              text = "btnDoing"
              fontSize = 26
              alignment = 4
              color = (1, 1, 1, 1)
        object "getObj"
          rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(235, 60) position=(0, 0)
        object "btnGet"
          rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(235, 60) position=(0, 0)
          component UI.Image
            color = (0.23, 0.55, 0.95, 1)
          component UI.Button
          object "Text"
            rect anchorMin=(0, 0) anchorMax=(1, 1) pivot=(0.5, 0.5) size=(0, 0) position=(0, 0)
            component UI.Text
              text = "btnGet"
              fontSize = 26
              alignment = 4
              color = (1, 1, 1, 1)
        object "txtGetCoinNum"
          rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(235, 60) position=(0, 0)
          component UI.Text
            text = "txtGetCoinNum"
            fontSize = 28
            alignment = 4
            color = (1, 1, 1, 1)
        object "allDoneObj"
          rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(235, 60) position=(0, 0)
        object "txtDes"
          rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(235, 60) position=(0, 0)
          component UI.Text
            text = "txtDes"
            fontSize = 28
            alignment = 4
            color = (1, 1, 1, 1)
        object "txtNum"
          rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(235, 60) position=(0, 0)
          component UI.Text
            text = "txtNum"
            fontSize = 28
            alignment = 4
            color = (1, 1, 1, 1)
        object "taskSlider"
          rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(235, 60) position=(0, 0)
          component UI.Image
            color = (0.82, 0.84, 0.88, 1)
          component UI.Slider
            fillRect = &taskSlider_fill
            value = 0.5
          object "Fill Area"
            rect anchorMin=(0, 0) anchorMax=(1, 1) pivot=(0.5, 0.5) size=(0, 0) position=(0, 0)
            object "Fill" id=taskSlider_fill
              rect anchorMin=(0, 0) anchorMax=(1, 1) pivot=(0.5, 0.5) size=(0, 0) position=(0, 0)
              component UI.Image
                color = (0.3, 0.75, 0.35, 1)
                raycastTarget = false
        object "minimap"
          rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(235, 60) position=(0, 0)
          component UI.Image
            color = (0.23, 0.55, 0.95, 1)
          component UI.Button
          object "Text"
            rect anchorMin=(0, 0) anchorMax=(1, 1) pivot=(0.5, 0.5) size=(0, 0) position=(0, 0)
            component UI.Text
              text = "minimap"
              fontSize = 26
              alignment = 4
              color = (1, 1, 1, 1)
      object "scrollView"
        rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(960, 180) position=(0, 0)
        component UI.Image
          color = (0.93, 0.94, 0.96, 1)
        component UI.ScrollRect
          content = &scrollView_content
          viewport = &scrollView_viewport
          horizontal = false
          vertical = true
        object "Viewport" id=scrollView_viewport
          rect anchorMin=(0, 0) anchorMax=(1, 1) pivot=(0.5, 0.5) size=(0, 0) position=(0, 0)
          component UI.RectMask2D
          object "Content" id=scrollView_content
            rect anchorMin=(0, 1) anchorMax=(1, 1) pivot=(0.5, 1) size=(0, 0) position=(0, 0)
            component UI.VerticalLayoutGroup
              spacing = 12
              childControlWidth = true
              childForceExpandWidth = true
            component UI.ContentSizeFitter
              verticalFit = 2
  object "Templates" active=false
    rect anchorMin=(0, 0) anchorMax=(1, 1) pivot=(0.5, 0.5) size=(0, 0) position=(0, 0)
    object "HistoryItemUI"
      rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(900, 120) position=(0, 0)
      component UI.Image
        color = (0.97, 0.97, 0.99, 1)
      object "Text"
        rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(860, 120) position=(0, 0)
        component UI.Text
          text = "HistoryItemUI"
          fontSize = 30
          alignment = 4
          color = (0.15, 0.15, 0.2, 1)
    object "ADPopBtnADUIQ"
      rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(900, 120) position=(0, 0)
      component UI.Image
        color = (0.97, 0.97, 0.99, 1)
      object "Text"
        rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(860, 120) position=(0, 0)
        component UI.Text
          text = "ADPopBtnADUIQ"
          fontSize = 30
          alignment = 4
          color = (0.15, 0.15, 0.2, 1)
