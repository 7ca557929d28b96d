# The view MergeLvupPopupPanelUIQ
# Written by uigen (tools/uigen); edit the generator, not this file.
object "MergeLvupPopupPanel"
  rect anchorMin=(0, 0) anchorMax=(1, 1) pivot=(0.5, 0.5) size=(0, 0) position=(0, 0)
  component UI.Image
    color = (0, 0, 0, 0.55)
  component MergeLvupPopupPanelUIQ
  object "Panel"
    rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(1032, 1138) position=(0, 0)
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
          text = "270108"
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
        object "btnOneClick"
          rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(450, 90) position=(0, 0)
          component UI.Image
            color = (0.23, 0.55, 0.95, 1)
          component UI.Button
          object "Text"
            rect anchorMin=(0, 0) anchorMax=(1, 1) pivot=(0.5, 0.5) size=(0, 0) position=(0, 0)
            component UI.Text
              text = "btnOneClick"
              fontSize = 34
              alignment = 4
              color = (1, 1, 1, 1)
        object "btnLvUp"
          rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(450, 90) position=(0, 0)
          component UI.Image
            color = (0.23, 0.55, 0.95, 1)
          component UI.Button
          object "Text"
            rect anchorMin=(0, 0) anchorMax=(1, 1) pivot=(0.5, 0.5) size=(0, 0) position=(0, 0)
            component UI.Text
              text = "btnLvUp"
              fontSize = 34
              alignment = 4
              color = (1, 1, 1, 1)
        object "txtCarName"
          rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(450, 90) position=(0, 0)
          component UI.Text
            text = "txtCarName"
            fontSize = 32
            alignment = 4
            color = (0.15, 0.15, 0.2, 1)
        object "txtLv"
          rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(450, 90) position=(0, 0)
          component UI.Text
            text = "txtLv"
            fontSize = 32
            alignment = 4
            color = (0.15, 0.15, 0.2, 1)
        object "txtExp"
          rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(450, 90) position=(0, 0)
          component UI.Text
            text = "txtExp"
            fontSize = 32
            alignment = 4
            color = (0.15, 0.15, 0.2, 1)
        object "txtLVNext"
          rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(450, 90) position=(0, 0)
          component UI.Text
            text = "txtLVNext"
            fontSize = 32
            alignment = 4
            color = (0.15, 0.15, 0.2, 1)
        object "txtRankNow"
          rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(450, 90) position=(0, 0)
          component UI.Text
            text = "txtRankNow"
            fontSize = 32
            alignment = 4
            color = (0.15, 0.15, 0.2, 1)
        object "txtRankNext"
          rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(450, 90) position=(0, 0)
          component UI.Text
            text = "txtRankNext"
            fontSize = 32
            alignment = 4
            color = (0.15, 0.15, 0.2, 1)
        object "lvNextObj"
          rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(450, 90) position=(0, 0)
        object "rankNextObj"
          rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(450, 90) position=(0, 0)
        object "imgFillG"
          rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(450, 90) position=(0, 0)
          component UI.Image
            color = (0.3, 0.75, 0.35, 1)
            type = 3
            fillMethod = 0
            raycastTarget = false
        object "imgFillY"
          rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(450, 90) position=(0, 0)
          component UI.Image
            color = (0.3, 0.75, 0.35, 1)
            type = 3
            fillMethod = 0
            raycastTarget = false
        object "imgIcon"
          rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(450, 90) position=(0, 0)
          component UI.Image
            color = (0.75, 0.8, 0.88, 1)
            raycastTarget = false
      object "content"
        rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(952, 180) position=(0, 0)
        component UI.Image
          color = (0.93, 0.94, 0.96, 1)
        component UI.ScrollRect
          content = &content_content
          viewport = &content_viewport
          horizontal = true
          vertical = false
        object "Viewport" id=content_viewport
          rect anchorMin=(0, 0) anchorMax=(1, 1) pivot=(0.5, 0.5) size=(0, 0) position=(0, 0)
          component UI.RectMask2D
          object "Content" id=content_content
            rect anchorMin=(0, 0) anchorMax=(0, 1) pivot=(0, 0.5) size=(0, 0) position=(0, 0)
            component UI.HorizontalLayoutGroup
              spacing = 12
              childAlignment = 3
            component UI.ContentSizeFitter
              horizontalFit = 2
  object "btnBack"
    rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(88, 88) position=(444, 497)
    component UI.Image
      color = (1, 1, 1, 1)
      sprite = @"UI/look/icon_close_88"
    component UI.Button
    component Veltrix.UI.FrameCloseButton
  object "Templates" active=false
    rect anchorMin=(0, 0) anchorMax=(1, 1) pivot=(0.5, 0.5) size=(0, 0) position=(0, 0)
    object "itemObj"
      rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(900, 120) position=(0, 0)
      component UI.Image
        color = (0.97, 0.97, 0.99, 1)
      object "Text"
        rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(860, 120) position=(0, 0)
        component UI.Text
          text = "itemObj"
          fontSize = 30
          alignment = 4
          color = (0.15, 0.15, 0.2, 1)
