# The view GarageCarDialog
# Written by uigen (tools/uigen); edit the generator, not this file.
object "GarageCarDialog"
  rect anchorMin=(0, 0) anchorMax=(1, 1) pivot=(0.5, 0.5) size=(0, 0) position=(0, 0)
  component UI.Image
    color = (0, 0, 0, 0.55)
  component GarageCarDialog
  object "Panel"
    rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(1032, 1352) position=(0, 0)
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
          text = "270105"
          fontSize = 48
          alignment = 4
          color = (1, 1, 1, 1)
          raycastTarget = false
        component TextMulLanguage
    object "Body"
      rect anchorMin=(0, 0) anchorMax=(1, 1) pivot=(0.5, 0.5) size=(-80, -192) position=(0, -56)
      object "Qualtily"
        rect anchorMin=(0, 1) anchorMax=(0, 1) pivot=(0, 1) size=(96, 96) position=(0, 0)
        component UI.Image
          color = (1, 1, 1, 1)
          raycastTarget = false
          preserveAspect = true
      object "Name"
        rect anchorMin=(0, 1) anchorMax=(0, 1) pivot=(0, 1) size=(836, 56) position=(116, 0)
        component UI.Text
          text = ""
          fontSize = 48
          alignment = 3
          color = (0.169, 0.169, 0.169, 1)
          raycastTarget = false
      object "Level"
        rect anchorMin=(0, 1) anchorMax=(0, 1) pivot=(0, 1) size=(400, 44) position=(116, -56)
        component UI.Text
          text = ""
          fontSize = 36
          alignment = 3
          color = (0.169, 0.169, 0.169, 1)
          raycastTarget = false
      object "carRender"
        rect anchorMin=(0, 1) anchorMax=(0, 1) pivot=(0, 1) size=(620, 620) position=(166, -116)
        component UI.RawImage
          color = (1, 1, 1, 1)
          raycastTarget = false
        object "Dragrect"
          rect anchorMin=(0, 0) anchorMax=(1, 1) pivot=(0.5, 0.5) size=(0, 0) position=(0, 0)
      object "scoreLabel"
        rect anchorMin=(0, 1) anchorMax=(0, 1) pivot=(0, 1) size=(400, 56) position=(0, -768)
        component UI.Text
          text = "271107"
          fontSize = 36
          alignment = 3
          color = (0.169, 0.169, 0.169, 1)
          raycastTarget = false
        component TextMulLanguage
      object "Score"
        rect anchorMin=(0, 1) anchorMax=(0, 1) pivot=(0, 1) size=(500, 56) position=(452, -768)
        component UI.Text
          text = ""
          fontSize = 48
          alignment = 5
          color = (0.169, 0.169, 0.169, 1)
          raycastTarget = false
      object "priceLabel"
        rect anchorMin=(0, 1) anchorMax=(0, 1) pivot=(0, 1) size=(400, 56) position=(0, -840)
        component UI.Text
          text = "271108"
          fontSize = 36
          alignment = 3
          color = (0.169, 0.169, 0.169, 1)
          raycastTarget = false
        component TextMulLanguage
      object "coin"
        rect anchorMin=(0, 1) anchorMax=(0, 1) pivot=(0, 1) size=(44, 44) position=(592, -846)
        component UI.Image
          color = (1, 1, 1, 1)
          sprite = @"UI/look/icon_coin_44"
          raycastTarget = false
      object "OutPrice"
        rect anchorMin=(0, 1) anchorMax=(0, 1) pivot=(0, 1) size=(300, 56) position=(652, -840)
        component UI.Text
          text = ""
          fontSize = 48
          alignment = 5
          color = (0.169, 0.169, 0.169, 1)
          raycastTarget = false
      object "btnSell"
        rect anchorMin=(0, 1) anchorMax=(0, 1) pivot=(0, 1) size=(520, 150) position=(216, -1010)
        component UI.Image
          color = (1, 1, 1, 1)
          sprite = @"UI/look/button_primary_520x150"
        component UI.Button
        object "Text"
          rect anchorMin=(0, 0) anchorMax=(1, 1) pivot=(0.5, 0.5) size=(-16, -16) position=(0, 0)
          component UI.Text
            text = "271106"
            fontSize = 48
            alignment = 4
            color = (1, 1, 1, 1)
            raycastTarget = false
          component TextMulLanguage
  object "closeButton"
    rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(88, 88) position=(444, 604)
    component UI.Image
      color = (1, 1, 1, 1)
      sprite = @"UI/look/icon_close_88"
    component UI.Button
    component Veltrix.UI.FrameCloseButton
