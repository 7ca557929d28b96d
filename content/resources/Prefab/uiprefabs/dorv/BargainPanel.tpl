# The view BargainPanelUIQ
# Written by uigen (tools/uigen); edit the generator, not this file.
object "BargainPanel"
  rect anchorMin=(0, 0) anchorMax=(1, 1) pivot=(0.5, 0.5) size=(0, 0) position=(0, 0)
  component UI.Image
    color = (0, 0, 0, 0.55)
  component BargainPanelUIQ
  object "Panel"
    rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(1032, 1532) position=(0, -40)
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
          text = "270102"
          fontSize = 48
          alignment = 4
          color = (1, 1, 1, 1)
          raycastTarget = false
        component TextMulLanguage
    object "Body"
      rect anchorMin=(0, 0) anchorMax=(1, 1) pivot=(0.5, 0.5) size=(-80, -192) position=(0, -56)
      object "customer"
        rect anchorMin=(0, 1) anchorMax=(0, 1) pivot=(0, 1) size=(200, 200) position=(16, -8)
        component UI.Image
          color = (1, 1, 1, 1)
          sprite = @"UI/look/icon_portrait_200"
          raycastTarget = false
        object "customerMouthTrans"
          rect anchorMin=(0.5, 0) anchorMax=(0.5, 0) pivot=(0.5, 0.5) size=(64, 20) position=(0, 44)
          component UI.Image
            color = (1, 1, 1, 1)
            sprite = @"UI/look/badge_64x20"
            raycastTarget = false
      object "boss"
        rect anchorMin=(1, 1) anchorMax=(1, 1) pivot=(1, 1) size=(200, 200) position=(-16, -8)
        component UI.Image
          color = (1, 1, 1, 1)
          sprite = @"UI/look/icon_portrait_200"
          raycastTarget = false
        object "bossMouthTrans"
          rect anchorMin=(0.5, 0) anchorMax=(0.5, 0) pivot=(0.5, 0.5) size=(64, 20) position=(0, 44)
          component UI.Image
            color = (1, 1, 1, 1)
            sprite = @"UI/look/badge_64x20"
            raycastTarget = false
      object "hearts"
        rect anchorMin=(0.5, 1) anchorMax=(0.5, 1) pivot=(0.5, 1) size=(420, 72) position=(0, -84)
        component UI.HorizontalLayoutGroup
          spacing = 12
          childAlignment = 4
        object "heart1"
          rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(72, 72) position=(0, 0)
          component BargainHeartSwitch
            heartID = 1
            rObj = &heart1_full
            wObj = &heart1_empty
          object "full" id=heart1_full
            rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(72, 72) position=(0, 0)
            component UI.Image
              color = (1, 1, 1, 1)
              sprite = @"UI/look/reddot_72x72"
              raycastTarget = false
          object "empty" id=heart1_empty active=false
            rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(72, 72) position=(0, 0)
            component UI.Image
              color = (1, 1, 1, 1)
              sprite = @"UI/look/button_disabled_72x72"
              raycastTarget = false
        object "heart2"
          rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(72, 72) position=(0, 0)
          component BargainHeartSwitch
            heartID = 2
            rObj = &heart2_full
            wObj = &heart2_empty
          object "full" id=heart2_full
            rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(72, 72) position=(0, 0)
            component UI.Image
              color = (1, 1, 1, 1)
              sprite = @"UI/look/reddot_72x72"
              raycastTarget = false
          object "empty" id=heart2_empty active=false
            rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(72, 72) position=(0, 0)
            component UI.Image
              color = (1, 1, 1, 1)
              sprite = @"UI/look/button_disabled_72x72"
              raycastTarget = false
        object "heart3"
          rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(72, 72) position=(0, 0)
          component BargainHeartSwitch
            heartID = 3
            rObj = &heart3_full
            wObj = &heart3_empty
          object "full" id=heart3_full
            rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(72, 72) position=(0, 0)
            component UI.Image
              color = (1, 1, 1, 1)
              sprite = @"UI/look/reddot_72x72"
              raycastTarget = false
          object "empty" id=heart3_empty active=false
            rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(72, 72) position=(0, 0)
            component UI.Image
              color = (1, 1, 1, 1)
              sprite = @"UI/look/button_disabled_72x72"
              raycastTarget = false
        object "heart4"
          rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(72, 72) position=(0, 0)
          component BargainHeartSwitch
            heartID = 4
            rObj = &heart4_full
            wObj = &heart4_empty
          object "full" id=heart4_full
            rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(72, 72) position=(0, 0)
            component UI.Image
              color = (1, 1, 1, 1)
              sprite = @"UI/look/reddot_72x72"
              raycastTarget = false
          object "empty" id=heart4_empty active=false
            rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(72, 72) position=(0, 0)
            component UI.Image
              color = (1, 1, 1, 1)
              sprite = @"UI/look/button_disabled_72x72"
              raycastTarget = false
        object "heart5"
          rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(72, 72) position=(0, 0)
          component BargainHeartSwitch
            heartID = 5
            rObj = &heart5_full
            wObj = &heart5_empty
          object "full" id=heart5_full
            rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(72, 72) position=(0, 0)
            component UI.Image
              color = (1, 1, 1, 1)
              sprite = @"UI/look/reddot_72x72"
              raycastTarget = false
          object "empty" id=heart5_empty active=false
            rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(72, 72) position=(0, 0)
            component UI.Image
              color = (1, 1, 1, 1)
              sprite = @"UI/look/button_disabled_72x72"
              raycastTarget = false
      object "prices"
        rect anchorMin=(0.5, 1) anchorMax=(0.5, 1) pivot=(0.5, 1) size=(952, 120) position=(0, -224)
        object "txtCarNumBox"
          rect anchorMin=(0, 1) anchorMax=(0, 1) pivot=(0, 1) size=(306.667, 120) position=(0, 0)
          component UI.Image
            color = (1, 1, 1, 1)
            sprite = @"UI/look/chip_306x120"
            raycastTarget = false
          object "caption"
            rect anchorMin=(0.5, 1) anchorMax=(0.5, 1) pivot=(0.5, 1) size=(290.667, 40) position=(0, -8)
            component UI.Text
              text = "271206"
              fontSize = 28
              alignment = 4
              color = (0.169, 0.169, 0.169, 1)
              raycastTarget = false
            component TextMulLanguage
          object "txtCarNum"
            rect anchorMin=(0.5, 1) anchorMax=(0.5, 1) pivot=(0.5, 1) size=(290.667, 56) position=(0, -52)
            component UI.Text
              text = ""
              fontSize = 36
              alignment = 4
              color = (0.169, 0.169, 0.169, 1)
              raycastTarget = false
        object "txtMarketPriceBox"
          rect anchorMin=(0.5, 1) anchorMax=(0.5, 1) pivot=(0.5, 1) size=(306.667, 120) position=(0, 0)
          component UI.Image
            color = (1, 1, 1, 1)
            sprite = @"UI/look/chip_306x120"
            raycastTarget = false
          object "caption"
            rect anchorMin=(0.5, 1) anchorMax=(0.5, 1) pivot=(0.5, 1) size=(290.667, 40) position=(0, -8)
            component UI.Text
              text = "271207"
              fontSize = 28
              alignment = 4
              color = (0.169, 0.169, 0.169, 1)
              raycastTarget = false
            component TextMulLanguage
          object "txtMarketPrice"
            rect anchorMin=(0.5, 1) anchorMax=(0.5, 1) pivot=(0.5, 1) size=(290.667, 56) position=(0, -52)
            component UI.Text
              text = ""
              fontSize = 36
              alignment = 4
              color = (0.169, 0.169, 0.169, 1)
              raycastTarget = false
        object "txtGukePriceBox"
          rect anchorMin=(1, 1) anchorMax=(1, 1) pivot=(1, 1) size=(306.667, 120) position=(0, 0)
          component UI.Image
            color = (1, 1, 1, 1)
            sprite = @"UI/look/chip_306x120"
            raycastTarget = false
          object "caption"
            rect anchorMin=(0.5, 1) anchorMax=(0.5, 1) pivot=(0.5, 1) size=(290.667, 40) position=(0, -8)
            component UI.Text
              text = "271208"
              fontSize = 28
              alignment = 4
              color = (0.169, 0.169, 0.169, 1)
              raycastTarget = false
            component TextMulLanguage
          object "txtGukePrice"
            rect anchorMin=(0.5, 1) anchorMax=(0.5, 1) pivot=(0.5, 1) size=(290.667, 56) position=(0, -52)
            component UI.Text
              text = ""
              fontSize = 36
              alignment = 4
              color = (0.169, 0.169, 0.169, 1)
              raycastTarget = false
      object "bgSet"
        rect anchorMin=(0.5, 1) anchorMax=(0.5, 1) pivot=(0.5, 1) size=(952, 800) position=(0, -360)
        component UI.Image
          color = (1, 1, 1, 1)
          sprite = @"UI/look/neutral_952x800"
          raycastTarget = false
        object "rect"
          rect anchorMin=(0.5, 1) anchorMax=(0.5, 1) pivot=(0.5, 1) size=(920, 480) position=(0, -16)
          component UI.Image
            color = (0.914, 0.894, 0.847, 0)
          component UI.ScrollRect
            content = &bargain_content
            viewport = &bargain_viewport
            horizontal = false
            vertical = true
          object "Viewport" id=bargain_viewport
            rect anchorMin=(0, 0) anchorMax=(1, 1) pivot=(0.5, 0.5) size=(-16, -16) position=(0, 0)
            component UI.RectMask2D
            object "Content" id=bargain_content
              rect anchorMin=(0, 1) anchorMax=(1, 1) pivot=(0.5, 1) size=(0, 0) position=(0, 0)
              component UI.VerticalLayoutGroup
                spacing = 12
                childControlWidth = true
                childForceExpandWidth = true
              component UI.ContentSizeFitter
                verticalFit = 2
        object "dialogObj"
          rect anchorMin=(0.5, 1) anchorMax=(0.5, 1) pivot=(0.5, 1) size=(920, 270) position=(0, -512)
          object "yourPrice"
            rect anchorMin=(0.5, 1) anchorMax=(0.5, 1) pivot=(0.5, 1) size=(920, 48) position=(0, 0)
            component UI.Text
              text = "271209"
              fontSize = 28
              alignment = 4
              color = (0.169, 0.169, 0.169, 1)
              raycastTarget = false
            component TextMulLanguage
          object "txtBossPrice"
            rect anchorMin=(0.5, 1) anchorMax=(0.5, 1) pivot=(0.5, 1) size=(920, 72) position=(0, -52)
            component UI.Text
              text = ""
              fontSize = 64
              alignment = 4
              color = (0.169, 0.169, 0.169, 1)
              raycastTarget = false
          object "slider"
            rect anchorMin=(0.5, 1) anchorMax=(0.5, 1) pivot=(0.5, 1) size=(856, 56) position=(0, -150)
            component UI.Image
              color = (1, 1, 1, 1)
              sprite = @"UI/look/track_856x56"
            component UI.Slider
              fillRect = &bargain_slider_fill
              value = 0.5
            object "Fill Area"
              rect anchorMin=(0, 0) anchorMax=(1, 1) pivot=(0.5, 0.5) size=(-8, -8) position=(0, 0)
              object "Fill" id=bargain_slider_fill
                rect anchorMin=(0, 0) anchorMax=(1, 1) pivot=(0.5, 0.5) size=(0, 0) position=(0, 0)
                component UI.Image
                  color = (0.949, 0.718, 0.0196, 1)
                  raycastTarget = false
        object "successObj" active=false
          rect anchorMin=(0.5, 1) anchorMax=(0.5, 1) pivot=(0.5, 1) size=(920, 270) position=(0, -568)
          object "guangFlash"
            rect anchorMin=(0.5, 1) anchorMax=(0.5, 1) pivot=(0.5, 1) size=(170, 170) position=(0, 0)
            component BargainGuangFlash
              img1 = &bargain_flash1
              img2 = &bargain_flash2
            object "img1" id=bargain_flash1
              rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(170, 170) position=(0, 0)
              component UI.Image
                color = (1, 1, 1, 1)
                sprite = @"UI/look/icon_star_170"
                raycastTarget = false
            object "img2" id=bargain_flash2 active=false
              rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(140, 140) position=(0, 0)
              component UI.Image
                color = (1, 1, 1, 1)
                sprite = @"UI/look/icon_star_140"
                raycastTarget = false
          object "dealText"
            rect anchorMin=(0.5, 1) anchorMax=(0.5, 1) pivot=(0.5, 1) size=(888, 88) position=(0, -176)
            component UI.Text
              text = "271204"
              fontSize = 64
              alignment = 4
              color = (0.239, 0.667, 0.384, 1)
              raycastTarget = false
            component TextMulLanguage
        object "failObj" active=false
          rect anchorMin=(0.5, 1) anchorMax=(0.5, 1) pivot=(0.5, 1) size=(920, 270) position=(0, -568)
          object "sad"
            rect anchorMin=(0.5, 1) anchorMax=(0.5, 1) pivot=(0.5, 1) size=(170, 170) position=(0, 0)
            component UI.Image
              color = (1, 1, 1, 1)
              sprite = @"UI/look/icon_groupbuy_170"
              raycastTarget = false
          object "noDealText"
            rect anchorMin=(0.5, 1) anchorMax=(0.5, 1) pivot=(0.5, 1) size=(888, 88) position=(0, -176)
            component UI.Text
              text = "271205"
              fontSize = 64
              alignment = 4
              color = (0.878, 0.282, 0.302, 1)
              raycastTarget = false
            component TextMulLanguage
      object "btnDialog"
        rect anchorMin=(0.5, 0) anchorMax=(0.5, 0) pivot=(0.5, 0) size=(480, 120) position=(0, 16)
        component UI.Image
          color = (1, 1, 1, 1)
          sprite = @"UI/look/button_primary_480x120"
        component UI.Button
        object "Text"
          rect anchorMin=(0, 0) anchorMax=(1, 1) pivot=(0.5, 0.5) size=(-16, -16) position=(0, 0)
          component UI.Text
            text = "271201"
            fontSize = 48
            alignment = 4
            color = (1, 1, 1, 1)
            raycastTarget = false
          component TextMulLanguage
      object "btnSuccess" active=false
        rect anchorMin=(0.5, 0) anchorMax=(0.5, 0) pivot=(0.5, 0) size=(480, 120) position=(0, 16)
        component UI.Image
          color = (1, 1, 1, 1)
          sprite = @"UI/look/button_primary_480x120"
        component UI.Button
        object "Text"
          rect anchorMin=(0, 0) anchorMax=(1, 1) pivot=(0.5, 0.5) size=(-16, -16) position=(0, 0)
          component UI.Text
            text = "271202"
            fontSize = 48
            alignment = 4
            color = (1, 1, 1, 1)
            raycastTarget = false
          component TextMulLanguage
      object "btnFail" active=false
        rect anchorMin=(0.5, 0) anchorMax=(0.5, 0) pivot=(0.5, 0) size=(480, 120) position=(0, 16)
        component UI.Image
          color = (1, 1, 1, 1)
          sprite = @"UI/look/button_primary_480x120"
        component UI.Button
        object "Text"
          rect anchorMin=(0, 0) anchorMax=(1, 1) pivot=(0.5, 0.5) size=(-16, -16) position=(0, 0)
          component UI.Text
            text = "271203"
            fontSize = 48
            alignment = 4
            color = (1, 1, 1, 1)
            raycastTarget = false
          component TextMulLanguage
      object "maskForClickObj" active=false
        rect anchorMin=(0, 0) anchorMax=(1, 1) pivot=(0.5, 0.5) size=(0, 0) position=(0, 0)
        component UI.Image
          color = (0, 0, 0, 0)
  object "btnBack"
    rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(88, 88) position=(444, 654)
    component UI.Image
      color = (1, 1, 1, 1)
      sprite = @"UI/look/icon_close_88"
    component UI.Button
    component Veltrix.UI.FrameCloseButton
  object "Templates" active=false
    rect anchorMin=(0, 0) anchorMax=(1, 1) pivot=(0.5, 0.5) size=(0, 0) position=(0, 0)
    object "diaL"
      rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(904, 132) position=(0, 0)
      component BargainDiaItem
        txt = &diaL_txt
      object "bubble"
        rect anchorMin=(0, 0.5) anchorMax=(0, 0.5) pivot=(0, 0.5) size=(724, 120) position=(0, 0)
        component UI.Image
          color = (1, 1, 1, 1)
          sprite = @"UI/look/row_724x120"
          raycastTarget = false
        object "txt" id=diaL_txt
          rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(692, 104) position=(0, 0)
          component UI.Text
            text = ""
            fontSize = 28
            alignment = 3
            color = (0.169, 0.169, 0.169, 1)
            raycastTarget = false
    object "diaR"
      rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(904, 132) position=(0, 0)
      component BargainDiaItem
        txt = &diaR_txt
      object "bubble"
        rect anchorMin=(1, 0.5) anchorMax=(1, 0.5) pivot=(1, 0.5) size=(724, 120) position=(0, 0)
        component UI.Image
          color = (1, 1, 1, 1)
          sprite = @"UI/look/chip_724x120"
          raycastTarget = false
        object "txt" id=diaR_txt
          rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(692, 104) position=(0, 0)
          component UI.Text
            text = ""
            fontSize = 28
            alignment = 5
            color = (0.169, 0.169, 0.169, 1)
            raycastTarget = false
