# The view GarageUI
# Written by uigen (tools/uigen); edit the generator, not this file.
object "GarageUI"
  rect anchorMin=(0, 0) anchorMax=(1, 1) pivot=(0.5, 0.5) size=(0, 0) position=(0, 0)
  component UI.Image
    color = (0, 0, 0, 0.55)
  component GarageUI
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
          text = "270005"
          fontSize = 48
          alignment = 4
          color = (1, 1, 1, 1)
          raycastTarget = false
        component TextMulLanguage
    object "Body" id=garage_body
      rect anchorMin=(0, 0) anchorMax=(1, 1) pivot=(0.5, 0.5) size=(-80, -192) position=(0, -56)
      component UI.ToggleGroup
      object "capacityLabel"
        rect anchorMin=(0, 1) anchorMax=(0, 1) pivot=(0, 1) size=(208, 56) position=(0, 0)
        component UI.Text
          text = "271101"
          fontSize = 36
          alignment = 3
          color = (0.169, 0.169, 0.169, 1)
          raycastTarget = false
        component TextMulLanguage
      object "capacityBar"
        rect anchorMin=(0, 1) anchorMax=(0, 1) pivot=(0, 1) size=(520, 40) position=(216, -8)
        component UI.Image
          color = (1, 1, 1, 1)
          sprite = @"UI/look/track_520x40"
          raycastTarget = false
        object "capacitySlider"
          rect anchorMin=(0, 0) anchorMax=(1, 1) pivot=(0.5, 0.5) size=(-8, -8) position=(0, 0)
          component UI.Image
            color = (0.239, 0.667, 0.384, 1)
            type = 3
            fillMethod = 0
            raycastTarget = false
      object "capacityText"
        rect anchorMin=(0, 1) anchorMax=(0, 1) pivot=(0, 1) size=(200, 56) position=(752, 0)
        component UI.Text
          text = ""
          fontSize = 48
          alignment = 5
          color = (0.169, 0.169, 0.169, 1)
          raycastTarget = false
      object "carMaxCountTip" active=false
        rect anchorMin=(0, 1) anchorMax=(0, 1) pivot=(0, 1) size=(952, 48) position=(0, -68)
        component UI.Text
          text = "270014"
          fontSize = 36
          alignment = 3
          color = (0.878, 0.282, 0.302, 1)
          raycastTarget = false
        component TextMulLanguage
      object "toggleScore"
        rect anchorMin=(0, 1) anchorMax=(0, 1) pivot=(0, 1) size=(300, 88) position=(0, -128)
        component UI.Image
          color = (1, 1, 1, 1)
          sprite = @"UI/look/chip_300x88"
        component UI.Toggle
          graphic = &garage_toggleScore_mark
          group = &garage_body
          isOn = true
        object "Checkmark" id=garage_toggleScore_mark
          rect anchorMin=(0.5, 0) anchorMax=(0.5, 0) pivot=(0.5, 0) size=(252, 10) position=(0, 6)
          component UI.Image
            color = (1, 1, 1, 1)
            sprite = @"UI/look/badge_252x10"
            raycastTarget = false
        object "Label"
          rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(276, 72) position=(0, 4)
          component UI.Text
            text = "271104"
            fontSize = 36
            alignment = 4
            color = (0.169, 0.169, 0.169, 1)
            raycastTarget = false
          component TextMulLanguage
      object "toggleCar"
        rect anchorMin=(0, 1) anchorMax=(0, 1) pivot=(0, 1) size=(300, 88) position=(316, -128)
        component UI.Image
          color = (1, 1, 1, 1)
          sprite = @"UI/look/chip_300x88"
        component UI.Toggle
          graphic = &garage_toggleCar_mark
          group = &garage_body
          isOn = false
        object "Checkmark" id=garage_toggleCar_mark
          rect anchorMin=(0.5, 0) anchorMax=(0.5, 0) pivot=(0.5, 0) size=(252, 10) position=(0, 6)
          component UI.Image
            color = (1, 1, 1, 1)
            sprite = @"UI/look/badge_252x10"
            raycastTarget = false
        object "Label"
          rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(276, 72) position=(0, 4)
          component UI.Text
            text = "271105"
            fontSize = 36
            alignment = 4
            color = (0.169, 0.169, 0.169, 1)
            raycastTarget = false
          component TextMulLanguage
      object "parentTransform"
        rect anchorMin=(0, 1) anchorMax=(0, 1) pivot=(0, 1) size=(952, 934) position=(0, -232)
        component UI.Image
          color = (0.106, 0.122, 0.153, 0.06)
        component UI.ScrollRect
          content = &garage_content
          viewport = &garage_viewport
          horizontal = false
          vertical = true
        object "Viewport" id=garage_viewport
          rect anchorMin=(0, 0) anchorMax=(1, 1) pivot=(0.5, 0.5) size=(-16, -16) position=(0, 0)
          component UI.RectMask2D
          object "Content" id=garage_content
            rect anchorMin=(0, 1) anchorMax=(1, 1) pivot=(0.5, 1) size=(0, 0) position=(0, 0)
            component UI.VerticalLayoutGroup
              padding = {"left": 4, "right": 4, "top": 4, "bottom": 4}
              spacing = 12
              childControlWidth = true
              childForceExpandWidth = true
            component UI.ContentSizeFitter
              verticalFit = 2
      object "kuojianButton"
        rect anchorMin=(0, 1) anchorMax=(0, 1) pivot=(0, 1) size=(460, 150) position=(0, -1190)
        component UI.Image
          color = (1, 1, 1, 1)
          sprite = @"UI/look/button_primary_460x150"
        component UI.Button
        object "Text"
          rect anchorMin=(0, 0.5) anchorMax=(1, 1) pivot=(0.5, 0.5) size=(-16, -8) position=(0, -4)
          component UI.Text
            text = "271102"
            fontSize = 48
            alignment = 4
            color = (1, 1, 1, 1)
            raycastTarget = false
          component TextMulLanguage
        object "coin"
          rect anchorMin=(0.5, 0) anchorMax=(0.5, 0) pivot=(0.5, 0) size=(44, 44) position=(-100, 12)
          component UI.Image
            color = (1, 1, 1, 1)
            sprite = @"UI/look/icon_coin_44"
            raycastTarget = false
        object "levelUpMoney"
          rect anchorMin=(0.5, 0) anchorMax=(0.5, 0) pivot=(0, 0) size=(260, 56) position=(-70, 6)
          component UI.Text
            text = ""
            fontSize = 36
            alignment = 3
            color = (1, 1, 1, 1)
            raycastTarget = false
      object "maxImage" active=false
        rect anchorMin=(0, 1) anchorMax=(0, 1) pivot=(0, 1) size=(460, 150) position=(0, -1190)
        component UI.Image
          color = (1, 1, 1, 1)
          sprite = @"UI/look/badge_460x150"
          raycastTarget = false
        object "Text"
          rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(436, 134) position=(0, 0)
          component UI.Text
            text = "270908"
            fontSize = 64
            alignment = 4
            color = (1, 1, 1, 1)
            raycastTarget = false
          component TextMulLanguage
      object "AllGarageButton"
        rect anchorMin=(0, 1) anchorMax=(0, 1) pivot=(0, 1) size=(460, 150) position=(492, -1190)
        component UI.Image
          color = (1, 1, 1, 1)
          sprite = @"UI/look/button_primary_460x150"
        component UI.Button
        object "Text"
          rect anchorMin=(0, 0) anchorMax=(1, 1) pivot=(0.5, 0.5) size=(-16, -16) position=(0, 0)
          component UI.Text
            text = "271103"
            fontSize = 48
            alignment = 4
            color = (1, 1, 1, 1)
            raycastTarget = false
          component TextMulLanguage
  object "closeButton"
    rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(88, 88) position=(444, 654)
    component UI.Image
      color = (1, 1, 1, 1)
      sprite = @"UI/look/icon_close_88"
    component UI.Button
    component Veltrix.UI.FrameCloseButton
  object "Templates" active=false
    rect anchorMin=(0, 0) anchorMax=(1, 1) pivot=(0.5, 0.5) size=(0, 0) position=(0, 0)
    object "GarageItemUI"
      rect anchorMin=(0.5, 1) anchorMax=(0.5, 1) pivot=(0.5, 1) size=(936, 160) position=(0, 0)
      component UI.Image
        color = (1, 1, 1, 1)
        sprite = @"UI/look/row_936x160"
      component UI.Button
      component GarageItemUI
        scoreText = &garage_score
        isPerfectImage = &garage_perfect
        carImage = &garage_car
        bgList = [&garage_bg1, &garage_bg2, &garage_bg3, &garage_bg4, &garage_bg5]
      object "bg1" id=garage_bg1
        rect anchorMin=(0, 0) anchorMax=(1, 1) pivot=(0.5, 0.5) size=(-12, -12) position=(0, 0)
        component UI.Image
          color = (0.604, 0.647, 0.694, 0.22)
          raycastTarget = false
      object "bg2" id=garage_bg2 active=false
        rect anchorMin=(0, 0) anchorMax=(1, 1) pivot=(0.5, 0.5) size=(-12, -12) position=(0, 0)
        component UI.Image
          color = (0.239, 0.667, 0.384, 0.22)
          raycastTarget = false
      object "bg3" id=garage_bg3 active=false
        rect anchorMin=(0, 0) anchorMax=(1, 1) pivot=(0.5, 0.5) size=(-12, -12) position=(0, 0)
        component UI.Image
          color = (0.235, 0.549, 0.906, 0.22)
          raycastTarget = false
      object "bg4" id=garage_bg4 active=false
        rect anchorMin=(0, 0) anchorMax=(1, 1) pivot=(0.5, 0.5) size=(-12, -12) position=(0, 0)
        component UI.Image
          color = (0.541, 0.361, 0.961, 0.22)
          raycastTarget = false
      object "bg5" id=garage_bg5 active=false
        rect anchorMin=(0, 0) anchorMax=(1, 1) pivot=(0.5, 0.5) size=(-12, -12) position=(0, 0)
        component UI.Image
          color = (0.949, 0.718, 0.0196, 0.22)
          raycastTarget = false
      object "carFrame"
        rect anchorMin=(0, 1) anchorMax=(0, 1) pivot=(0, 1) size=(220, 136) position=(16, -12)
        component UI.Image
          color = (1, 1, 1, 1)
          sprite = @"UI/look/neutral_220x136"
          raycastTarget = false
      object "carImage" id=garage_car
        rect anchorMin=(0, 1) anchorMax=(0, 1) pivot=(0, 1) size=(204, 128) position=(24, -16)
        component UI.Image
          color = (1, 1, 1, 1)
          raycastTarget = false
          preserveAspect = true
      object "scoreLabel"
        rect anchorMin=(0, 1) anchorMax=(0, 1) pivot=(0, 1) size=(400, 44) position=(264, -28)
        component UI.Text
          text = "271107"
          fontSize = 28
          alignment = 3
          color = (0.169, 0.169, 0.169, 1)
          raycastTarget = false
        component TextMulLanguage
      object "scoreText" id=garage_score
        rect anchorMin=(0, 1) anchorMax=(0, 1) pivot=(0, 1) size=(400, 64) position=(264, -72)
        component UI.Text
          text = ""
          fontSize = 48
          alignment = 3
          color = (0.169, 0.169, 0.169, 1)
          raycastTarget = false
      object "isPerfectImage" id=garage_perfect active=false
        rect anchorMin=(0, 1) anchorMax=(0, 1) pivot=(0, 1) size=(72, 72) position=(840, -44)
        component UI.Image
          color = (1, 1, 1, 1)
          sprite = @"UI/look/icon_star_72"
          raycastTarget = false
