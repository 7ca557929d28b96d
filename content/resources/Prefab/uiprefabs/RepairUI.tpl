# The view RepairUI
# Written by uigen (tools/uigen); edit the generator, not this file.
object "RepairUI"
  rect anchorMin=(0, 0) anchorMax=(1, 1) pivot=(0.5, 0.5) size=(0, 0) position=(0, 0)
  component UI.Image
    color = (0, 0, 0, 0.55)
  component RepairUI
  object "Panel"
    rect anchorMin=(0.5, 0) anchorMax=(0.5, 0) pivot=(0.5, 0) size=(1032, 1192) position=(0, 24)
    component UI.UiAnimation
      kind = 4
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
      object "selectFrame"
        rect anchorMin=(0, 1) anchorMax=(0, 1) pivot=(0, 1) size=(160, 160) position=(0, 0)
        component UI.Image
          color = (1, 1, 1, 1)
          sprite = @"UI/look/chip_160x160"
          raycastTarget = false
      object "selectImage"
        rect anchorMin=(0, 1) anchorMax=(0, 1) pivot=(0, 1) size=(136, 136) position=(12, -12)
        component UI.Image
          color = (1, 1, 1, 1)
          raycastTarget = false
          preserveAspect = true
        object "processBar"
          rect anchorMin=(0.5, 0) anchorMax=(0.5, 0) pivot=(0.5, 1) size=(136, 10) position=(0, -6)
          component UI.Image
            color = (0.239, 0.667, 0.384, 1)
            type = 3
            fillMethod = 0
            raycastTarget = false
      object "titleText"
        rect anchorMin=(0, 1) anchorMax=(0, 1) pivot=(0, 1) size=(560, 60) position=(184, 0)
        component UI.Text
          text = ""
          fontSize = 48
          alignment = 3
          color = (0.169, 0.169, 0.169, 1)
          raycastTarget = false
      object "detailedIntroductionText"
        rect anchorMin=(0, 1) anchorMax=(0, 1) pivot=(0, 1) size=(768, 100) position=(184, -64)
        component UI.Text
          text = ""
          fontSize = 28
          alignment = 0
          color = (0.169, 0.169, 0.169, 1)
          raycastTarget = false
      object "tipButton"
        rect anchorMin=(0, 1) anchorMax=(0, 1) pivot=(0, 1) size=(88, 88) position=(864, 0)
        component UI.Image
          color = (1, 1, 1, 1)
          sprite = @"UI/look/button_primary_88x88"
          raycastTarget = true
        component TipButton
          TipView = &repair_tipview
          repairAdditionIcons = [&repair_tip0, &repair_tip1, &repair_tip2, &repair_tip3, &repair_tip4, &repair_tip5]
          MoneyText = &repair_tipmoney
        object "Text"
          rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(88, 88) position=(0, 2)
          component UI.Text
            text = "?"
            fontSize = 36
            alignment = 4
            color = (1, 1, 1, 1)
            raycastTarget = false
        object "TipView" id=repair_tipview
          rect anchorMin=(1, 1) anchorMax=(1, 1) pivot=(1, 0) size=(560, 300) position=(0, -96)
          component UI.Image
            color = (1, 1, 1, 1)
            sprite = @"UI/look/popup_560x300"
            raycastTarget = false
          object "note"
            rect anchorMin=(0, 1) anchorMax=(0, 1) pivot=(0, 1) size=(512, 96) position=(24, -20)
            component UI.Text
              text = "270909"
              fontSize = 28
              alignment = 0
              color = (0.169, 0.169, 0.169, 1)
              raycastTarget = false
            component TextMulLanguage
          object "MoneyText" id=repair_tipmoney
            rect anchorMin=(0, 1) anchorMax=(0, 1) pivot=(0, 1) size=(512, 44) position=(24, -120)
            component UI.Text
              text = ""
              fontSize = 36
              alignment = 3
              color = (0.169, 0.169, 0.169, 1)
              raycastTarget = false
          object "tip0" id=repair_tip0
            rect anchorMin=(0, 1) anchorMax=(0, 1) pivot=(0, 1) size=(164, 48) position=(24, -176)
            component UI.Text
              text = "270901"
              fontSize = 28
              alignment = 3
              color = (0.169, 0.169, 0.169, 1)
              raycastTarget = false
            component TextMulLanguage
          object "tip1" id=repair_tip1
            rect anchorMin=(0, 1) anchorMax=(0, 1) pivot=(0, 1) size=(164, 48) position=(196, -176)
            component UI.Text
              text = "270902"
              fontSize = 28
              alignment = 3
              color = (0.169, 0.169, 0.169, 1)
              raycastTarget = false
            component TextMulLanguage
          object "tip2" id=repair_tip2
            rect anchorMin=(0, 1) anchorMax=(0, 1) pivot=(0, 1) size=(164, 48) position=(368, -176)
            component UI.Text
              text = "270903"
              fontSize = 28
              alignment = 3
              color = (0.169, 0.169, 0.169, 1)
              raycastTarget = false
            component TextMulLanguage
          object "tip3" id=repair_tip3
            rect anchorMin=(0, 1) anchorMax=(0, 1) pivot=(0, 1) size=(164, 48) position=(24, -232)
            component UI.Text
              text = "270904"
              fontSize = 28
              alignment = 3
              color = (0.169, 0.169, 0.169, 1)
              raycastTarget = false
            component TextMulLanguage
          object "tip4" id=repair_tip4
            rect anchorMin=(0, 1) anchorMax=(0, 1) pivot=(0, 1) size=(164, 48) position=(196, -232)
            component UI.Text
              text = "270905"
              fontSize = 28
              alignment = 3
              color = (0.169, 0.169, 0.169, 1)
              raycastTarget = false
            component TextMulLanguage
          object "tip5" id=repair_tip5
            rect anchorMin=(0, 1) anchorMax=(0, 1) pivot=(0, 1) size=(164, 48) position=(368, -232)
            component UI.Text
              text = "270906"
              fontSize = 28
              alignment = 3
              color = (0.169, 0.169, 0.169, 1)
              raycastTarget = false
            component TextMulLanguage
      object "currentLevelSlider"
        rect anchorMin=(0, 1) anchorMax=(0, 1) pivot=(0, 1) size=(760, 40) position=(0, -188)
        component UI.Image
          color = (1, 1, 1, 1)
          sprite = @"UI/look/track_760x40"
          raycastTarget = false
        component UI.Slider
          fillRect = &repair_currentLevelSlider_fill
          value = 0
          interactable = false
        object "Fill Area"
          rect anchorMin=(0, 0) anchorMax=(1, 1) pivot=(0.5, 0.5) size=(-8, -8) position=(0, 0)
          object "Fill" id=repair_currentLevelSlider_fill
            rect anchorMin=(0, 0) anchorMax=(1, 1) pivot=(0.5, 0.5) size=(0, 0) position=(0, 0)
            component UI.Image
              color = (0.239, 0.667, 0.384, 1)
              raycastTarget = false
        object "sliderEF" active=false
          rect anchorMin=(0, 0) anchorMax=(1, 1) pivot=(0.5, 0.5) size=(12, 12) position=(0, 0)
          component UI.Image
            color = (1, 1, 1, 0.6)
            raycastTarget = false
      object "currentRepairLevelText"
        rect anchorMin=(0, 1) anchorMax=(0, 1) pivot=(0, 1) size=(176, 60) position=(776, -178)
        component UI.Text
          text = ""
          fontSize = 36
          alignment = 5
          color = (0.169, 0.169, 0.169, 1)
          raycastTarget = false
      object "additions"
        rect anchorMin=(0, 1) anchorMax=(0, 1) pivot=(0, 1) size=(952, 112) position=(0, -252)
        object "addition1"
          rect anchorMin=(0, 1) anchorMax=(0, 1) pivot=(0, 1) size=(148, 112) position=(0, 0)
          component UI.Image
            color = (1, 1, 1, 1)
            sprite = @"UI/look/chip_148x112"
            raycastTarget = false
          component RepairAdditionIcon
            ID = 0
            currentValueText = &repair_box0
          object "caption"
            rect anchorMin=(0, 1) anchorMax=(0, 1) pivot=(0, 1) size=(132, 40) position=(8, -8)
            component UI.Text
              text = "270901"
              fontSize = 28
              alignment = 4
              color = (0.169, 0.169, 0.169, 1)
              raycastTarget = false
            component TextMulLanguage
          object "currentValueText" id=repair_box0
            rect anchorMin=(0, 1) anchorMax=(0, 1) pivot=(0, 1) size=(132, 52) position=(8, -52)
            component UI.Text
              text = ""
              fontSize = 36
              alignment = 4
              color = (0.239, 0.667, 0.384, 1)
              raycastTarget = false
        object "addition2"
          rect anchorMin=(0, 1) anchorMax=(0, 1) pivot=(0, 1) size=(148, 112) position=(160.8, 0)
          component UI.Image
            color = (1, 1, 1, 1)
            sprite = @"UI/look/chip_148x112"
            raycastTarget = false
          component RepairAdditionIcon
            ID = 1
            currentValueText = &repair_box1
          object "caption"
            rect anchorMin=(0, 1) anchorMax=(0, 1) pivot=(0, 1) size=(132, 40) position=(8, -8)
            component UI.Text
              text = "270902"
              fontSize = 28
              alignment = 4
              color = (0.169, 0.169, 0.169, 1)
              raycastTarget = false
            component TextMulLanguage
          object "currentValueText" id=repair_box1
            rect anchorMin=(0, 1) anchorMax=(0, 1) pivot=(0, 1) size=(132, 52) position=(8, -52)
            component UI.Text
              text = ""
              fontSize = 36
              alignment = 4
              color = (0.239, 0.667, 0.384, 1)
              raycastTarget = false
        object "addition3"
          rect anchorMin=(0, 1) anchorMax=(0, 1) pivot=(0, 1) size=(148, 112) position=(321.6, 0)
          component UI.Image
            color = (1, 1, 1, 1)
            sprite = @"UI/look/chip_148x112"
            raycastTarget = false
          component RepairAdditionIcon
            ID = 2
            currentValueText = &repair_box2
          object "caption"
            rect anchorMin=(0, 1) anchorMax=(0, 1) pivot=(0, 1) size=(132, 40) position=(8, -8)
            component UI.Text
              text = "270903"
              fontSize = 28
              alignment = 4
              color = (0.169, 0.169, 0.169, 1)
              raycastTarget = false
            component TextMulLanguage
          object "currentValueText" id=repair_box2
            rect anchorMin=(0, 1) anchorMax=(0, 1) pivot=(0, 1) size=(132, 52) position=(8, -52)
            component UI.Text
              text = ""
              fontSize = 36
              alignment = 4
              color = (0.239, 0.667, 0.384, 1)
              raycastTarget = false
        object "addition4"
          rect anchorMin=(0, 1) anchorMax=(0, 1) pivot=(0, 1) size=(148, 112) position=(482.4, 0)
          component UI.Image
            color = (1, 1, 1, 1)
            sprite = @"UI/look/chip_148x112"
            raycastTarget = false
          component RepairAdditionIcon
            ID = 3
            currentValueText = &repair_box3
          object "caption"
            rect anchorMin=(0, 1) anchorMax=(0, 1) pivot=(0, 1) size=(132, 40) position=(8, -8)
            component UI.Text
              text = "270904"
              fontSize = 28
              alignment = 4
              color = (0.169, 0.169, 0.169, 1)
              raycastTarget = false
            component TextMulLanguage
          object "currentValueText" id=repair_box3
            rect anchorMin=(0, 1) anchorMax=(0, 1) pivot=(0, 1) size=(132, 52) position=(8, -52)
            component UI.Text
              text = ""
              fontSize = 36
              alignment = 4
              color = (0.239, 0.667, 0.384, 1)
              raycastTarget = false
        object "addition5"
          rect anchorMin=(0, 1) anchorMax=(0, 1) pivot=(0, 1) size=(148, 112) position=(643.2, 0)
          component UI.Image
            color = (1, 1, 1, 1)
            sprite = @"UI/look/chip_148x112"
            raycastTarget = false
          component RepairAdditionIcon
            ID = 4
            currentValueText = &repair_box4
          object "caption"
            rect anchorMin=(0, 1) anchorMax=(0, 1) pivot=(0, 1) size=(132, 40) position=(8, -8)
            component UI.Text
              text = "270905"
              fontSize = 28
              alignment = 4
              color = (0.169, 0.169, 0.169, 1)
              raycastTarget = false
            component TextMulLanguage
          object "currentValueText" id=repair_box4
            rect anchorMin=(0, 1) anchorMax=(0, 1) pivot=(0, 1) size=(132, 52) position=(8, -52)
            component UI.Text
              text = ""
              fontSize = 36
              alignment = 4
              color = (0.239, 0.667, 0.384, 1)
              raycastTarget = false
        object "addition6"
          rect anchorMin=(0, 1) anchorMax=(0, 1) pivot=(0, 1) size=(148, 112) position=(804, 0)
          component UI.Image
            color = (1, 1, 1, 1)
            sprite = @"UI/look/chip_148x112"
            raycastTarget = false
          component RepairAdditionIcon
            ID = 5
            currentValueText = &repair_box5
          object "caption"
            rect anchorMin=(0, 1) anchorMax=(0, 1) pivot=(0, 1) size=(132, 40) position=(8, -8)
            component UI.Text
              text = "270906"
              fontSize = 28
              alignment = 4
              color = (0.169, 0.169, 0.169, 1)
              raycastTarget = false
            component TextMulLanguage
          object "currentValueText" id=repair_box5
            rect anchorMin=(0, 1) anchorMax=(0, 1) pivot=(0, 1) size=(132, 52) position=(8, -52)
            component UI.Text
              text = ""
              fontSize = 36
              alignment = 4
              color = (0.239, 0.667, 0.384, 1)
              raycastTarget = false
      object "repairItemParent"
        rect anchorMin=(0, 1) anchorMax=(0, 1) pivot=(0, 1) size=(952, 228) position=(0, -380)
        component UI.Image
          color = (1, 1, 1, 1)
          sprite = @"UI/look/track_952x228"
        component UI.ScrollRect
          content = &repair_content
          viewport = &repair_viewport
          horizontal = true
          vertical = false
        object "Viewport" id=repair_viewport
          rect anchorMin=(0, 0) anchorMax=(1, 1) pivot=(0.5, 0.5) size=(-16, -16) position=(0, 0)
          component UI.RectMask2D
          object "Content" id=repair_content
            rect anchorMin=(0, 0) anchorMax=(0, 1) pivot=(0, 0.5) size=(0, 0) position=(0, 0)
            component UI.HorizontalLayoutGroup
              spacing = 12
              childAlignment = 3
            component UI.ContentSizeFitter
              horizontalFit = 2
      object "icons"
        rect anchorMin=(0, 1) anchorMax=(0, 1) pivot=(0, 1) size=(568, 64) position=(0, -624)
        object "icon1"
          rect anchorMin=(0, 1) anchorMax=(0, 1) pivot=(0, 1) size=(64, 64) position=(0, 0)
          component UI.Image
            color = (1, 1, 1, 1)
            sprite = @"RepairUI/item_2_1"
            raycastTarget = false
          component RepairIcon
            ID = 1
        object "icon2"
          rect anchorMin=(0, 1) anchorMax=(0, 1) pivot=(0, 1) size=(64, 64) position=(72, 0)
          component UI.Image
            color = (1, 1, 1, 1)
            sprite = @"RepairUI/item_2_2"
            raycastTarget = false
          component RepairIcon
            ID = 2
        object "icon3"
          rect anchorMin=(0, 1) anchorMax=(0, 1) pivot=(0, 1) size=(64, 64) position=(144, 0)
          component UI.Image
            color = (1, 1, 1, 1)
            sprite = @"RepairUI/item_2_3"
            raycastTarget = false
          component RepairIcon
            ID = 3
        object "icon4"
          rect anchorMin=(0, 1) anchorMax=(0, 1) pivot=(0, 1) size=(64, 64) position=(216, 0)
          component UI.Image
            color = (1, 1, 1, 1)
            sprite = @"RepairUI/item_2_4"
            raycastTarget = false
          component RepairIcon
            ID = 4
        object "icon5"
          rect anchorMin=(0, 1) anchorMax=(0, 1) pivot=(0, 1) size=(64, 64) position=(288, 0)
          component UI.Image
            color = (1, 1, 1, 1)
            sprite = @"RepairUI/item_3_5"
            raycastTarget = false
          component RepairIcon
            ID = 5
        object "icon6"
          rect anchorMin=(0, 1) anchorMax=(0, 1) pivot=(0, 1) size=(64, 64) position=(360, 0)
          component UI.Image
            color = (1, 1, 1, 1)
            sprite = @"RepairUI/item_4_6"
            raycastTarget = false
          component RepairIcon
            ID = 6
        object "icon7"
          rect anchorMin=(0, 1) anchorMax=(0, 1) pivot=(0, 1) size=(64, 64) position=(432, 0)
          component UI.Image
            color = (1, 1, 1, 1)
            sprite = @"RepairUI/item_5_7"
            raycastTarget = false
          component RepairIcon
            ID = 7
        object "icon8"
          rect anchorMin=(0, 1) anchorMax=(0, 1) pivot=(0, 1) size=(64, 64) position=(504, 0)
          component UI.Image
            color = (1, 1, 1, 1)
            sprite = @"RepairUI/item_1_30"
            raycastTarget = false
          component RepairIcon
            ID = 8
      object "earningsLabel"
        rect anchorMin=(0, 1) anchorMax=(0, 1) pivot=(0, 1) size=(368, 36) position=(584, -616)
        component UI.Text
          text = "270910"
          fontSize = 28
          alignment = 5
          color = (0.169, 0.169, 0.169, 1)
          raycastTarget = false
        component TextMulLanguage
      object "earningsCoin"
        rect anchorMin=(0, 1) anchorMax=(0, 1) pivot=(0, 1) size=(40, 40) position=(584, -656)
        component UI.Image
          color = (1, 1, 1, 1)
          sprite = @"UI/look/icon_coin_40"
          raycastTarget = false
      object "allMoneyProfitText"
        rect anchorMin=(0, 1) anchorMax=(0, 1) pivot=(0, 1) size=(320, 48) position=(632, -648)
        component UI.Text
          text = ""
          fontSize = 36
          alignment = 5
          color = (0.169, 0.169, 0.169, 1)
          raycastTarget = false
      object "completionLabel"
        rect anchorMin=(0, 1) anchorMax=(0, 1) pivot=(0, 1) size=(300, 40) position=(0, -712)
        component UI.Text
          text = "270907"
          fontSize = 28
          alignment = 3
          color = (0.169, 0.169, 0.169, 1)
          raycastTarget = false
        component TextMulLanguage
      object "allLevelSlider"
        rect anchorMin=(0, 1) anchorMax=(0, 1) pivot=(0, 1) size=(760, 32) position=(0, -756)
        component UI.Image
          color = (1, 1, 1, 1)
          sprite = @"UI/look/track_760x32"
          raycastTarget = false
        component UI.Slider
          fillRect = &repair_allLevelSlider_fill
          value = 0
          interactable = false
        object "Fill Area"
          rect anchorMin=(0, 0) anchorMax=(1, 1) pivot=(0.5, 0.5) size=(-8, -8) position=(0, 0)
          object "Fill" id=repair_allLevelSlider_fill
            rect anchorMin=(0, 0) anchorMax=(1, 1) pivot=(0.5, 0.5) size=(0, 0) position=(0, 0)
            component UI.Image
              color = (0.949, 0.718, 0.0196, 1)
              raycastTarget = false
      object "allLevelPercentText"
        rect anchorMin=(0, 1) anchorMax=(0, 1) pivot=(0, 1) size=(176, 56) position=(776, -744)
        component UI.Text
          text = ""
          fontSize = 36
          alignment = 5
          color = (0.169, 0.169, 0.169, 1)
          raycastTarget = false
      object "maxLevelObj" active=false
        rect anchorMin=(0.5, 0) anchorMax=(0.5, 0) pivot=(0.5, 0) size=(320, 120) position=(0, 20)
        component UI.Image
          color = (1, 1, 1, 1)
          sprite = @"UI/look/badge_320x120"
          raycastTarget = false
        object "Text"
          rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(300, 110) position=(0, 0)
          component UI.Text
            text = "270908"
            fontSize = 64
            alignment = 4
            color = (1, 1, 1, 1)
            raycastTarget = false
          component TextMulLanguage
  object "hideButton"
    rect anchorMin=(0.5, 0) anchorMax=(0.5, 0) pivot=(0.5, 0.5) size=(88, 88) position=(444, 1144)
    component UI.Image
      color = (1, 1, 1, 1)
      sprite = @"UI/look/icon_close_88"
    component UI.Button
    component Veltrix.UI.FrameCloseButton
  object "levelUpButton"
    rect anchorMin=(0.5, 0) anchorMax=(0.5, 0) pivot=(0.5, 0) size=(520, 150) position=(0, 72)
    component UI.Image
      color = (1, 1, 1, 1)
      sprite = @"UI/look/button_primary_520x150"
    component MyButton
    component UI.UiButtonAnimation
    component UI.CanvasGroup
    component UI.UiAnimation
      kind = 4
      duration = 0.25
    object "levelUpButtonText"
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
    object "costMoneyText"
      rect anchorMin=(0.5, 0) anchorMax=(0.5, 0) pivot=(0, 0) size=(300, 56) position=(-80, 8)
      component UI.Text
        text = ""
        fontSize = 36
        alignment = 3
        color = (1, 1, 1, 1)
        raycastTarget = false
    object "btnEffectObj"
      rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(520, 150) position=(0, 0)
  object "Templates" active=false
    rect anchorMin=(0, 0) anchorMax=(1, 1) pivot=(0.5, 0.5) size=(0, 0) position=(0, 0)
    object "RepairItemUI" id=tile
      rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(150, 196) position=(0, 0)
      component UI.Image
        color = (1, 1, 1, 1)
        sprite = @"UI/look/neutral_150x196"
      component UI.Button
      component RepairItemUI
        icon = &tile_icon
        backGround = &tile
        button = &tile
        doNotHave = &tile_buy
        canLevelUp = &tile_up
        canNotLevelUp = &tile_noup
        currentLevelText = &tile_level
        topRightIcon = &tile_related
        doNotHaveDoNotLevelUp = &tile_lock
      object "iconFrame"
        rect anchorMin=(0.5, 1) anchorMax=(0.5, 1) pivot=(0.5, 1) size=(120, 120) position=(0, -12)
        component UI.Image
          color = (1, 1, 1, 1)
          sprite = @"UI/look/chip_120x120"
          raycastTarget = false
      object "icon" id=tile_icon
        rect anchorMin=(0.5, 1) anchorMax=(0.5, 1) pivot=(0.5, 1) size=(108, 108) position=(0, -18)
        component UI.Image
          color = (1, 1, 1, 1)
          raycastTarget = false
          preserveAspect = true
      object "levelBadge"
        rect anchorMin=(0.5, 0) anchorMax=(0.5, 0) pivot=(0.5, 0) size=(96, 44) position=(0, 12)
        component UI.Image
          color = (1, 1, 1, 1)
          sprite = @"UI/look/badge_96x44"
          raycastTarget = false
        object "currentLevelText" id=tile_level
          rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(84, 44) position=(0, 0)
          component UI.Text
            text = ""
            fontSize = 28
            alignment = 4
            color = (1, 1, 1, 1)
            raycastTarget = false
      object "canLevelUp" id=tile_up
        rect anchorMin=(0, 1) anchorMax=(0, 1) pivot=(0.5, 0.5) size=(40, 40) position=(22, -22)
        component UI.Image
          color = (1, 1, 1, 1)
          sprite = @"UI/look/badge_40x40"
          raycastTarget = false
        object "Text"
          rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(40, 40) position=(0, 2)
          component UI.Text
            text = "+"
            fontSize = 36
            alignment = 4
            color = (1, 1, 1, 1)
            raycastTarget = false
      object "canNotLevelUp" id=tile_noup active=false
        rect anchorMin=(0, 1) anchorMax=(0, 1) pivot=(0.5, 0.5) size=(40, 40) position=(22, -22)
        component UI.Image
          color = (1, 1, 1, 1)
          sprite = @"UI/look/button_disabled_40x40"
          raycastTarget = false
        object "Text"
          rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(40, 40) position=(0, 2)
          component UI.Text
            text = "+"
            fontSize = 36
            alignment = 4
            color = (1, 1, 1, 1)
            raycastTarget = false
      object "doNotHave" id=tile_buy active=false
        rect anchorMin=(0, 1) anchorMax=(0, 1) pivot=(0.5, 0.5) size=(40, 40) position=(22, -22)
        component UI.Image
          color = (1, 1, 1, 1)
          sprite = @"UI/look/badge_40x40"
          raycastTarget = false
        object "Text"
          rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(40, 40) position=(0, 2)
          component UI.Text
            text = "+"
            fontSize = 36
            alignment = 4
            color = (1, 1, 1, 1)
            raycastTarget = false
      object "doNotHaveDoNotLevelUp" id=tile_lock active=false
        rect anchorMin=(0, 1) anchorMax=(0, 1) pivot=(0.5, 0.5) size=(40, 40) position=(22, -22)
        component UI.Image
          color = (1, 1, 1, 1)
          sprite = @"UI/look/icon_lock_40"
          raycastTarget = false
      object "topRightIcon" id=tile_related active=false
        rect anchorMin=(1, 1) anchorMax=(1, 1) pivot=(0.5, 0.5) size=(40, 40) position=(-22, -22)
        component UI.Image
          color = (1, 1, 1, 1)
          sprite = @"UI/look/icon_star_40"
          raycastTarget = false
