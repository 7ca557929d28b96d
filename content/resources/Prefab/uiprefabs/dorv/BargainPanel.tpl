# The view BargainPanelUIQ
# Written by uigen (tools/uigen); edit the generator, not this file.
object "BargainPanel"
  rect anchorMin=(0, 0) anchorMax=(1, 1) pivot=(0.5, 0.5) size=(0, 0) position=(0, 0)
  component UI.Image
    color = (0, 0, 0, 0.55)
  component BargainPanelUIQ
  object "Panel"
    rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(1032, 1228) position=(0, 0)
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
          text = "270102"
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
          cellSize = (300, 90)
          spacing = (14, 14)
          constraint = 1
          constraintCount = 3
          childAlignment = 1
        component UI.ContentSizeFitter
          verticalFit = 2
        object "btnDialog"
          rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(300, 90) position=(0, 0)
          component UI.Image
            color = (0.23, 0.55, 0.95, 1)
          component UI.Button
          object "Text"
            rect anchorMin=(0, 0) anchorMax=(1, 1) pivot=(0.5, 0.5) size=(0, 0) position=(0, 0)
            component UI.Text
              text = "btnDialog"
              fontSize = 34
              alignment = 4
              color = (1, 1, 1, 1)
        object "btnSuccess"
          rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(300, 90) position=(0, 0)
          component UI.Image
            color = (0.23, 0.55, 0.95, 1)
          component UI.Button
          object "Text"
            rect anchorMin=(0, 0) anchorMax=(1, 1) pivot=(0.5, 0.5) size=(0, 0) position=(0, 0)
            component UI.Text
              text = "btnSuccess"
              fontSize = 34
              alignment = 4
              color = (1, 1, 1, 1)
        object "btnFail"
          rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(300, 90) position=(0, 0)
          component UI.Image
            color = (0.23, 0.55, 0.95, 1)
          component UI.Button
          object "Text"
            rect anchorMin=(0, 0) anchorMax=(1, 1) pivot=(0.5, 0.5) size=(0, 0) position=(0, 0)
            component UI.Text
              text = "btnFail"
              fontSize = 34
              alignment = 4
              color = (1, 1, 1, 1)
        object "slider"
          rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(300, 90) position=(0, 0)
          component UI.Image
            color = (0.82, 0.84, 0.88, 1)
          component UI.Slider
            fillRect = &slider_fill
            value = 0.5
          object "Fill Area"
            rect anchorMin=(0, 0) anchorMax=(1, 1) pivot=(0.5, 0.5) size=(0, 0) position=(0, 0)
            object "Fill" id=slider_fill
              rect anchorMin=(0, 0) anchorMax=(1, 1) pivot=(0.5, 0.5) size=(0, 0) position=(0, 0)
              component UI.Image
                color = (0.3, 0.75, 0.35, 1)
                raycastTarget = false
        object "maskForClickObj"
          rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(300, 90) position=(0, 0)
        object "dialogObj"
          rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(300, 90) position=(0, 0)
        object "successObj"
          rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(300, 90) position=(0, 0)
        object "failObj"
          rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(300, 90) position=(0, 0)
        object "bgSet"
          rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(300, 90) position=(0, 0)
          component UI.Image
            color = (0.75, 0.8, 0.88, 1)
            raycastTarget = false
        object "txtCarNum"
          rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(300, 90) position=(0, 0)
          component UI.Text
            text = "txtCarNum"
            fontSize = 32
            alignment = 4
            color = (0.15, 0.15, 0.2, 1)
        object "txtMarketPrice"
          rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(300, 90) position=(0, 0)
          component UI.Text
            text = "txtMarketPrice"
            fontSize = 32
            alignment = 4
            color = (0.15, 0.15, 0.2, 1)
        object "txtGukePrice"
          rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(300, 90) position=(0, 0)
          component UI.Text
            text = "txtGukePrice"
            fontSize = 32
            alignment = 4
            color = (0.15, 0.15, 0.2, 1)
        object "txtBossPrice"
          rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(300, 90) position=(0, 0)
          component UI.Text
            text = "txtBossPrice"
            fontSize = 32
            alignment = 4
            color = (0.15, 0.15, 0.2, 1)
        object "bossMouthTrans"
          rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(300, 90) position=(0, 0)
          component UI.Image
            color = (0.75, 0.8, 0.88, 1)
            raycastTarget = false
        object "customerMouthTrans"
          rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(300, 90) position=(0, 0)
          component UI.Image
            color = (0.75, 0.8, 0.88, 1)
            raycastTarget = false
        object "heart1"
          rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(90, 90) position=(0, 0)
          component UI.Image
            color = (0.95, 0.3, 0.3, 1)
            raycastTarget = false
        object "heart2"
          rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(90, 90) position=(0, 0)
          component UI.Image
            color = (0.95, 0.3, 0.3, 1)
            raycastTarget = false
        object "heart3"
          rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(90, 90) position=(0, 0)
          component UI.Image
            color = (0.95, 0.3, 0.3, 1)
            raycastTarget = false
        object "heart4"
          rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(90, 90) position=(0, 0)
          component UI.Image
            color = (0.95, 0.3, 0.3, 1)
            raycastTarget = false
        object "heart5"
          rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(90, 90) position=(0, 0)
          component UI.Image
            color = (0.95, 0.3, 0.3, 1)
            raycastTarget = false
        object "guangFlash"
          rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(300, 90) position=(0, 0)
          component UI.Image
            color = (0.75, 0.8, 0.88, 1)
            raycastTarget = false
      object "rect"
        rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(952, 270) position=(0, 0)
        component UI.Image
          color = (0.93, 0.94, 0.96, 1)
        component UI.ScrollRect
          content = &rect_content
          viewport = &rect_viewport
          horizontal = false
          vertical = true
        object "Viewport" id=rect_viewport
          rect anchorMin=(0, 0) anchorMax=(1, 1) pivot=(0.5, 0.5) size=(0, 0) position=(0, 0)
          component UI.RectMask2D
          object "Content" id=rect_content
            rect anchorMin=(0, 1) anchorMax=(1, 1) pivot=(0.5, 1) size=(0, 0) position=(0, 0)
            component UI.VerticalLayoutGroup
              spacing = 12
              childControlWidth = true
              childForceExpandWidth = true
            component UI.ContentSizeFitter
              verticalFit = 2
  object "btnBack"
    rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(88, 88) position=(444, 542)
    component UI.Image
      color = (1, 1, 1, 1)
      sprite = @"UI/look/icon_close_88"
    component UI.Button
    component Veltrix.UI.FrameCloseButton
  object "Templates" active=false
    rect anchorMin=(0, 0) anchorMax=(1, 1) pivot=(0.5, 0.5) size=(0, 0) position=(0, 0)
    object "diaL"
      rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(900, 120) position=(0, 0)
      component UI.Image
        color = (0.97, 0.97, 0.99, 1)
      object "Text"
        rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(860, 120) position=(0, 0)
        component UI.Text
          text = "diaL"
          fontSize = 30
          alignment = 4
          color = (0.15, 0.15, 0.2, 1)
    object "diaR"
      rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(900, 120) position=(0, 0)
      component UI.Image
        color = (0.97, 0.97, 0.99, 1)
      object "Text"
        rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(860, 120) position=(0, 0)
        component UI.Text
          text = "diaR"
          fontSize = 30
          alignment = 4
          color = (0.15, 0.15, 0.2, 1)
