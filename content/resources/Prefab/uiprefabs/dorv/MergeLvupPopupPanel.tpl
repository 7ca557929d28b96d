# The view MergeLvupPopupPanelUIQ
# Written by uigen (tools/uigen); edit the generator, not this file.
object "MergeLvupPopupPanel"
  rect anchorMin=(0, 0) anchorMax=(1, 1) pivot=(0.5, 0.5) size=(0, 0) position=(0, 0)
  component UI.Image
    color = (0, 0, 0, 0.55)
  component MergeLvupPopupPanelUIQ
  object "Panel"
    rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(1032, 1112) position=(0, 0)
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
      object "picture"
        rect anchorMin=(0, 1) anchorMax=(0, 1) pivot=(0, 1) size=(380, 250) position=(24, -16)
        object "bg1" id=lvPopBg1
          rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(380, 250) position=(0, 0)
          component UI.Image
            color = (0.604, 0.647, 0.694, 1)
            sprite = @"UI/look/row_380x250"
            raycastTarget = false
        object "bg2" id=lvPopBg2 active=false
          rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(380, 250) position=(0, 0)
          component UI.Image
            color = (0.239, 0.667, 0.384, 1)
            sprite = @"UI/look/row_380x250"
            raycastTarget = false
        object "bg3" id=lvPopBg3 active=false
          rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(380, 250) position=(0, 0)
          component UI.Image
            color = (0.235, 0.549, 0.906, 1)
            sprite = @"UI/look/row_380x250"
            raycastTarget = false
        object "bg4" id=lvPopBg4 active=false
          rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(380, 250) position=(0, 0)
          component UI.Image
            color = (0.541, 0.361, 0.961, 1)
            sprite = @"UI/look/row_380x250"
            raycastTarget = false
        object "bg5" id=lvPopBg5 active=false
          rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(380, 250) position=(0, 0)
          component UI.Image
            color = (0.878, 0.282, 0.302, 1)
            sprite = @"UI/look/row_380x250"
            raycastTarget = false
        object "imgIcon" id=lvPopIcon
          rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(348, 218) position=(0, 0)
          component UI.Image
            color = (1, 1, 1, 1)
            sprite = @"UI/look/neutral_348x218"
            raycastTarget = false
      object "txtCarName"
        rect anchorMin=(0, 1) anchorMax=(0, 1) pivot=(0, 1) size=(492, 72) position=(436, -16)
        component UI.Text
          text = ""
          fontSize = 64
          alignment = 3
          color = (0.169, 0.169, 0.169, 1)
          raycastTarget = false
      object "txtLv"
        rect anchorMin=(0, 1) anchorMax=(0, 1) pivot=(0, 1) size=(260, 60) position=(436, -100)
        component UI.Text
          text = ""
          fontSize = 48
          alignment = 3
          color = (0.169, 0.169, 0.169, 1)
          raycastTarget = false
      object "lvNextObj" active=false
        rect anchorMin=(0, 1) anchorMax=(0, 1) pivot=(0, 1) size=(222, 60) position=(706, -100)
        object "label"
          rect anchorMin=(0, 0.5) anchorMax=(0, 0.5) pivot=(0, 0.5) size=(180, 60) position=(0, 0)
          component UI.Text
            text = "271411"
            fontSize = 36
            alignment = 3
            color = (0.239, 0.667, 0.384, 1)
            raycastTarget = false
          component TextMulLanguage
        object "txtLVNext"
          rect anchorMin=(0, 0.5) anchorMax=(0, 0.5) pivot=(0, 0.5) size=(80, 60) position=(184, 0)
          component UI.Text
            text = ""
            fontSize = 48
            alignment = 3
            color = (0.239, 0.667, 0.384, 1)
            raycastTarget = false
      object "txtRankNow"
        rect anchorMin=(0, 1) anchorMax=(0, 1) pivot=(0, 1) size=(492, 48) position=(436, -168)
        component UI.Text
          text = ""
          fontSize = 36
          alignment = 3
          color = (0.169, 0.169, 0.169, 1)
          raycastTarget = false
      object "rankNextObj" active=false
        rect anchorMin=(0, 1) anchorMax=(0, 1) pivot=(0, 1) size=(492, 48) position=(436, -216)
        object "label"
          rect anchorMin=(0, 0.5) anchorMax=(0, 0.5) pivot=(0, 0.5) size=(300, 48) position=(0, 0)
          component UI.Text
            text = "271412"
            fontSize = 36
            alignment = 3
            color = (0.239, 0.667, 0.384, 1)
            raycastTarget = false
          component TextMulLanguage
        object "txtRankNext"
          rect anchorMin=(0, 0.5) anchorMax=(0, 0.5) pivot=(0, 0.5) size=(188, 48) position=(304, 0)
          component UI.Text
            text = ""
            fontSize = 36
            alignment = 3
            color = (0.239, 0.667, 0.384, 1)
            raycastTarget = false
      object "bar"
        rect anchorMin=(0, 1) anchorMax=(0, 1) pivot=(0, 1) size=(904, 64) position=(24, -300)
        component UI.Image
          color = (1, 1, 1, 1)
          sprite = @"UI/look/track_904x64"
          raycastTarget = false
        object "imgFillY"
          rect anchorMin=(0, 0) anchorMax=(1, 1) pivot=(0.5, 0.5) size=(-8, -8) position=(0, 0)
          component UI.Image
            color = (0.949, 0.788, 0.298, 1)
            type = 3
            fillMethod = 0
            fillAmount = 0
            raycastTarget = false
        object "imgFillG"
          rect anchorMin=(0, 0) anchorMax=(1, 1) pivot=(0.5, 0.5) size=(-8, -8) position=(0, 0)
          component UI.Image
            color = (0.486, 0.784, 0.29, 1)
            type = 3
            fillMethod = 0
            fillAmount = 0
            raycastTarget = false
        object "txtExp"
          rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(880, 60) position=(0, 0)
          component UI.Text
            text = ""
            fontSize = 36
            alignment = 4
            color = (1, 1, 1, 1)
            raycastTarget = false
          component UI.Outline
            effectColor = (0.106, 0.122, 0.153, 0.85)
            effectDistance = (2, -2)
      object "content"
        rect anchorMin=(0, 1) anchorMax=(0, 1) pivot=(0, 1) size=(904, 270) position=(24, -396)
        component UI.Image
          color = (1, 1, 1, 1)
          sprite = @"UI/look/track_904x270"
        component UI.ScrollRect
          content = &lvPop_content
          viewport = &lvPop_viewport
          horizontal = true
          vertical = false
        object "Viewport" id=lvPop_viewport
          rect anchorMin=(0, 0) anchorMax=(1, 1) pivot=(0.5, 0.5) size=(-16, -16) position=(0, 0)
          component UI.RectMask2D
          object "Content" id=lvPop_content
            rect anchorMin=(0, 0) anchorMax=(0, 1) pivot=(0, 0.5) size=(0, 0) position=(0, 0)
            component UI.HorizontalLayoutGroup
              spacing = 16
              childAlignment = 3
            component UI.ContentSizeFitter
              horizontalFit = 2
  object "btnBack"
    rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(88, 88) position=(444, 484)
    component UI.Image
      color = (1, 1, 1, 1)
      sprite = @"UI/look/icon_close_88"
    component UI.Button
    component Veltrix.UI.FrameCloseButton
  object "btnOneClick"
    rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(420, 120) position=(-240, -440)
    component UI.Image
      color = (1, 1, 1, 1)
      sprite = @"UI/look/button_primary_420x120"
    component UI.Button
    object "Text"
      rect anchorMin=(0, 0) anchorMax=(1, 1) pivot=(0.5, 0.5) size=(-16, -16) position=(0, 0)
      component UI.Text
        text = "271413"
        fontSize = 48
        alignment = 4
        color = (1, 1, 1, 1)
        raycastTarget = false
      component TextMulLanguage
  object "btnLvUp"
    rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(420, 120) position=(240, -440)
    component UI.Image
      color = (1, 1, 1, 1)
      sprite = @"UI/look/button_primary_420x120"
    component UI.Button
    object "Text"
      rect anchorMin=(0, 0) anchorMax=(1, 1) pivot=(0.5, 0.5) size=(-16, -16) position=(0, 0)
      component UI.Text
        text = "271414"
        fontSize = 48
        alignment = 4
        color = (1, 1, 1, 1)
        raycastTarget = false
      component TextMulLanguage
  object "Templates" active=false
    rect anchorMin=(0, 0) anchorMax=(1, 1) pivot=(0.5, 0.5) size=(0, 0) position=(0, 0)
    object "itemObj" id=lvItem
      rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(180, 250) position=(0, 0)
      component UI.Image
        color = (1, 1, 1, 1)
        sprite = @"UI/look/row_180x250"
      component UI.Button
      component UI.LayoutElement
        preferredWidth = 180
        preferredHeight = 250
      component MergeLvUpPopUpitem
        btn = &lvItem
        txtNum = &lvItemNum
        txtUsed = &lvItemUsed
        imgIcon = &lvItemIcon
      object "imgIcon" id=lvItemIcon
        rect anchorMin=(0.5, 1) anchorMax=(0.5, 1) pivot=(0.5, 1) size=(140, 140) position=(0, -12)
        component UI.Image
          color = (1, 1, 1, 1)
          sprite = @"UI/look/neutral_140x140"
          raycastTarget = false
      object "count"
        rect anchorMin=(0.5, 0) anchorMax=(0.5, 0) pivot=(0.5, 0) size=(120, 48) position=(0, 8)
        component UI.Image
          color = (1, 1, 1, 1)
          sprite = @"UI/look/badge_120x48"
          raycastTarget = false
        object "txtNum" id=lvItemNum
          rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(108, 48) position=(0, 0)
          component UI.Text
            text = ""
            fontSize = 28
            alignment = 4
            color = (1, 1, 1, 1)
            raycastTarget = false
      object "txtUsed" id=lvItemUsed
        rect anchorMin=(0.5, 1) anchorMax=(0.5, 1) pivot=(0.5, 1) size=(164, 40) position=(0, -154)
        component UI.Text
          text = ""
          fontSize = 36
          alignment = 4
          color = (0.878, 0.282, 0.302, 1)
          raycastTarget = false
