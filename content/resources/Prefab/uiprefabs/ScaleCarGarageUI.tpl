# The view ScaleCarGarageUI
# Written by uigen (tools/uigen); edit the generator, not this file.
object "ScaleCarGarageUI"
  rect anchorMin=(0, 0) anchorMax=(1, 1) pivot=(0.5, 0.5) size=(0, 0) position=(0, 0)
  component UI.Image
    color = (0, 0, 0, 0.55)
  component ScaleCarGarageUI
  object "Panel"
    rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(1032, 852) position=(0, 0)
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
          text = "270116"
          fontSize = 48
          alignment = 4
          color = (1, 1, 1, 1)
          raycastTarget = false
        component TextMulLanguage
    object "Body"
      rect anchorMin=(0, 0) anchorMax=(1, 1) pivot=(0.5, 0.5) size=(-80, -192) position=(0, -56)
      object "note"
        rect anchorMin=(0, 1) anchorMax=(0, 1) pivot=(0, 1) size=(952, 72) position=(0, 0)
        component UI.Text
          text = "271109"
          fontSize = 36
          alignment = 4
          color = (0.169, 0.169, 0.169, 1)
          raycastTarget = false
        component TextMulLanguage
      object "eightCard"
        rect anchorMin=(0, 1) anchorMax=(0, 1) pivot=(0, 1) size=(464, 564) position=(0, -96)
        component UI.Image
          color = (1, 1, 1, 1)
          sprite = @"UI/look/row_464x564"
          raycastTarget = false
        object "caption"
          rect anchorMin=(0, 1) anchorMax=(0, 1) pivot=(0, 1) size=(432, 56) position=(16, -24)
          component UI.Text
            text = "271110"
            fontSize = 48
            alignment = 4
            color = (0.169, 0.169, 0.169, 1)
            raycastTarget = false
          component TextMulLanguage
        object "coin"
          rect anchorMin=(0, 1) anchorMax=(0, 1) pivot=(0, 1) size=(56, 56) position=(40, -150)
          component UI.Image
            color = (1, 1, 1, 1)
            sprite = @"UI/look/icon_coin_56"
            raycastTarget = false
        object "eigthMoney"
          rect anchorMin=(0, 1) anchorMax=(0, 1) pivot=(0, 1) size=(320, 84) position=(104, -136)
          component UI.Text
            text = ""
            fontSize = 64
            alignment = 4
            color = (0.169, 0.169, 0.169, 1)
            raycastTarget = false
        object "btnEightSell"
          rect anchorMin=(0.5, 0) anchorMax=(0.5, 0) pivot=(0.5, 0) size=(416, 130) position=(0, 24)
          component UI.Image
            color = (1, 1, 1, 1)
            sprite = @"UI/look/button_primary_416x130"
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
      object "fullCard"
        rect anchorMin=(0, 1) anchorMax=(0, 1) pivot=(0, 1) size=(464, 564) position=(488, -96)
        component UI.Image
          color = (1, 1, 1, 1)
          sprite = @"UI/look/row_464x564"
          raycastTarget = false
        object "caption"
          rect anchorMin=(0, 1) anchorMax=(0, 1) pivot=(0, 1) size=(432, 56) position=(16, -24)
          component UI.Text
            text = "271111"
            fontSize = 48
            alignment = 4
            color = (0.169, 0.169, 0.169, 1)
            raycastTarget = false
          component TextMulLanguage
        object "coin"
          rect anchorMin=(0, 1) anchorMax=(0, 1) pivot=(0, 1) size=(44, 44) position=(24, -156)
          component UI.Image
            color = (1, 1, 1, 1)
            sprite = @"UI/look/icon_coin_44"
            raycastTarget = false
        object "eightPrice"
          rect anchorMin=(0, 1) anchorMax=(0, 1) pivot=(0, 1) size=(192, 84) position=(72, -136)
          component UI.Text
            text = ""
            fontSize = 48
            alignment = 5
            color = (0.169, 0.169, 0.169, 1)
            raycastTarget = false
        object "originalPrice"
          rect anchorMin=(0, 1) anchorMax=(0, 1) pivot=(0, 1) size=(176, 84) position=(272, -136)
          component UI.Text
            text = ""
            fontSize = 48
            alignment = 3
            color = (0.541, 0.361, 0.961, 1)
            raycastTarget = false
        object "btnWatchAdSell"
          rect anchorMin=(0.5, 0) anchorMax=(0.5, 0) pivot=(0.5, 0) size=(416, 130) position=(0, 24)
          component UI.Image
            color = (1, 1, 1, 1)
            sprite = @"UI/look/button_reward_416x130"
          component UI.Button
          object "Text"
            rect anchorMin=(0, 0) anchorMax=(1, 1) pivot=(0.5, 0.5) size=(-81, -16) position=(32.5, 0)
            component UI.Text
              text = "271106"
              fontSize = 48
              alignment = 4
              color = (1, 1, 1, 1)
              raycastTarget = false
            component TextMulLanguage
  object "closeButton"
    rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(88, 88) position=(444, 354)
    component UI.Image
      color = (1, 1, 1, 1)
      sprite = @"UI/look/icon_close_88"
    component UI.Button
    component Veltrix.UI.FrameCloseButton
