# The view DoubleProfitUI
# Written by uigen (tools/uigen); edit the generator, not this file.
object "DoubleProfitUI"
  rect anchorMin=(0, 0) anchorMax=(1, 1) pivot=(0.5, 0.5) size=(0, 0) position=(0, 0)
  component UI.Image
    color = (0, 0, 0, 0.55)
  component DoubleProfitUI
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
      object "Title"
        rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(760, 112) position=(0, 0)
        component UI.Text
          text = "270104"
          fontSize = 48
          alignment = 4
          color = (1, 1, 1, 1)
          raycastTarget = false
        component TextMulLanguage
    object "Body"
      rect anchorMin=(0, 0) anchorMax=(1, 1) pivot=(0.5, 0.5) size=(-80, -192) position=(0, -56)
      object "icon"
        rect anchorMin=(0.5, 1) anchorMax=(0.5, 1) pivot=(0.5, 1) size=(128, 128) position=(0, -16)
        component UI.Image
          color = (1, 1, 1, 1)
          sprite = @"UI/look/icon_double_128"
          raycastTarget = false
      object "how"
        rect anchorMin=(0.5, 1) anchorMax=(0.5, 1) pivot=(0.5, 1) size=(888, 96) position=(0, -160)
        component UI.Text
          text = "270702"
          fontSize = 36
          alignment = 4
          color = (0.169, 0.169, 0.169, 1)
          raycastTarget = false
        component TextMulLanguage
      object "timeText"
        rect anchorMin=(0.5, 1) anchorMax=(0.5, 1) pivot=(0.5, 1) size=(400, 72) position=(0, -272)
        component UI.Text
          text = ""
          fontSize = 64
          alignment = 4
          color = (0.169, 0.169, 0.169, 1)
          raycastTarget = false
      object "timeSlider"
        rect anchorMin=(0.5, 1) anchorMax=(0.5, 1) pivot=(0.5, 1) size=(760, 32) position=(0, -356)
        component UI.Image
          color = (1, 1, 1, 1)
          sprite = @"UI/look/track_760x32"
          raycastTarget = false
        component UI.Slider
          fillRect = &timeSlider_fill
          value = 0
          interactable = false
        object "Fill Area"
          rect anchorMin=(0, 0) anchorMax=(1, 1) pivot=(0.5, 0.5) size=(-8, -8) position=(0, 0)
          object "Fill" id=timeSlider_fill
            rect anchorMin=(0, 0) anchorMax=(1, 1) pivot=(0.5, 0.5) size=(0, 0) position=(0, 0)
            component UI.Image
              color = (0.239, 0.667, 0.384, 1)
              raycastTarget = false
      object "streak"
        rect anchorMin=(0.5, 1) anchorMax=(0.5, 1) pivot=(0.5, 1) size=(732, 72) position=(0, -428)
        object "label"
          rect anchorMin=(0, 0.5) anchorMax=(0, 0.5) pivot=(0, 0.5) size=(280, 72) position=(0, 0)
          component UI.Text
            text = "270704"
            fontSize = 36
            alignment = 5
            color = (0.169, 0.169, 0.169, 1)
            raycastTarget = false
          component TextMulLanguage
        object "slot1"
          rect anchorMin=(0, 0.5) anchorMax=(0, 0.5) pivot=(0, 0.5) size=(72, 72) position=(292, 0)
          component UI.Image
            color = (1, 1, 1, 1)
            sprite = @"UI/look/icon_star_empty_72"
            raycastTarget = false
          object "image1" active=false
            rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(72, 72) position=(0, 0)
            component UI.Image
              color = (1, 1, 1, 1)
              sprite = @"UI/look/icon_star_72"
              raycastTarget = false
        object "slot2"
          rect anchorMin=(0, 0.5) anchorMax=(0, 0.5) pivot=(0, 0.5) size=(72, 72) position=(380, 0)
          component UI.Image
            color = (1, 1, 1, 1)
            sprite = @"UI/look/icon_star_empty_72"
            raycastTarget = false
          object "image2" active=false
            rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(72, 72) position=(0, 0)
            component UI.Image
              color = (1, 1, 1, 1)
              sprite = @"UI/look/icon_star_72"
              raycastTarget = false
        object "slot3"
          rect anchorMin=(0, 0.5) anchorMax=(0, 0.5) pivot=(0, 0.5) size=(72, 72) position=(468, 0)
          component UI.Image
            color = (1, 1, 1, 1)
            sprite = @"UI/look/icon_star_empty_72"
            raycastTarget = false
          object "image3" active=false
            rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(72, 72) position=(0, 0)
            component UI.Image
              color = (1, 1, 1, 1)
              sprite = @"UI/look/icon_star_72"
              raycastTarget = false
        object "diamond"
          rect anchorMin=(0, 0.5) anchorMax=(0, 0.5) pivot=(0, 0.5) size=(56, 56) position=(552, 0)
          component UI.Image
            color = (1, 1, 1, 1)
            sprite = @"UI/look/icon_diamond_56"
            raycastTarget = false
        object "reward"
          rect anchorMin=(0, 0.5) anchorMax=(0, 0.5) pivot=(0, 0.5) size=(116, 72) position=(616, 0)
          component UI.Text
            text = "+50"
            fontSize = 36
            alignment = 3
            color = (0.169, 0.169, 0.169, 1)
            raycastTarget = false
      object "watchADButton"
        rect anchorMin=(0.5, 1) anchorMax=(0.5, 1) pivot=(0.5, 1) size=(520, 120) position=(0, -588)
        component UI.Image
          color = (1, 1, 1, 1)
          sprite = @"UI/look/button_reward_520x120"
        component UI.Button
        object "Text"
          rect anchorMin=(0, 0) anchorMax=(1, 1) pivot=(0.5, 0.5) size=(-76, -16) position=(30, 0)
          component UI.Text
            text = "270703"
            fontSize = 48
            alignment = 4
            color = (1, 1, 1, 1)
            raycastTarget = false
          component TextMulLanguage
  object "hideButton"
    rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(88, 88) position=(444, 394)
    component UI.Image
      color = (1, 1, 1, 1)
      sprite = @"UI/look/icon_close_88"
    component UI.Button
    component Veltrix.UI.FrameCloseButton
