# The view MapPanel
# Written by uigen (tools/uigen); edit the generator, not this file.
object "MapPanel"
  rect anchorMin=(0, 0) anchorMax=(1, 1) pivot=(0.5, 0.5) size=(0, 0) position=(0, 0)
  component UI.Image
    color = (0, 0, 0, 0.55)
  component MapPanel
  object "Panel"
    rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(1032, 736) position=(0, 0)
    component UI.UiAnimation
      kind = 1
      duration = 0.25
    object "FrameTop"
      rect anchorMin=(0.5, 1) anchorMax=(0.5, 1) pivot=(0.5, 1) size=(1032, 64) position=(0, 0)
      component UI.Image
        color = (1, 1, 1, 1)
        sprite = @"UI/look/popup_top_1032x64"
    object "FrameMiddle"
      rect anchorMin=(0, 0) anchorMax=(1, 1) pivot=(0.5, 0.5) size=(0, -128) position=(0, 0)
      component UI.Image
        color = (1, 1, 1, 1)
        sprite = @"UI/look/popup_middle_1032x8"
    object "FrameBottom"
      rect anchorMin=(0.5, 0) anchorMax=(0.5, 0) pivot=(0.5, 0) size=(1032, 64) position=(0, 0)
      component UI.Image
        color = (1, 1, 1, 1)
        sprite = @"UI/look/popup_bottom_1032x64"
    object "TitleBar"
      rect anchorMin=(0.5, 1) anchorMax=(0.5, 1) pivot=(0.5, 1) size=(1000, 112) position=(0, -16)
      component UI.Image
        color = (1, 1, 1, 1)
        sprite = @"UI/look/titlebar_1000x112"
        raycastTarget = false
      object "Title"
        rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(760, 112) position=(0, 0)
        component UI.Text
          text = "270106"
          fontSize = 48
          alignment = 4
          color = (1, 1, 1, 1)
          raycastTarget = false
        component TextMulLanguage
    object "Body"
      rect anchorMin=(0, 0) anchorMax=(1, 1) pivot=(0.5, 0.5) size=(-80, -192) position=(0, -56)
      component UI.VerticalLayoutGroup
        spacing = 14
        childControlWidth = true
        childControlHeight = true
        childForceExpandWidth = true
      object "Controls"
        rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(952, 10) position=(0, 0)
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
    rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(88, 88) position=(444, 296)
    component UI.Image
      color = (1, 1, 1, 1)
      sprite = @"UI/look/icon_close_88"
    component UI.Button
    component Veltrix.UI.FrameCloseButton
