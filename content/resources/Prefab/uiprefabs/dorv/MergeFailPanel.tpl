# The view MergeFailPanelUIQ
# Written by uigen (tools/uigen); edit the generator, not this file.
object "MergeFailPanel"
  rect anchorMin=(0, 0) anchorMax=(1, 1) pivot=(0.5, 0.5) size=(0, 0) position=(0, 0)
  component UI.Image
    color = (0, 0, 0, 0.55)
  component MergeFailPanelUIQ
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
          text = "270107"
          fontSize = 48
          alignment = 4
          color = (1, 1, 1, 1)
          raycastTarget = false
        component TextMulLanguage
    object "Body"
      rect anchorMin=(0, 0) anchorMax=(1, 1) pivot=(0.5, 0.5) size=(-80, -192) position=(0, -56)
      object "note"
        rect anchorMin=(0.5, 1) anchorMax=(0.5, 1) pivot=(0.5, 1) size=(920, 56) position=(0, -8)
        component UI.Text
          text = "271307"
          fontSize = 36
          alignment = 4
          color = (0.169, 0.169, 0.169, 1)
          raycastTarget = false
        component TextMulLanguage
      object "cards"
        rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(920, 400) position=(0, 10)
        component UI.HorizontalLayoutGroup
          spacing = 20
          childAlignment = 4
        object "card1" id=failCard1 active=false
          rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(168, 400) position=(-376, 0)
          component MergeFailCarditem
            cols = [(0.604, 0.647, 0.694, 1), (0.239, 0.667, 0.384, 1), (0.235, 0.549, 0.906, 1), (0.541, 0.361, 0.961, 1), (0.949, 0.718, 0.0196, 1), (0.878, 0.282, 0.302, 1)]
            partObj = &failCard1Part
            coinObj = &failCard1Coin
            itemId = 1
            txtCoin = &failCard1Amount
            imgBg = &failCard1Bg
            txtPingzhi = &failCard1Quality
            imgIcon = &failCard1Icon
            imgSkillObj = &failCard1Saved
            imgBreakObj = &failCard1Broken
            txtTest = &failCard1Des
            scaleDuration = 0.3
          object "imgBg" id=failCard1Bg
            rect anchorMin=(0, 0) anchorMax=(1, 1) pivot=(0.5, 0.5) size=(0, 0) position=(0, 0)
            component UI.Image
              color = (0.604, 0.647, 0.694, 1)
              raycastTarget = false
          object "partObj" id=failCard1Part
            rect anchorMin=(0, 0) anchorMax=(1, 1) pivot=(0.5, 0.5) size=(0, 0) position=(0, 0)
            object "imgIcon" id=failCard1Icon
              rect anchorMin=(0.5, 1) anchorMax=(0.5, 1) pivot=(0.5, 1) size=(140, 140) position=(0, -16)
              component UI.Image
                color = (1, 1, 1, 1)
                raycastTarget = false
                preserveAspect = true
            object "txtPingzhi" id=failCard1Quality
              rect anchorMin=(0.5, 1) anchorMax=(0.5, 1) pivot=(0.5, 1) size=(156, 40) position=(0, -164)
              component UI.Text
                text = ""
                fontSize = 28
                alignment = 4
                color = (1, 1, 1, 1)
                raycastTarget = false
            object "txtTest" id=failCard1Des
              rect anchorMin=(0.5, 1) anchorMax=(0.5, 1) pivot=(0.5, 1) size=(152, 110) position=(0, -208)
              component UI.Text
                text = ""
                fontSize = 20
                alignment = 1
                color = (1, 1, 1, 1)
                raycastTarget = false
            object "imgSkillObj" id=failCard1Saved active=false
              rect anchorMin=(0.5, 0) anchorMax=(0.5, 0) pivot=(0.5, 0) size=(152, 48) position=(0, 16)
              component UI.Image
                color = (1, 1, 1, 1)
                sprite = @"UI/look/badge_152x48"
                raycastTarget = false
              object "Text"
                rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(144, 44) position=(0, 0)
                component UI.Text
                  text = "271308"
                  fontSize = 28
                  alignment = 4
                  color = (1, 1, 1, 1)
                  raycastTarget = false
                component TextMulLanguage
            object "imgBreakObj" id=failCard1Broken
              rect anchorMin=(0.5, 0) anchorMax=(0.5, 0) pivot=(0.5, 0) size=(152, 48) position=(0, 16)
              component UI.Image
                color = (1, 1, 1, 1)
                sprite = @"UI/look/button_disabled_152x48"
                raycastTarget = false
              object "Text"
                rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(144, 44) position=(0, 0)
                component UI.Text
                  text = "271309"
                  fontSize = 28
                  alignment = 4
                  color = (1, 1, 1, 1)
                  raycastTarget = false
                component TextMulLanguage
          object "coinObj" id=failCard1Coin active=false
            rect anchorMin=(0, 0) anchorMax=(1, 1) pivot=(0.5, 0.5) size=(0, 0) position=(0, 0)
            object "icon"
              rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(120, 120) position=(0, 50)
              component UI.Image
                color = (1, 1, 1, 1)
                sprite = @"UI/look/icon_coin_120"
                raycastTarget = false
            object "txtCoin" id=failCard1Amount
              rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(156, 56) position=(0, -60)
              component UI.Text
                text = ""
                fontSize = 36
                alignment = 4
                color = (1, 1, 1, 1)
                raycastTarget = false
        object "card2" id=failCard2 active=false
          rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(168, 400) position=(-188, 0)
          component MergeFailCarditem
            cols = [(0.604, 0.647, 0.694, 1), (0.239, 0.667, 0.384, 1), (0.235, 0.549, 0.906, 1), (0.541, 0.361, 0.961, 1), (0.949, 0.718, 0.0196, 1), (0.878, 0.282, 0.302, 1)]
            partObj = &failCard2Part
            coinObj = &failCard2Coin
            itemId = 2
            txtCoin = &failCard2Amount
            imgBg = &failCard2Bg
            txtPingzhi = &failCard2Quality
            imgIcon = &failCard2Icon
            imgSkillObj = &failCard2Saved
            imgBreakObj = &failCard2Broken
            txtTest = &failCard2Des
            scaleDuration = 0.3
          object "imgBg" id=failCard2Bg
            rect anchorMin=(0, 0) anchorMax=(1, 1) pivot=(0.5, 0.5) size=(0, 0) position=(0, 0)
            component UI.Image
              color = (0.604, 0.647, 0.694, 1)
              raycastTarget = false
          object "partObj" id=failCard2Part
            rect anchorMin=(0, 0) anchorMax=(1, 1) pivot=(0.5, 0.5) size=(0, 0) position=(0, 0)
            object "imgIcon" id=failCard2Icon
              rect anchorMin=(0.5, 1) anchorMax=(0.5, 1) pivot=(0.5, 1) size=(140, 140) position=(0, -16)
              component UI.Image
                color = (1, 1, 1, 1)
                raycastTarget = false
                preserveAspect = true
            object "txtPingzhi" id=failCard2Quality
              rect anchorMin=(0.5, 1) anchorMax=(0.5, 1) pivot=(0.5, 1) size=(156, 40) position=(0, -164)
              component UI.Text
                text = ""
                fontSize = 28
                alignment = 4
                color = (1, 1, 1, 1)
                raycastTarget = false
            object "txtTest" id=failCard2Des
              rect anchorMin=(0.5, 1) anchorMax=(0.5, 1) pivot=(0.5, 1) size=(152, 110) position=(0, -208)
              component UI.Text
                text = ""
                fontSize = 20
                alignment = 1
                color = (1, 1, 1, 1)
                raycastTarget = false
            object "imgSkillObj" id=failCard2Saved active=false
              rect anchorMin=(0.5, 0) anchorMax=(0.5, 0) pivot=(0.5, 0) size=(152, 48) position=(0, 16)
              component UI.Image
                color = (1, 1, 1, 1)
                sprite = @"UI/look/badge_152x48"
                raycastTarget = false
              object "Text"
                rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(144, 44) position=(0, 0)
                component UI.Text
                  text = "271308"
                  fontSize = 28
                  alignment = 4
                  color = (1, 1, 1, 1)
                  raycastTarget = false
                component TextMulLanguage
            object "imgBreakObj" id=failCard2Broken
              rect anchorMin=(0.5, 0) anchorMax=(0.5, 0) pivot=(0.5, 0) size=(152, 48) position=(0, 16)
              component UI.Image
                color = (1, 1, 1, 1)
                sprite = @"UI/look/button_disabled_152x48"
                raycastTarget = false
              object "Text"
                rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(144, 44) position=(0, 0)
                component UI.Text
                  text = "271309"
                  fontSize = 28
                  alignment = 4
                  color = (1, 1, 1, 1)
                  raycastTarget = false
                component TextMulLanguage
          object "coinObj" id=failCard2Coin active=false
            rect anchorMin=(0, 0) anchorMax=(1, 1) pivot=(0.5, 0.5) size=(0, 0) position=(0, 0)
            object "icon"
              rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(120, 120) position=(0, 50)
              component UI.Image
                color = (1, 1, 1, 1)
                sprite = @"UI/look/icon_coin_120"
                raycastTarget = false
            object "txtCoin" id=failCard2Amount
              rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(156, 56) position=(0, -60)
              component UI.Text
                text = ""
                fontSize = 36
                alignment = 4
                color = (1, 1, 1, 1)
                raycastTarget = false
        object "card3" id=failCard3 active=false
          rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(168, 400) position=(0, 0)
          component MergeFailCarditem
            cols = [(0.604, 0.647, 0.694, 1), (0.239, 0.667, 0.384, 1), (0.235, 0.549, 0.906, 1), (0.541, 0.361, 0.961, 1), (0.949, 0.718, 0.0196, 1), (0.878, 0.282, 0.302, 1)]
            partObj = &failCard3Part
            coinObj = &failCard3Coin
            itemId = 3
            txtCoin = &failCard3Amount
            imgBg = &failCard3Bg
            txtPingzhi = &failCard3Quality
            imgIcon = &failCard3Icon
            imgSkillObj = &failCard3Saved
            imgBreakObj = &failCard3Broken
            txtTest = &failCard3Des
            scaleDuration = 0.3
          object "imgBg" id=failCard3Bg
            rect anchorMin=(0, 0) anchorMax=(1, 1) pivot=(0.5, 0.5) size=(0, 0) position=(0, 0)
            component UI.Image
              color = (0.604, 0.647, 0.694, 1)
              raycastTarget = false
          object "partObj" id=failCard3Part
            rect anchorMin=(0, 0) anchorMax=(1, 1) pivot=(0.5, 0.5) size=(0, 0) position=(0, 0)
            object "imgIcon" id=failCard3Icon
              rect anchorMin=(0.5, 1) anchorMax=(0.5, 1) pivot=(0.5, 1) size=(140, 140) position=(0, -16)
              component UI.Image
                color = (1, 1, 1, 1)
                raycastTarget = false
                preserveAspect = true
            object "txtPingzhi" id=failCard3Quality
              rect anchorMin=(0.5, 1) anchorMax=(0.5, 1) pivot=(0.5, 1) size=(156, 40) position=(0, -164)
              component UI.Text
                text = ""
                fontSize = 28
                alignment = 4
                color = (1, 1, 1, 1)
                raycastTarget = false
            object "txtTest" id=failCard3Des
              rect anchorMin=(0.5, 1) anchorMax=(0.5, 1) pivot=(0.5, 1) size=(152, 110) position=(0, -208)
              component UI.Text
                text = ""
                fontSize = 20
                alignment = 1
                color = (1, 1, 1, 1)
                raycastTarget = false
            object "imgSkillObj" id=failCard3Saved active=false
              rect anchorMin=(0.5, 0) anchorMax=(0.5, 0) pivot=(0.5, 0) size=(152, 48) position=(0, 16)
              component UI.Image
                color = (1, 1, 1, 1)
                sprite = @"UI/look/badge_152x48"
                raycastTarget = false
              object "Text"
                rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(144, 44) position=(0, 0)
                component UI.Text
                  text = "271308"
                  fontSize = 28
                  alignment = 4
                  color = (1, 1, 1, 1)
                  raycastTarget = false
                component TextMulLanguage
            object "imgBreakObj" id=failCard3Broken
              rect anchorMin=(0.5, 0) anchorMax=(0.5, 0) pivot=(0.5, 0) size=(152, 48) position=(0, 16)
              component UI.Image
                color = (1, 1, 1, 1)
                sprite = @"UI/look/button_disabled_152x48"
                raycastTarget = false
              object "Text"
                rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(144, 44) position=(0, 0)
                component UI.Text
                  text = "271309"
                  fontSize = 28
                  alignment = 4
                  color = (1, 1, 1, 1)
                  raycastTarget = false
                component TextMulLanguage
          object "coinObj" id=failCard3Coin active=false
            rect anchorMin=(0, 0) anchorMax=(1, 1) pivot=(0.5, 0.5) size=(0, 0) position=(0, 0)
            object "icon"
              rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(120, 120) position=(0, 50)
              component UI.Image
                color = (1, 1, 1, 1)
                sprite = @"UI/look/icon_coin_120"
                raycastTarget = false
            object "txtCoin" id=failCard3Amount
              rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(156, 56) position=(0, -60)
              component UI.Text
                text = ""
                fontSize = 36
                alignment = 4
                color = (1, 1, 1, 1)
                raycastTarget = false
        object "card4" id=failCard4 active=false
          rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(168, 400) position=(188, 0)
          component MergeFailCarditem
            cols = [(0.604, 0.647, 0.694, 1), (0.239, 0.667, 0.384, 1), (0.235, 0.549, 0.906, 1), (0.541, 0.361, 0.961, 1), (0.949, 0.718, 0.0196, 1), (0.878, 0.282, 0.302, 1)]
            partObj = &failCard4Part
            coinObj = &failCard4Coin
            itemId = 4
            txtCoin = &failCard4Amount
            imgBg = &failCard4Bg
            txtPingzhi = &failCard4Quality
            imgIcon = &failCard4Icon
            imgSkillObj = &failCard4Saved
            imgBreakObj = &failCard4Broken
            txtTest = &failCard4Des
            scaleDuration = 0.3
          object "imgBg" id=failCard4Bg
            rect anchorMin=(0, 0) anchorMax=(1, 1) pivot=(0.5, 0.5) size=(0, 0) position=(0, 0)
            component UI.Image
              color = (0.604, 0.647, 0.694, 1)
              raycastTarget = false
          object "partObj" id=failCard4Part
            rect anchorMin=(0, 0) anchorMax=(1, 1) pivot=(0.5, 0.5) size=(0, 0) position=(0, 0)
            object "imgIcon" id=failCard4Icon
              rect anchorMin=(0.5, 1) anchorMax=(0.5, 1) pivot=(0.5, 1) size=(140, 140) position=(0, -16)
              component UI.Image
                color = (1, 1, 1, 1)
                raycastTarget = false
                preserveAspect = true
            object "txtPingzhi" id=failCard4Quality
              rect anchorMin=(0.5, 1) anchorMax=(0.5, 1) pivot=(0.5, 1) size=(156, 40) position=(0, -164)
              component UI.Text
                text = ""
                fontSize = 28
                alignment = 4
                color = (1, 1, 1, 1)
                raycastTarget = false
            object "txtTest" id=failCard4Des
              rect anchorMin=(0.5, 1) anchorMax=(0.5, 1) pivot=(0.5, 1) size=(152, 110) position=(0, -208)
              component UI.Text
                text = ""
                fontSize = 20
                alignment = 1
                color = (1, 1, 1, 1)
                raycastTarget = false
            object "imgSkillObj" id=failCard4Saved active=false
              rect anchorMin=(0.5, 0) anchorMax=(0.5, 0) pivot=(0.5, 0) size=(152, 48) position=(0, 16)
              component UI.Image
                color = (1, 1, 1, 1)
                sprite = @"UI/look/badge_152x48"
                raycastTarget = false
              object "Text"
                rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(144, 44) position=(0, 0)
                component UI.Text
                  text = "271308"
                  fontSize = 28
                  alignment = 4
                  color = (1, 1, 1, 1)
                  raycastTarget = false
                component TextMulLanguage
            object "imgBreakObj" id=failCard4Broken
              rect anchorMin=(0.5, 0) anchorMax=(0.5, 0) pivot=(0.5, 0) size=(152, 48) position=(0, 16)
              component UI.Image
                color = (1, 1, 1, 1)
                sprite = @"UI/look/button_disabled_152x48"
                raycastTarget = false
              object "Text"
                rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(144, 44) position=(0, 0)
                component UI.Text
                  text = "271309"
                  fontSize = 28
                  alignment = 4
                  color = (1, 1, 1, 1)
                  raycastTarget = false
                component TextMulLanguage
          object "coinObj" id=failCard4Coin active=false
            rect anchorMin=(0, 0) anchorMax=(1, 1) pivot=(0.5, 0.5) size=(0, 0) position=(0, 0)
            object "icon"
              rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(120, 120) position=(0, 50)
              component UI.Image
                color = (1, 1, 1, 1)
                sprite = @"UI/look/icon_coin_120"
                raycastTarget = false
            object "txtCoin" id=failCard4Amount
              rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(156, 56) position=(0, -60)
              component UI.Text
                text = ""
                fontSize = 36
                alignment = 4
                color = (1, 1, 1, 1)
                raycastTarget = false
        object "card5" id=failCard5 active=false
          rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(168, 400) position=(376, 0)
          component MergeFailCarditem
            cols = [(0.604, 0.647, 0.694, 1), (0.239, 0.667, 0.384, 1), (0.235, 0.549, 0.906, 1), (0.541, 0.361, 0.961, 1), (0.949, 0.718, 0.0196, 1), (0.878, 0.282, 0.302, 1)]
            partObj = &failCard5Part
            coinObj = &failCard5Coin
            itemId = 5
            txtCoin = &failCard5Amount
            imgBg = &failCard5Bg
            txtPingzhi = &failCard5Quality
            imgIcon = &failCard5Icon
            imgSkillObj = &failCard5Saved
            imgBreakObj = &failCard5Broken
            txtTest = &failCard5Des
            scaleDuration = 0.3
          object "imgBg" id=failCard5Bg
            rect anchorMin=(0, 0) anchorMax=(1, 1) pivot=(0.5, 0.5) size=(0, 0) position=(0, 0)
            component UI.Image
              color = (0.604, 0.647, 0.694, 1)
              raycastTarget = false
          object "partObj" id=failCard5Part
            rect anchorMin=(0, 0) anchorMax=(1, 1) pivot=(0.5, 0.5) size=(0, 0) position=(0, 0)
            object "imgIcon" id=failCard5Icon
              rect anchorMin=(0.5, 1) anchorMax=(0.5, 1) pivot=(0.5, 1) size=(140, 140) position=(0, -16)
              component UI.Image
                color = (1, 1, 1, 1)
                raycastTarget = false
                preserveAspect = true
            object "txtPingzhi" id=failCard5Quality
              rect anchorMin=(0.5, 1) anchorMax=(0.5, 1) pivot=(0.5, 1) size=(156, 40) position=(0, -164)
              component UI.Text
                text = ""
                fontSize = 28
                alignment = 4
                color = (1, 1, 1, 1)
                raycastTarget = false
            object "txtTest" id=failCard5Des
              rect anchorMin=(0.5, 1) anchorMax=(0.5, 1) pivot=(0.5, 1) size=(152, 110) position=(0, -208)
              component UI.Text
                text = ""
                fontSize = 20
                alignment = 1
                color = (1, 1, 1, 1)
                raycastTarget = false
            object "imgSkillObj" id=failCard5Saved active=false
              rect anchorMin=(0.5, 0) anchorMax=(0.5, 0) pivot=(0.5, 0) size=(152, 48) position=(0, 16)
              component UI.Image
                color = (1, 1, 1, 1)
                sprite = @"UI/look/badge_152x48"
                raycastTarget = false
              object "Text"
                rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(144, 44) position=(0, 0)
                component UI.Text
                  text = "271308"
                  fontSize = 28
                  alignment = 4
                  color = (1, 1, 1, 1)
                  raycastTarget = false
                component TextMulLanguage
            object "imgBreakObj" id=failCard5Broken
              rect anchorMin=(0.5, 0) anchorMax=(0.5, 0) pivot=(0.5, 0) size=(152, 48) position=(0, 16)
              component UI.Image
                color = (1, 1, 1, 1)
                sprite = @"UI/look/button_disabled_152x48"
                raycastTarget = false
              object "Text"
                rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(144, 44) position=(0, 0)
                component UI.Text
                  text = "271309"
                  fontSize = 28
                  alignment = 4
                  color = (1, 1, 1, 1)
                  raycastTarget = false
                component TextMulLanguage
          object "coinObj" id=failCard5Coin active=false
            rect anchorMin=(0, 0) anchorMax=(1, 1) pivot=(0.5, 0.5) size=(0, 0) position=(0, 0)
            object "icon"
              rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(120, 120) position=(0, 50)
              component UI.Image
                color = (1, 1, 1, 1)
                sprite = @"UI/look/icon_coin_120"
                raycastTarget = false
            object "txtCoin" id=failCard5Amount
              rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(156, 56) position=(0, -60)
              component UI.Text
                text = ""
                fontSize = 36
                alignment = 4
                color = (1, 1, 1, 1)
                raycastTarget = false
  object "btnEnter"
    rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0) size=(480, 120) position=(0, -410)
    component UI.Image
      color = (1, 1, 1, 1)
      sprite = @"UI/look/button_primary_480x120"
    component UI.Button
    object "Text"
      rect anchorMin=(0, 0) anchorMax=(1, 1) pivot=(0.5, 0.5) size=(-16, -16) position=(0, 0)
      component UI.Text
        text = "271306"
        fontSize = 48
        alignment = 4
        color = (1, 1, 1, 1)
        raycastTarget = false
      component TextMulLanguage
