# The view PopupPanelUIQ
# Written by uigen (tools/uigen); edit the generator, not this file.
object "PopupPanel"
  rect anchorMin=(0, 0) anchorMax=(1, 1) pivot=(0.5, 0.5) size=(0, 0) position=(0, 0)
  component UI.Image
    color = (0, 0, 0, 0.55)
  component PopupPanelUIQ
  object "btnBackMask"
    rect anchorMin=(0, 0) anchorMax=(1, 1) pivot=(0.5, 0.5) size=(0, 0) position=(0, 0)
    component UI.Image
      color = (0, 0, 0, 0)
    component UI.Button
  object "Panel"
    rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(1032, 932) position=(0, 0)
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
      object "txtTitle"
        rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(760, 112) position=(0, 0)
        component UI.Text
          text = ""
          fontSize = 48
          alignment = 4
          color = (1, 1, 1, 1)
          raycastTarget = false
    object "Body"
      rect anchorMin=(0, 0) anchorMax=(1, 1) pivot=(0.5, 0.5) size=(-80, -192) position=(0, -56)
      object "imgIcon"
        rect anchorMin=(0.5, 1) anchorMax=(0.5, 1) pivot=(0.5, 1) size=(240, 240) position=(0, -8)
        component UI.Image
          color = (1, 1, 1, 1)
          sprite = @"弹窗广告/coin_big"
          raycastTarget = false
      object "txtDes"
        rect anchorMin=(0.5, 1) anchorMax=(0.5, 1) pivot=(0.5, 1) size=(904, 120) position=(0, -264)
        component UI.Text
          text = ""
          fontSize = 36
          alignment = 4
          color = (0.169, 0.169, 0.169, 1)
          raycastTarget = false
      object "bonus"
        rect anchorMin=(0.5, 1) anchorMax=(0.5, 1) pivot=(0.5, 1) size=(560, 104) position=(0, -404)
        object "imgCoinObj"
          rect anchorMin=(0, 0.5) anchorMax=(0, 0.5) pivot=(0, 0.5) size=(80, 80) position=(24, 0)
          component UI.Image
            color = (1, 1, 1, 1)
            sprite = @"UI/look/icon_coin_80"
            raycastTarget = false
        object "imgTimerObj" active=false
          rect anchorMin=(0, 0.5) anchorMax=(0, 0.5) pivot=(0, 0.5) size=(80, 80) position=(24, 0)
          component UI.Image
            color = (1, 1, 1, 1)
            sprite = @"弹窗广告/timer_big"
            raycastTarget = false
        object "txtBonusNum"
          rect anchorMin=(0, 0.5) anchorMax=(0, 0.5) pivot=(0, 0.5) size=(408, 96) position=(128, 0)
          component UI.Text
            text = ""
            fontSize = 64
            alignment = 3
            color = (0.169, 0.169, 0.169, 1)
            raycastTarget = false
      object "btnADGet"
        rect anchorMin=(0.5, 0) anchorMax=(0.5, 0) pivot=(0.5, 0) size=(480, 120) position=(0, 16)
        component UI.Image
          color = (1, 1, 1, 1)
          sprite = @"UI/look/button_reward_480x120"
        component UI.Button
        object "Text"
          rect anchorMin=(0, 0) anchorMax=(1, 1) pivot=(0.5, 0.5) size=(-76, -16) position=(30, 0)
          component UI.Text
            text = "270012"
            fontSize = 48
            alignment = 4
            color = (1, 1, 1, 1)
            raycastTarget = false
          component TextMulLanguage
      object "btnADNo" active=false
        rect anchorMin=(0.5, 0) anchorMax=(0.5, 0) pivot=(0.5, 0) size=(480, 120) position=(0, 16)
        component UI.Image
          color = (1, 1, 1, 1)
          sprite = @"UI/look/button_disabled_480x120"
        component UI.Button
          interactable = false
        object "Text"
          rect anchorMin=(0, 0) anchorMax=(1, 1) pivot=(0.5, 0.5) size=(-16, -16) position=(0, 0)
          component UI.Text
            text = "270602"
            fontSize = 48
            alignment = 4
            color = (1, 1, 1, 1)
            raycastTarget = false
          component TextMulLanguage
  object "btnBack"
    rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(88, 88) position=(444, 394)
    component UI.Image
      color = (1, 1, 1, 1)
      sprite = @"UI/look/icon_close_88"
    component UI.Button
    component Veltrix.UI.FrameCloseButton
