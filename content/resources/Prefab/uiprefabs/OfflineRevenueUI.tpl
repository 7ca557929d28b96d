# The view OfflineRevenueUI
# Written by uigen (tools/uigen); edit the generator, not this file.
object "OfflineRevenueUI"
  rect anchorMin=(0, 0) anchorMax=(1, 1) pivot=(0.5, 0.5) size=(0, 0) position=(0, 0)
  component UI.Image
    color = (0, 0, 0, 0.55)
  component OfflineRevenueUI
  object "Panel"
    rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(1032, 732) position=(0, 0)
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
          text = "270111"
          fontSize = 48
          alignment = 4
          color = (1, 1, 1, 1)
          raycastTarget = false
        component TextMulLanguage
    object "Body"
      rect anchorMin=(0, 0) anchorMax=(1, 1) pivot=(0.5, 0.5) size=(-80, -192) position=(0, -56)
      object "waringImage"
        rect anchorMin=(0.5, 1) anchorMax=(0.5, 1) pivot=(0.5, 1) size=(64, 64) position=(-428, -40)
        component UI.Image
          color = (1, 1, 1, 1)
          sprite = @"UI/look/reddot_64x64"
          raycastTarget = false
        object "Text"
          rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(64, 64) position=(0, 0)
          component UI.Text
            text = "!"
            fontSize = 48
            alignment = 4
            color = (1, 1, 1, 1)
            raycastTarget = false
      object "offlineText"
        rect anchorMin=(0.5, 1) anchorMax=(0.5, 1) pivot=(0.5, 1) size=(840, 128) position=(40, -24)
        component UI.Text
          text = ""
          fontSize = 36
          alignment = 4
          color = (0.169, 0.169, 0.169, 1)
          raycastTarget = false
      object "amount"
        rect anchorMin=(0.5, 1) anchorMax=(0.5, 1) pivot=(0.5, 1) size=(508, 112) position=(0, -188)
        object "coin"
          rect anchorMin=(0, 0.5) anchorMax=(0, 0.5) pivot=(0, 0.5) size=(112, 112) position=(0, 0)
          component UI.Image
            color = (1, 1, 1, 1)
            sprite = @"UI/look/icon_coin_112"
            raycastTarget = false
        object "moneyProfitText"
          rect anchorMin=(0, 0.5) anchorMax=(0, 0.5) pivot=(0, 0.5) size=(380, 112) position=(128, 0)
          component UI.Text
            text = ""
            fontSize = 64
            alignment = 3
            color = (0.169, 0.169, 0.169, 1)
            raycastTarget = false
      object "getButton"
        rect anchorMin=(0.5, 1) anchorMax=(0.5, 1) pivot=(0.5, 1) size=(420, 120) position=(-234, -388)
        component UI.Image
          color = (1, 1, 1, 1)
          sprite = @"UI/look/button_primary_420x120"
        component UI.Button
        object "Text"
          rect anchorMin=(0, 0) anchorMax=(1, 1) pivot=(0.5, 0.5) size=(-16, -16) position=(0, 0)
          component UI.Text
            text = "270012"
            fontSize = 48
            alignment = 4
            color = (1, 1, 1, 1)
            raycastTarget = false
          component TextMulLanguage
      object "doubleGetButton"
        rect anchorMin=(0.5, 1) anchorMax=(0.5, 1) pivot=(0.5, 1) size=(420, 120) position=(234, -388)
        component UI.Image
          color = (1, 1, 1, 1)
          sprite = @"UI/look/button_reward_420x120"
        component UI.Button
        object "Text"
          rect anchorMin=(0, 0) anchorMax=(1, 1) pivot=(0.5, 0.5) size=(-76, -16) position=(30, 0)
          component UI.Text
            text = "270701"
            fontSize = 48
            alignment = 4
            color = (1, 1, 1, 1)
            raycastTarget = false
          component TextMulLanguage
