# The view MapPanel
# Written by uigen (tools/uigen); edit the generator, not this file.
object "MapPanel"
  rect anchorMin=(0, 0) anchorMax=(1, 1) pivot=(0.5, 0.5) size=(0, 0) position=(0, 0)
  component UI.Image
    color = (0, 0, 0, 0)
  component MapPanel
    xScale = 1.6
    yScale = 3.2
    mOffsetPos = (0, 0)
  object "bg"
    rect anchorMin=(0, 0) anchorMax=(1, 1) pivot=(0.5, 0.5) size=(0, 0) position=(0, 0)
    component UI.Image
      color = (0, 0, 0, 1)
  object "Panel"
    rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(1020, 782) position=(0, 0)
    component UI.UiAnimation
      kind = 1
      duration = 0.25
    object "FrameTop"
      rect anchorMin=(0.5, 1) anchorMax=(0.5, 1) pivot=(0.5, 1) size=(1020, 64) position=(0, 0)
      component UI.Image
        color = (1, 1, 1, 1)
        sprite = @"UI/look/popup_top_1020x64"
    object "FrameMiddle"
      rect anchorMin=(0, 0) anchorMax=(1, 1) pivot=(0.5, 0.5) size=(0, -128) position=(0, 0)
      component UI.Image
        color = (1, 1, 1, 1)
        sprite = @"UI/look/popup_middle_1020x8"
    object "FrameBottom"
      rect anchorMin=(0.5, 0) anchorMax=(0.5, 0) pivot=(0.5, 0) size=(1020, 64) position=(0, 0)
      component UI.Image
        color = (1, 1, 1, 1)
        sprite = @"UI/look/popup_bottom_1020x64"
    object "TitleBar"
      rect anchorMin=(0.5, 1) anchorMax=(0.5, 1) pivot=(0.5, 1) size=(988, 112) position=(0, -16)
      component UI.Image
        color = (1, 1, 1, 1)
        sprite = @"UI/look/titlebar_988x112"
        raycastTarget = false
      object "Title"
        rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(748, 112) position=(0, 0)
        component UI.Text
          text = "270106"
          fontSize = 48
          alignment = 4
          color = (1, 1, 1, 1)
          raycastTarget = false
        component TextMulLanguage
    object "Body"
      rect anchorMin=(0, 0) anchorMax=(1, 1) pivot=(0.5, 0.5) size=(-80, -192) position=(0, -56)
      object "mMapRect"
        rect anchorMin=(0.5, 1) anchorMax=(0.5, 1) pivot=(0.5, 1) size=(940, 500) position=(0, -12)
        component UI.Image
          color = (0.561, 0.749, 0.416, 1)
          raycastTarget = false
        component UI.RectMask2D
        object "lot"
          rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(419.2, 364.8) position=(-206.4, -37.8958)
          component UI.Image
            color = (0.788, 0.776, 0.741, 1)
            raycastTarget = false
        object "hint"
          rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(418.8, 200) position=(236.6, 0)
          component UI.Text
            text = "271605"
            fontSize = 36
            alignment = 4
            color = (0.169, 0.169, 0.169, 1)
            raycastTarget = false
          component TextMulLanguage
        object "mBuildRoot"
          rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(940, 500) position=(0, 0)
          object "1001"
            rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(51.2, 83.2) position=(-371.2, -63.4958)
            component UI.Image
              color = (0.878, 0.482, 0.157, 1)
            component UI.Button
            component UI.CanvasGroup
            object "icon"
              rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(43.2, 43.2) position=(0, 0)
              component UI.Image
                color = (1, 1, 1, 1)
                sprite = @"UI/look/icon_car_43"
                raycastTarget = false
          object "1002"
            rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(70.4, 204.8) position=(-300.8, -2.6958)
            component UI.Image
              color = (0.18, 0.435, 0.71, 1)
            component UI.Button
            component UI.CanvasGroup
            object "icon"
              rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(62.4, 62.4) position=(0, 0)
              component UI.Image
                color = (1, 1, 1, 1)
                sprite = @"UI/look/icon_workshop_62"
                raycastTarget = false
          object "1003"
            rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(70.4, 204.8) position=(-118.4, -2.6958)
            component UI.Image
              color = (0.247, 0.608, 0.341, 1)
            component UI.Button
            component UI.CanvasGroup
            object "icon"
              rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(62.4, 62.4) position=(0, 0)
              component UI.Image
                color = (1, 1, 1, 1)
                sprite = @"UI/look/icon_workshop_62"
                raycastTarget = false
          object "1004"
            rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(70.4, 204.8) position=(-40, -2.6958)
            component UI.Image
              color = (0.753, 0.224, 0.169, 1)
            component UI.Button
            component UI.CanvasGroup
            object "icon"
              rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(62.4, 62.4) position=(0, 0)
              component UI.Image
                color = (1, 1, 1, 1)
                sprite = @"UI/look/icon_workshop_62"
                raycastTarget = false
          object "1007"
            rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(44.8, 140.8) position=(-235.2, -34.6958)
            component UI.Image
              color = (0.208, 0.714, 0.788, 1)
            component UI.Button
            component UI.CanvasGroup
            object "icon"
              rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(36.8, 36.8) position=(0, 0)
              component UI.Image
                color = (1, 1, 1, 1)
                sprite = @"UI/look/icon_garage_36"
                raycastTarget = false
          object "1010"
            rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(44.8, 51.2) position=(-235.2, 74.1042)
            component UI.Image
              color = (0.886, 0.71, 0.231, 1)
            component UI.Button
            component UI.CanvasGroup
            object "icon"
              rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(36.8, 36.8) position=(0, 0)
              component UI.Image
                color = (1, 1, 1, 1)
                sprite = @"UI/look/icon_coin_36"
                raycastTarget = false
        object "mCurLocation"
          rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(40, 40) position=(0, 0)
          component UI.Image
            color = (1, 1, 1, 1)
            sprite = @"UI/look/reddot_40x40"
            raycastTarget = false
  object "closeBtn"
    rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(88, 88) position=(438, 319)
    component UI.Image
      color = (1, 1, 1, 1)
      sprite = @"UI/look/icon_close_88"
    component UI.Button
    component Veltrix.UI.FrameCloseButton
