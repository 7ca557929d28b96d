# The view TuJianPopupPanelUIQ
# Written by uigen (tools/uigen); edit the generator, not this file.
object "TuJianPopupPanel"
  rect anchorMin=(0, 0) anchorMax=(1, 1) pivot=(0.5, 0.5) size=(0, 0) position=(0, 0)
  component UI.Image
    color = (0, 0, 0, 0.55)
  component TuJianPopupPanelUIQ
  object "Panel"
    rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(1032, 1192) position=(0, 0)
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
          text = ""
          fontSize = 48
          alignment = 4
          color = (1, 1, 1, 1)
          raycastTarget = false
    object "Body"
      rect anchorMin=(0, 0) anchorMax=(1, 1) pivot=(0.5, 0.5) size=(-80, -192) position=(0, -56)
      object "carRender"
        rect anchorMin=(0, 1) anchorMax=(0, 1) pivot=(0, 1) size=(600, 400) position=(176, 0)
        component UI.Image
          color = (1, 1, 1, 1)
          sprite = @"UI/look/neutral_600x400"
          raycastTarget = false
        object "image"
          rect anchorMin=(0, 0) anchorMax=(1, 1) pivot=(0.5, 0.5) size=(-16, -16) position=(0, 0)
          component UI.RawImage
            raycastTarget = false
        object "Dragrect"
          rect anchorMin=(0, 0) anchorMax=(1, 1) pivot=(0.5, 0.5) size=(0, 0) position=(0, 0)
          component UI.Image
            color = (1, 1, 1, 0)
      object "CarLevelParticle"
        rect anchorMin=(0, 1) anchorMax=(0, 1) pivot=(0, 1) size=(120, 120) position=(416, -140)
        component ParticleSystem
          duration = 0.8
          loop = false
          startLifetime = 0.8
          playOnAwake = false
      object "carName"
        rect anchorMin=(0, 1) anchorMax=(0, 1) pivot=(0, 1) size=(952, 64) position=(0, -416)
        component UI.Text
          text = ""
          fontSize = 48
          alignment = 4
          color = (0.169, 0.169, 0.169, 1)
          raycastTarget = false
      object "carLevel"
        rect anchorMin=(0, 1) anchorMax=(0, 1) pivot=(0, 1) size=(240, 52) position=(216, -488)
        component UI.Text
          text = ""
          fontSize = 36
          alignment = 5
          color = (0.169, 0.169, 0.169, 1)
          raycastTarget = false
      object "coin"
        rect anchorMin=(0, 1) anchorMax=(0, 1) pivot=(0, 1) size=(40, 40) position=(496, -494)
        component UI.Image
          color = (1, 1, 1, 1)
          sprite = @"UI/look/icon_coin_40"
          raycastTarget = false
      object "carPrice"
        rect anchorMin=(0, 1) anchorMax=(0, 1) pivot=(0, 1) size=(240, 52) position=(544, -488)
        component UI.Text
          text = ""
          fontSize = 36
          alignment = 3
          color = (0.169, 0.169, 0.169, 1)
          raycastTarget = false
      object "toggleBg"
        rect anchorMin=(0, 1) anchorMax=(0, 1) pivot=(0, 1) size=(952, 176) position=(0, -564)
        component UI.Image
          color = (1, 1, 1, 1)
          sprite = @"UI/look/row_952x176"
          raycastTarget = false
        object "kuang" active=false
          rect anchorMin=(0, 0) anchorMax=(1, 1) pivot=(0.5, 0.5) size=(0, 0) position=(0, 0)
          component UI.Image
            color = (0.239, 0.667, 0.384, 0.3)
            raycastTarget = false
        object "gouObj"
          rect anchorMin=(0, 0.5) anchorMax=(0, 0.5) pivot=(0, 0.5) size=(64, 64) position=(24, 0)
          component UI.Image
            color = (1, 1, 1, 1)
            sprite = @"UI/look/badge_64x64"
            raycastTarget = false
          object "Text"
            rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(64, 64) position=(0, 2)
            component UI.Text
              text = "✓"
              fontSize = 36
              alignment = 4
              color = (1, 1, 1, 1)
              raycastTarget = false
        object "unLockConditions"
          rect anchorMin=(0, 0.5) anchorMax=(0, 0.5) pivot=(0, 0.5) size=(588, 160) position=(104, 0)
          component UI.Text
            text = ""
            fontSize = 36
            alignment = 3
            color = (0.169, 0.169, 0.169, 1)
            raycastTarget = false
        object "upgradeBtnObj"
          rect anchorMin=(1, 0.5) anchorMax=(1, 0.5) pivot=(1, 0.5) size=(220, 112) position=(-16, 0)
          object "upgradeBtn"
            rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(220, 112) position=(0, 0)
            component UI.Image
              color = (1, 1, 1, 1)
              sprite = @"UI/look/button_primary_220x112"
            component UI.Button
            object "Text"
              rect anchorMin=(0, 0) anchorMax=(1, 1) pivot=(0.5, 0.5) size=(-16, -16) position=(0, 0)
              component UI.Text
                text = "270011"
                fontSize = 48
                alignment = 4
                color = (1, 1, 1, 1)
                raycastTarget = false
              component TextMulLanguage
      object "unlockBtnObj"
        rect anchorMin=(0, 1) anchorMax=(0, 1) pivot=(0, 1) size=(440, 150) position=(0, -780)
        object "unlockBtn"
          rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(440, 150) position=(0, 0)
          component UI.Image
            color = (1, 1, 1, 1)
            sprite = @"UI/look/button_primary_440x150"
          component UI.Button
          object "Text"
            rect anchorMin=(0, 0.5) anchorMax=(1, 1) pivot=(0.5, 0.5) size=(-16, -8) position=(0, -4)
            component UI.Text
              text = ""
              fontSize = 48
              alignment = 4
              color = (1, 1, 1, 1)
              raycastTarget = false
          object "coin"
            rect anchorMin=(0.5, 0) anchorMax=(0.5, 0) pivot=(0.5, 0) size=(44, 44) position=(-110, 14)
            component UI.Image
              color = (1, 1, 1, 1)
              sprite = @"UI/look/icon_coin_44"
              raycastTarget = false
          object "unlockPrice"
            rect anchorMin=(0.5, 0) anchorMax=(0.5, 0) pivot=(0, 0) size=(300, 56) position=(-80, 8)
            component UI.Text
              text = ""
              fontSize = 36
              alignment = 3
              color = (1, 1, 1, 1)
              raycastTarget = false
      object "adBtnObj"
        rect anchorMin=(0, 1) anchorMax=(0, 1) pivot=(0, 1) size=(440, 150) position=(512, -780)
        object "adBtn"
          rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(440, 150) position=(0, 0)
          component UI.Image
            color = (1, 1, 1, 1)
            sprite = @"UI/look/button_reward_440x150"
          component UI.Button
          object "Text"
            rect anchorMin=(0, 0) anchorMax=(1, 1) pivot=(0.5, 0.5) size=(-91, -16) position=(37.5, 0)
            component UI.Text
              text = ""
              fontSize = 48
              alignment = 4
              color = (1, 1, 1, 1)
              raycastTarget = false
      object "maxObj" active=false
        rect anchorMin=(0, 1) anchorMax=(0, 1) pivot=(0, 1) size=(240, 72) position=(356, -820)
        component UI.Image
          color = (1, 1, 1, 1)
          sprite = @"UI/look/badge_240x72"
          raycastTarget = false
        object "Text"
          rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(228, 72) position=(0, 0)
          component UI.Text
            text = "270908"
            fontSize = 36
            alignment = 4
            color = (1, 1, 1, 1)
            raycastTarget = false
          component TextMulLanguage
  object "CloseBtn"
    rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(88, 88) position=(444, 524)
    component UI.Image
      color = (1, 1, 1, 1)
      sprite = @"UI/look/icon_close_88"
    component UI.Button
    component Veltrix.UI.FrameCloseButton
