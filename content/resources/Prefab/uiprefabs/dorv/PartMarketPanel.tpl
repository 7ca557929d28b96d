# The view PartMarketPanelUIq
# Written by uigen (tools/uigen); edit the generator, not this file.
object "PartMarketPanel"
  rect anchorMin=(0, 0) anchorMax=(1, 1) pivot=(0.5, 0.5) size=(0, 0) position=(0, 0)
  component UI.Image
    color = (0, 0, 0, 0.55)
  component PartMarketPanelUIq
  object "Panel"
    rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(1032, 1592) position=(0, -40)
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
          text = "270113"
          fontSize = 48
          alignment = 4
          color = (1, 1, 1, 1)
          raycastTarget = false
        component TextMulLanguage
    object "Body"
      rect anchorMin=(0, 0) anchorMax=(1, 1) pivot=(0.5, 0.5) size=(-80, -192) position=(0, -56)
      object "refreshBar"
        rect anchorMin=(0.5, 1) anchorMax=(0.5, 1) pivot=(0.5, 1) size=(952, 140) position=(0, 0)
        component UI.Image
          color = (1, 1, 1, 1)
          sprite = @"UI/look/row_952x140"
          raycastTarget = false
      object "refreshLabel"
        rect anchorMin=(0, 1) anchorMax=(0, 1) pivot=(0, 0.5) size=(300, 60) position=(24, -70)
        component UI.Text
          text = "271002"
          fontSize = 36
          alignment = 3
          color = (0.169, 0.169, 0.169, 1)
          raycastTarget = false
        component TextMulLanguage
      object "txtTimer"
        rect anchorMin=(0, 1) anchorMax=(0, 1) pivot=(0, 0.5) size=(240, 72) position=(336, -70)
        component UI.Text
          text = ""
          fontSize = 48
          alignment = 3
          color = (0.169, 0.169, 0.169, 1)
          raycastTarget = false
      object "btnTimer"
        rect anchorMin=(1, 1) anchorMax=(1, 1) pivot=(1, 0.5) size=(340, 104) position=(-20, -70)
        component UI.Image
          color = (1, 1, 1, 1)
          sprite = @"UI/look/button_reward_340x104"
        component UI.Button
        object "Text"
          rect anchorMin=(0, 0) anchorMax=(1, 1) pivot=(0.5, 0.5) size=(-68, -16) position=(26, 0)
          component UI.Text
            text = "271001"
            fontSize = 48
            alignment = 4
            color = (1, 1, 1, 1)
            raycastTarget = false
          component TextMulLanguage
  object "btnBack"
    rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(88, 88) position=(444, 684)
    component UI.Image
      color = (1, 1, 1, 1)
      sprite = @"UI/look/icon_close_88"
    component UI.Button
    component Veltrix.UI.FrameCloseButton
  object "Templates" active=false
    rect anchorMin=(0, 0) anchorMax=(1, 1) pivot=(0.5, 0.5) size=(0, 0) position=(0, 0)
    object "PartMarketItem" id=paid
      rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(464, 600) position=(-244, 140)
      component UI.Image
        color = (1, 1, 1, 1)
        sprite = @"UI/look/row_464x600"
      component UI.Button
      component PartMarketitemUIQ
        btn = &paid
        imgIcon = &paidIcon
        txtTimer = &paidTimer
        cdObj = &paidCd
        buyObj = &paidBuy
        txtCDing = &paidCDing
      object "imgIcon" id=paidIcon
        rect anchorMin=(0.5, 1) anchorMax=(0.5, 1) pivot=(0.5, 1) size=(320, 320) position=(0, -40)
        component UI.Image
          color = (1, 1, 1, 1)
          sprite = @"UI/look/neutral_320x320"
          raycastTarget = false
      object "buyObj" id=paidBuy
        rect anchorMin=(0.5, 0) anchorMax=(0.5, 0) pivot=(0.5, 0) size=(380, 112) position=(0, 40)
        object "pill"
          rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(380, 112) position=(0, 0)
          component UI.Image
            color = (1, 1, 1, 1)
            sprite = @"UI/look/button_primary_380x112"
            raycastTarget = false
          object "Text"
            rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(356, 112) position=(0, 0)
            component UI.Text
              text = "240031"
              fontSize = 48
              alignment = 4
              color = (1, 1, 1, 1)
              raycastTarget = false
            component TextMulLanguage
      object "cdObj" id=paidCd active=false
        rect anchorMin=(0.5, 0) anchorMax=(0.5, 0) pivot=(0.5, 0) size=(380, 112) position=(0, 40)
        object "pill"
          rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(380, 112) position=(0, 0)
          component UI.Image
            color = (1, 1, 1, 1)
            sprite = @"UI/look/button_disabled_380x112"
            raycastTarget = false
          object "txtTimer" id=paidTimer
            rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(356, 112) position=(0, 0)
            component UI.Text
              text = ""
              fontSize = 48
              alignment = 4
              color = (1, 1, 1, 1)
              raycastTarget = false
        object "txtCDing" id=paidCDing
          rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(416, 48) position=(0, 88)
          component UI.Text
            text = "271003"
            fontSize = 36
            alignment = 4
            color = (0.169, 0.169, 0.169, 1)
            raycastTarget = false
          component TextMulLanguage
    object "PartMarketFreeItem" id=free
      rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(464, 600) position=(-244, 140)
      component UI.Image
        color = (1, 1, 1, 1)
        sprite = @"UI/look/row_464x600"
      component UI.Button
      component PartMarketFreeitemUIQ
        btn = &free
        imgIcon = &freeIcon
        txtTimer = &freeTimer
        cdObj = &freeCd
        buyObj = &freeBuy
        overObj = &freeOver
      object "imgIcon" id=freeIcon
        rect anchorMin=(0.5, 1) anchorMax=(0.5, 1) pivot=(0.5, 1) size=(320, 320) position=(0, -40)
        component UI.Image
          color = (1, 1, 1, 1)
          sprite = @"UI/look/neutral_320x320"
          raycastTarget = false
      object "buyObj" id=freeBuy
        rect anchorMin=(0.5, 0) anchorMax=(0.5, 0) pivot=(0.5, 0) size=(380, 112) position=(0, 40)
        object "pill"
          rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(380, 112) position=(0, 0)
          component UI.Image
            color = (1, 1, 1, 1)
            sprite = @"UI/look/button_primary_380x112"
            raycastTarget = false
          object "Text"
            rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(356, 112) position=(0, 0)
            component UI.Text
              text = "271004"
              fontSize = 48
              alignment = 4
              color = (1, 1, 1, 1)
              raycastTarget = false
            component TextMulLanguage
      object "cdObj" id=freeCd active=false
        rect anchorMin=(0.5, 0) anchorMax=(0.5, 0) pivot=(0.5, 0) size=(380, 112) position=(0, 40)
        object "pill"
          rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(380, 112) position=(0, 0)
          component UI.Image
            color = (1, 1, 1, 1)
            sprite = @"UI/look/button_disabled_380x112"
            raycastTarget = false
          object "txtTimer" id=freeTimer
            rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(356, 112) position=(0, 0)
            component UI.Text
              text = ""
              fontSize = 48
              alignment = 4
              color = (1, 1, 1, 1)
              raycastTarget = false
        object "txtCDing" id=freeCDing
          rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(416, 48) position=(0, 88)
          component UI.Text
            text = "271003"
            fontSize = 36
            alignment = 4
            color = (0.169, 0.169, 0.169, 1)
            raycastTarget = false
          component TextMulLanguage
      object "overObj" id=freeOver active=false
        rect anchorMin=(0.5, 0) anchorMax=(0.5, 0) pivot=(0.5, 0) size=(380, 112) position=(0, 40)
        object "pill"
          rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(380, 112) position=(0, 0)
          component UI.Image
            color = (1, 1, 1, 1)
            sprite = @"UI/look/button_disabled_380x112"
            raycastTarget = false
          object "Text"
            rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(356, 112) position=(0, 0)
            component UI.Text
              text = "271005"
              fontSize = 48
              alignment = 4
              color = (1, 1, 1, 1)
              raycastTarget = false
            component TextMulLanguage
