# The view MapPanel
# Written by uigen (tools/uigen); edit the generator, not this file.
object "MapPanel"
  rect anchorMin=(0, 0) anchorMax=(1, 1) pivot=(0.5, 0.5) size=(0, 0) position=(0, 0)
  component UI.Image
    color = (0, 0, 0, 0.55)
  component MapPanel
  object "Panel"
    rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(1000, 814) position=(0, 0)
    component UI.Image
      color = (1, 1, 1, 0.97)
    component UI.UiAnimation
      kind = 1
      duration = 0.25
    object "Title"
      rect anchorMin=(0.5, 1) anchorMax=(0.5, 1) pivot=(0.5, 1) size=(900, 90) position=(0, -24)
      component UI.Text
        text = "地图"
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
        object "bg"
          rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(450, 90) position=(0, 0)
          component UI.Image
            color = (0.75, 0.8, 0.88, 1)
            raycastTarget = false
        object "mMapRect"
          rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(450, 90) position=(0, 0)
          component UI.Image
            color = (0.75, 0.8, 0.88, 1)
            raycastTarget = false
        object "mCurLocation"
          rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(90, 90) position=(0, 0)
          component UI.Image
            color = (0.95, 0.3, 0.3, 1)
            raycastTarget = false
        object "mBuildRoot"
          rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(450, 90) position=(0, 0)
        object "1001"
          rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(450, 90) position=(0, 0)
          component UI.CanvasGroup
          component UI.Image
            color = (0.88, 0.9, 0.95, 1)
            raycastTarget = false
        object "1002"
          rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(450, 90) position=(0, 0)
          component UI.CanvasGroup
          component UI.Image
            color = (0.88, 0.9, 0.95, 1)
            raycastTarget = false
        object "1003"
          rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(450, 90) position=(0, 0)
          component UI.CanvasGroup
          component UI.Image
            color = (0.88, 0.9, 0.95, 1)
            raycastTarget = false
        object "1004"
          rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(450, 90) position=(0, 0)
          component UI.CanvasGroup
          component UI.Image
            color = (0.88, 0.9, 0.95, 1)
            raycastTarget = false
        object "1005"
          rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(450, 90) position=(0, 0)
          component UI.CanvasGroup
          component UI.Image
            color = (0.88, 0.9, 0.95, 1)
            raycastTarget = false
        object "1006"
          rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(450, 90) position=(0, 0)
          component UI.CanvasGroup
          component UI.Image
            color = (0.88, 0.9, 0.95, 1)
            raycastTarget = false
        object "closeBtn"
          rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(450, 90) position=(0, 0)
          component UI.Image
            color = (0.23, 0.55, 0.95, 1)
          component UI.Button
          object "Text"
            rect anchorMin=(0, 0) anchorMax=(1, 1) pivot=(0.5, 0.5) size=(0, 0) position=(0, 0)
            component UI.Text
              text = "closeBtn"
              fontSize = 34
              alignment = 4
              color = (1, 1, 1, 1)
