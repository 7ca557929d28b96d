# The view TianFuResetPanelUIQ
# Written by uigen (tools/uigen); edit the generator, not this file.
object "TianFuResetPanel"
  rect anchorMin=(0, 0) anchorMax=(1, 1) pivot=(0.5, 0.5) size=(0, 0) position=(0, 0)
  component UI.Image
    color = (0, 0, 0, 0.55)
  component TianFuResetPanelUIQ
  object "Panel"
    rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(932, 732) position=(0, 0)
    component UI.UiAnimation
      kind = 1
      duration = 0.25
    object "FrameTop"
      rect anchorMin=(0.5, 1) anchorMax=(0.5, 1) pivot=(0.5, 1) size=(932, 64) position=(0, 0)
      component UI.Image
        color = (1, 1, 1, 1)
        sprite = @"UI/look/popup_top_932x64"
    object "FrameMiddle"
      rect anchorMin=(0, 0) anchorMax=(1, 1) pivot=(0.5, 0.5) size=(0, -128) position=(0, 0)
      component UI.Image
        color = (1, 1, 1, 1)
        sprite = @"UI/look/popup_middle_932x8"
    object "FrameBottom"
      rect anchorMin=(0.5, 0) anchorMax=(0.5, 0) pivot=(0.5, 0) size=(932, 64) position=(0, 0)
      component UI.Image
        color = (1, 1, 1, 1)
        sprite = @"UI/look/popup_bottom_932x64"
    object "TitleBar"
      rect anchorMin=(0.5, 1) anchorMax=(0.5, 1) pivot=(0.5, 1) size=(900, 112) position=(0, -16)
      component UI.Image
        color = (1, 1, 1, 1)
        sprite = @"UI/look/titlebar_900x112"
        raycastTarget = false
      object "Title"
        rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(660, 112) position=(0, 0)
        component UI.Text
          text = "270118"
          fontSize = 48
          alignment = 4
          color = (1, 1, 1, 1)
          raycastTarget = false
        component TextMulLanguage
    object "Body"
      rect anchorMin=(0, 0) anchorMax=(1, 1) pivot=(0.5, 0.5) size=(-80, -192) position=(0, -56)
      object "txtDes"
        rect anchorMin=(0.5, 1) anchorMax=(0.5, 1) pivot=(0.5, 1) size=(804, 300) position=(0, -24)
        component UI.Text
          text = ""
          fontSize = 36
          alignment = 4
          color = (0.169, 0.169, 0.169, 1)
          raycastTarget = false
  object "btnBack"
    rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(88, 88) position=(394, 294)
    component UI.Image
      color = (1, 1, 1, 1)
      sprite = @"UI/look/icon_close_88"
    component UI.Button
    component Veltrix.UI.FrameCloseButton
  object "btnEnter"
    rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(560, 120) position=(0, -250)
    component UI.Image
      color = (1, 1, 1, 1)
      sprite = @"UI/look/button_primary_560x120"
    component UI.Button
    object "Text"
      rect anchorMin=(0, 0) anchorMax=(0.5, 1) pivot=(0.5, 0.5) size=(-16, -16) position=(0, 0)
      component UI.Text
        text = "271403"
        fontSize = 48
        alignment = 4
        color = (1, 1, 1, 1)
        raycastTarget = false
      component TextMulLanguage
    object "imgExp"
      rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0, 0.5) size=(104, 60) position=(8, 0)
      component UI.Image
        color = (1, 1, 1, 1)
        sprite = @"UI/look/badge_104x60"
        raycastTarget = false
      object "Text"
        rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(96, 56) position=(0, 0)
        component UI.Text
          text = "271404"
          fontSize = 28
          alignment = 4
          color = (1, 1, 1, 1)
          raycastTarget = false
        component TextMulLanguage
    object "txtBtnCost"
      rect anchorMin=(1, 0.5) anchorMax=(1, 0.5) pivot=(1, 0.5) size=(140, 100) position=(-20, 0)
      component UI.Text
        text = ""
        fontSize = 48
        alignment = 5
        color = (1, 1, 1, 1)
        raycastTarget = false
