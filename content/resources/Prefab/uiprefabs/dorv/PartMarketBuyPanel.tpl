# The view PartMarketBuyPanelUIQ
# Written by uigen (tools/uigen); edit the generator, not this file.
object "PartMarketBuyPanel"
  rect anchorMin=(0, 0) anchorMax=(1, 1) pivot=(0.5, 0.5) size=(0, 0) position=(0, 0)
  component UI.Image
    color = (0, 0, 0, 0.55)
  component PartMarketBuyPanelUIQ
  object "Panel"
    rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(932, 1272) position=(0, 0)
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
          text = "270112"
          fontSize = 48
          alignment = 4
          color = (1, 1, 1, 1)
          raycastTarget = false
        component TextMulLanguage
    object "Body"
      rect anchorMin=(0, 0) anchorMax=(1, 1) pivot=(0.5, 0.5) size=(-80, -192) position=(0, -56)
      object "txtName"
        rect anchorMin=(0.5, 1) anchorMax=(0.5, 1) pivot=(0.5, 1) size=(852, 64) position=(0, -8)
        component UI.Text
          text = ""
          fontSize = 48
          alignment = 4
          color = (0.169, 0.169, 0.169, 1)
          raycastTarget = false
      object "panel1"
        rect anchorMin=(0, 0) anchorMax=(1, 1) pivot=(0.5, 0.5) size=(0, 0) position=(0, 0)
        object "imgBoxClose"
          rect anchorMin=(0.5, 1) anchorMax=(0.5, 1) pivot=(0.5, 1) size=(380, 380) position=(0, -96)
          component UI.Image
            color = (1, 1, 1, 1)
            sprite = @"UI/look/neutral_380x380"
            raycastTarget = false
        object "priceChip"
          rect anchorMin=(0.5, 1) anchorMax=(0.5, 1) pivot=(0.5, 1) size=(420, 96) position=(0, -500)
          component UI.Image
            color = (1, 1, 1, 1)
            sprite = @"UI/look/chip_420x96"
            raycastTarget = false
          object "icon"
            rect anchorMin=(0, 0.5) anchorMax=(0, 0.5) pivot=(0, 0.5) size=(64, 64) position=(16, 0)
            component UI.Image
              color = (1, 1, 1, 1)
              sprite = @"UI/look/icon_coin_64"
              raycastTarget = false
          object "txtCost"
            rect anchorMin=(0, 0.5) anchorMax=(0, 0.5) pivot=(0, 0.5) size=(300, 88) position=(96, 0)
            component UI.Text
              text = ""
              fontSize = 64
              alignment = 3
              color = (0.169, 0.169, 0.169, 1)
              raycastTarget = false
        object "skills"
          rect anchorMin=(0.5, 1) anchorMax=(0.5, 1) pivot=(0.5, 1) size=(852, 132) position=(0, -700)
          object "skill1" id=skill1
            rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(400, 132) position=(-212, 0)
            component UI.Image
              color = (1, 1, 1, 1)
              sprite = @"UI/look/row_400x132"
            component UI.Button
            component PartMarketSkillItem
              skillID = 1
              skillOn = &skill1On
              skillOff = &skill1Off
              btn = &skill1
              txtName = &skill1Name
              txtTimer = &skill1Timer
              imgMask = &skill1Mask
            object "txtName" id=skill1Name
              rect anchorMin=(0, 0.5) anchorMax=(0, 0.5) pivot=(0, 0.5) size=(220, 96) position=(24, 0)
              component UI.Text
                text = "271007"
                fontSize = 36
                alignment = 3
                color = (0.169, 0.169, 0.169, 1)
                raycastTarget = false
              component TextMulLanguage
            object "txtTimer" id=skill1Timer active=false
              rect anchorMin=(0, 0.5) anchorMax=(0, 0.5) pivot=(0, 0.5) size=(220, 96) position=(24, 0)
              component UI.Text
                text = ""
                fontSize = 36
                alignment = 3
                color = (0.169, 0.169, 0.169, 1)
                raycastTarget = false
            object "skillOn" id=skill1On
              rect anchorMin=(1, 0.5) anchorMax=(1, 0.5) pivot=(1, 0.5) size=(128, 80) position=(-16, 0)
              component UI.Image
                color = (1, 1, 1, 1)
                sprite = @"UI/look/button_primary_128x80"
                raycastTarget = false
              object "Text"
                rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(112, 72) position=(0, 0)
                component UI.Text
                  text = "271010"
                  fontSize = 36
                  alignment = 4
                  color = (1, 1, 1, 1)
                  raycastTarget = false
                component TextMulLanguage
            object "skillOff" id=skill1Off active=false
              rect anchorMin=(1, 0.5) anchorMax=(1, 0.5) pivot=(1, 0.5) size=(128, 80) position=(-16, 0)
              component UI.Image
                color = (1, 1, 1, 1)
                sprite = @"UI/look/button_disabled_128x80"
                raycastTarget = false
              object "Text"
                rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(112, 72) position=(0, 0)
                component UI.Text
                  text = "271011"
                  fontSize = 36
                  alignment = 4
                  color = (1, 1, 1, 1)
                  raycastTarget = false
                component TextMulLanguage
            object "imgMask" id=skill1Mask
              rect anchorMin=(0, 0) anchorMax=(1, 1) pivot=(0.5, 0.5) size=(0, 0) position=(0, 0)
              component UI.Image
                color = (0.106, 0.122, 0.153, 0.45)
                type = 3
                fillMethod = 0
                fillAmount = 0
                raycastTarget = false
          object "skill2" id=skill2
            rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(400, 132) position=(212, 0)
            component UI.Image
              color = (1, 1, 1, 1)
              sprite = @"UI/look/row_400x132"
            component UI.Button
            component PartMarketSkillItem
              skillID = 2
              skillOn = &skill2On
              skillOff = &skill2Off
              btn = &skill2
              txtName = &skill2Name
              txtTimer = &skill2Timer
              imgMask = &skill2Mask
            object "txtName" id=skill2Name
              rect anchorMin=(0, 0.5) anchorMax=(0, 0.5) pivot=(0, 0.5) size=(220, 96) position=(24, 0)
              component UI.Text
                text = "271008"
                fontSize = 36
                alignment = 3
                color = (0.169, 0.169, 0.169, 1)
                raycastTarget = false
              component TextMulLanguage
            object "txtTimer" id=skill2Timer active=false
              rect anchorMin=(0, 0.5) anchorMax=(0, 0.5) pivot=(0, 0.5) size=(220, 96) position=(24, 0)
              component UI.Text
                text = ""
                fontSize = 36
                alignment = 3
                color = (0.169, 0.169, 0.169, 1)
                raycastTarget = false
            object "skillOn" id=skill2On
              rect anchorMin=(1, 0.5) anchorMax=(1, 0.5) pivot=(1, 0.5) size=(128, 80) position=(-16, 0)
              component UI.Image
                color = (1, 1, 1, 1)
                sprite = @"UI/look/button_primary_128x80"
                raycastTarget = false
              object "Text"
                rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(112, 72) position=(0, 0)
                component UI.Text
                  text = "271010"
                  fontSize = 36
                  alignment = 4
                  color = (1, 1, 1, 1)
                  raycastTarget = false
                component TextMulLanguage
            object "skillOff" id=skill2Off active=false
              rect anchorMin=(1, 0.5) anchorMax=(1, 0.5) pivot=(1, 0.5) size=(128, 80) position=(-16, 0)
              component UI.Image
                color = (1, 1, 1, 1)
                sprite = @"UI/look/button_disabled_128x80"
                raycastTarget = false
              object "Text"
                rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(112, 72) position=(0, 0)
                component UI.Text
                  text = "271011"
                  fontSize = 36
                  alignment = 4
                  color = (1, 1, 1, 1)
                  raycastTarget = false
                component TextMulLanguage
            object "imgMask" id=skill2Mask
              rect anchorMin=(0, 0) anchorMax=(1, 1) pivot=(0.5, 0.5) size=(0, 0) position=(0, 0)
              component UI.Image
                color = (0.106, 0.122, 0.153, 0.45)
                type = 3
                fillMethod = 0
                fillAmount = 0
                raycastTarget = false
      object "panel2" id=drawPage active=false
        rect anchorMin=(0, 0) anchorMax=(1, 1) pivot=(0.5, 0.5) size=(0, 0) position=(0, 0)
        component PartMarketSkillChouKaBox
          obj = &card
          content = &drawPage
          btnBackMaskObj = &backMask
          listDesPos = [&place1, &place2, &place3, &place4]
          effectObj = &boxEffect
        object "imgBoxOpen"
          rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(300, 300) position=(0, 260)
          component UI.Image
            color = (1, 1, 1, 1)
            sprite = @"UI/look/neutral_300x300"
            raycastTarget = false
        object "effectObj" id=boxEffect
          rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(300, 300) position=(0, 260)
          component ChestOpenEffect
            mSkeleton = &boxSkeleton
            mSkeletonData = [@"Effects/宝箱/free/box", @"Effects/宝箱/junior/box", @"Effects/宝箱/middle/box", @"Effects/宝箱/senior/box"]
          object "skeleton" id=boxSkeleton active=false
            rect anchorMin=(0, 0) anchorMax=(1, 1) pivot=(0.5, 0.5) size=(0, 0) position=(0, 0)
            component UI.SkeletonGraphic
              raycastTarget = false
        object "listDesPos1" id=place1
          rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(190, 270) position=(-312, -140)
        object "listDesPos2" id=place2
          rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(190, 270) position=(-104, -140)
        object "listDesPos3" id=place3
          rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(190, 270) position=(104, -140)
        object "listDesPos4" id=place4
          rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(190, 270) position=(312, -140)
        object "chouKaItem" id=card active=false
          rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(190, 270) position=(0, 260)
          component PartMarketSkillChouKaItem
            skillMark1 = &cardMark1
            skillMark2 = &cardMark2
            skillMark3 = &cardMark3
            imgIcon = &cardIcon
            txtDes = &cardName
            bgsList = [&cardBg1, &cardBg2, &cardBg3, &cardBg4, &cardBg5, &cardBg6]
          object "bg1" id=cardBg1
            rect anchorMin=(0, 0) anchorMax=(1, 1) pivot=(0.5, 0.5) size=(0, 0) position=(0, 0)
            component UI.Image
              color = (0.604, 0.647, 0.694, 1)
              sprite = @"UI/look/row_190x270"
              raycastTarget = false
          object "bg2" id=cardBg2 active=false
            rect anchorMin=(0, 0) anchorMax=(1, 1) pivot=(0.5, 0.5) size=(0, 0) position=(0, 0)
            component UI.Image
              color = (0.239, 0.667, 0.384, 1)
              sprite = @"UI/look/row_190x270"
              raycastTarget = false
          object "bg3" id=cardBg3 active=false
            rect anchorMin=(0, 0) anchorMax=(1, 1) pivot=(0.5, 0.5) size=(0, 0) position=(0, 0)
            component UI.Image
              color = (0.235, 0.549, 0.906, 1)
              sprite = @"UI/look/row_190x270"
              raycastTarget = false
          object "bg4" id=cardBg4 active=false
            rect anchorMin=(0, 0) anchorMax=(1, 1) pivot=(0.5, 0.5) size=(0, 0) position=(0, 0)
            component UI.Image
              color = (0.541, 0.361, 0.961, 1)
              sprite = @"UI/look/row_190x270"
              raycastTarget = false
          object "bg5" id=cardBg5 active=false
            rect anchorMin=(0, 0) anchorMax=(1, 1) pivot=(0.5, 0.5) size=(0, 0) position=(0, 0)
            component UI.Image
              color = (0.949, 0.718, 0.0196, 1)
              sprite = @"UI/look/row_190x270"
              raycastTarget = false
          object "bg6" id=cardBg6 active=false
            rect anchorMin=(0, 0) anchorMax=(1, 1) pivot=(0.5, 0.5) size=(0, 0) position=(0, 0)
            component UI.Image
              color = (0.878, 0.282, 0.302, 1)
              sprite = @"UI/look/row_190x270"
              raycastTarget = false
          object "imgIcon" id=cardIcon
            rect anchorMin=(0.5, 1) anchorMax=(0.5, 1) pivot=(0.5, 1) size=(150, 150) position=(0, -28)
            component UI.Image
              color = (1, 1, 1, 1)
              sprite = @"UI/look/neutral_150x150"
              raycastTarget = false
          object "txtDes" id=cardName
            rect anchorMin=(0.5, 0) anchorMax=(0.5, 0) pivot=(0.5, 0) size=(174, 44) position=(0, 12)
            component UI.Text
              text = ""
              fontSize = 28
              alignment = 4
              color = (1, 1, 1, 1)
              raycastTarget = false
          object "skillMark1" id=cardMark1 active=false
            rect anchorMin=(0.5, 1) anchorMax=(0.5, 1) pivot=(0.5, 0.5) size=(182, 48) position=(0, 0)
            component UI.Image
              color = (1, 1, 1, 1)
              sprite = @"UI/look/badge_182x48"
              raycastTarget = false
            object "Text"
              rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(166, 44) position=(0, 0)
              component UI.Text
                text = "271009"
                fontSize = 28
                alignment = 4
                color = (1, 1, 1, 1)
                raycastTarget = false
              component TextMulLanguage
          object "skillMark2" id=cardMark2 active=false
            rect anchorMin=(0.5, 1) anchorMax=(0.5, 1) pivot=(0.5, 0.5) size=(182, 48) position=(0, 0)
            component UI.Image
              color = (1, 1, 1, 1)
              sprite = @"UI/look/badge_182x48"
              raycastTarget = false
            object "Text"
              rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(166, 44) position=(0, 0)
              component UI.Text
                text = "271012"
                fontSize = 28
                alignment = 4
                color = (1, 1, 1, 1)
                raycastTarget = false
              component TextMulLanguage
          object "skillMark3" id=cardMark3 active=false
            rect anchorMin=(0.5, 1) anchorMax=(0.5, 1) pivot=(0.5, 0.5) size=(182, 48) position=(0, 0)
            component UI.Image
              color = (1, 1, 1, 1)
              sprite = @"UI/look/badge_182x48"
              raycastTarget = false
            object "Text"
              rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(166, 44) position=(0, 0)
              component UI.Text
                text = "271007"
                fontSize = 28
                alignment = 4
                color = (1, 1, 1, 1)
                raycastTarget = false
              component TextMulLanguage
  object "btnBack"
    rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(88, 88) position=(394, 564)
    component UI.Image
      color = (1, 1, 1, 1)
      sprite = @"UI/look/icon_close_88"
    component UI.Button
    component Veltrix.UI.FrameCloseButton
  object "btnBuy"
    rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0) size=(480, 120) position=(0, -580)
    component UI.Image
      color = (1, 1, 1, 1)
      sprite = @"UI/look/button_primary_480x120"
    component UI.Button
    object "Text"
      rect anchorMin=(0, 0) anchorMax=(1, 1) pivot=(0.5, 0.5) size=(-16, -16) position=(0, 0)
      component UI.Text
        text = "240031"
        fontSize = 48
        alignment = 4
        color = (1, 1, 1, 1)
        raycastTarget = false
      component TextMulLanguage
  object "btnEnter" active=false
    rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0) size=(480, 120) position=(0, -580)
    component UI.Image
      color = (1, 1, 1, 1)
      sprite = @"UI/look/button_primary_480x120"
    component UI.Button
    object "Text"
      rect anchorMin=(0, 0) anchorMax=(1, 1) pivot=(0.5, 0.5) size=(-16, -16) position=(0, 0)
      component UI.Text
        text = "271006"
        fontSize = 48
        alignment = 4
        color = (1, 1, 1, 1)
        raycastTarget = false
      component TextMulLanguage
  object "btnBackMaskObj" id=backMask active=false
    rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(96, 96) position=(394, 564)
    component UI.Image
      color = (0, 0, 0, 0)
