# The view SettingPanelUIQ
# Written by uigen (tools/uigen); edit the generator, not this file.
object "SettingPanel"
  rect anchorMin=(0, 0) anchorMax=(1, 1) pivot=(0.5, 0.5) size=(0, 0) position=(0, 0)
  component UI.Image
    color = (0, 0, 0, 0.55)
  component SettingPanelUIQ
  object "Panel"
    rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(832, 752) position=(0, 0)
    component UI.UiAnimation
      kind = 1
      duration = 0.25
    object "FrameTop"
      rect anchorMin=(0.5, 1) anchorMax=(0.5, 1) pivot=(0.5, 1) size=(832, 64) position=(0, 0)
      component UI.Image
        color = (1, 1, 1, 1)
        sprite = @"UI/look/popup_top_832x64"
    object "FrameMiddle"
      rect anchorMin=(0, 0) anchorMax=(1, 1) pivot=(0.5, 0.5) size=(0, -128) position=(0, 0)
      component UI.Image
        color = (1, 1, 1, 1)
        sprite = @"UI/look/popup_middle_832x8"
    object "FrameBottom"
      rect anchorMin=(0.5, 0) anchorMax=(0.5, 0) pivot=(0.5, 0) size=(832, 64) position=(0, 0)
      component UI.Image
        color = (1, 1, 1, 1)
        sprite = @"UI/look/popup_bottom_832x64"
    object "TitleBar"
      rect anchorMin=(0.5, 1) anchorMax=(0.5, 1) pivot=(0.5, 1) size=(800, 112) position=(0, -16)
      component UI.Image
        color = (1, 1, 1, 1)
        sprite = @"UI/look/titlebar_800x112"
        raycastTarget = false
      object "Title"
        rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(560, 112) position=(0, 0)
        component UI.Text
          text = "270001"
          fontSize = 48
          alignment = 4
          color = (1, 1, 1, 1)
          raycastTarget = false
        component TextMulLanguage
    object "Body"
      rect anchorMin=(0, 0) anchorMax=(1, 1) pivot=(0.5, 0.5) size=(-80, -192) position=(0, -56)
      object "musicLabel"
        rect anchorMin=(0, 1) anchorMax=(0, 1) pivot=(0, 1) size=(420, 120) position=(24, -24)
        component UI.Text
          text = "271601"
          fontSize = 48
          alignment = 3
          color = (0.169, 0.169, 0.169, 1)
          raycastTarget = false
        component TextMulLanguage
      object "btnMusic"
        rect anchorMin=(1, 1) anchorMax=(1, 1) pivot=(1, 0.5) size=(200, 96) position=(-24, -84)
        component UI.Image
          color = (1, 1, 1, 1)
          sprite = @"UI/look/track_200x96"
        component UI.Button
        object "objMusic"
          rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(200, 96) position=(0, 0)
          component SettingBtnShow
            imgOn = &switch_objMusic_on
            imgOff = &switch_objMusic_off
            imgDotmove = &switch_objMusic_knob
            posOn = &switch_objMusic_pos_on
            posOff = &switch_objMusic_pos_off
          object "imgOn" id=switch_objMusic_on
            rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(200, 96) position=(0, 0)
            component UI.Image
              color = (1, 1, 1, 1)
              sprite = @"UI/look/button_primary_200x96"
              raycastTarget = false
          object "imgOff" id=switch_objMusic_off active=false
            rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(200, 96) position=(0, 0)
            component UI.Image
              color = (1, 1, 1, 1)
              sprite = @"UI/look/button_disabled_200x96"
              raycastTarget = false
          object "posOn" id=switch_objMusic_pos_on
            rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(0, 0) position=(52, 0)
          object "posOff" id=switch_objMusic_pos_off
            rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(0, 0) position=(-52, 0)
          object "imgDotmove" id=switch_objMusic_knob
            rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(80, 80) position=(52, 0)
            component UI.Image
              color = (1, 1, 1, 1)
              sprite = @"UI/look/chip_80x80"
              raycastTarget = false
      object "soundLabel"
        rect anchorMin=(0, 1) anchorMax=(0, 1) pivot=(0, 1) size=(420, 120) position=(24, -160)
        component UI.Text
          text = "271602"
          fontSize = 48
          alignment = 3
          color = (0.169, 0.169, 0.169, 1)
          raycastTarget = false
        component TextMulLanguage
      object "btnSound"
        rect anchorMin=(1, 1) anchorMax=(1, 1) pivot=(1, 0.5) size=(200, 96) position=(-24, -220)
        component UI.Image
          color = (1, 1, 1, 1)
          sprite = @"UI/look/track_200x96"
        component UI.Button
        object "objSound"
          rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(200, 96) position=(0, 0)
          component SettingBtnShow
            imgOn = &switch_objSound_on
            imgOff = &switch_objSound_off
            imgDotmove = &switch_objSound_knob
            posOn = &switch_objSound_pos_on
            posOff = &switch_objSound_pos_off
          object "imgOn" id=switch_objSound_on
            rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(200, 96) position=(0, 0)
            component UI.Image
              color = (1, 1, 1, 1)
              sprite = @"UI/look/button_primary_200x96"
              raycastTarget = false
          object "imgOff" id=switch_objSound_off active=false
            rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(200, 96) position=(0, 0)
            component UI.Image
              color = (1, 1, 1, 1)
              sprite = @"UI/look/button_disabled_200x96"
              raycastTarget = false
          object "posOn" id=switch_objSound_pos_on
            rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(0, 0) position=(52, 0)
          object "posOff" id=switch_objSound_pos_off
            rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(0, 0) position=(-52, 0)
          object "imgDotmove" id=switch_objSound_knob
            rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(80, 80) position=(52, 0)
            component UI.Image
              color = (1, 1, 1, 1)
              sprite = @"UI/look/chip_80x80"
              raycastTarget = false
      object "btnQQ"
        rect anchorMin=(0, 1) anchorMax=(0, 1) pivot=(0, 1) size=(340, 120) position=(24, -312)
        component UI.Image
          color = (1, 1, 1, 1)
          sprite = @"UI/look/button_primary_340x120"
        component UI.Button
        object "Text"
          rect anchorMin=(0, 0) anchorMax=(1, 1) pivot=(0.5, 0.5) size=(-16, -16) position=(0, 0)
          component UI.Text
            text = "271603"
            fontSize = 48
            alignment = 4
            color = (1, 1, 1, 1)
            raycastTarget = false
          component TextMulLanguage
      object "copyFrame"
        rect anchorMin=(0, 1) anchorMax=(0, 1) pivot=(0, 1) size=(340, 120) position=(388, -312)
        component UI.Image
          color = (1, 1, 1, 1)
          sprite = @"UI/look/chip_340x120"
          raycastTarget = false
        object "btnCopy"
          rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(324, 104) position=(0, 0)
          component UI.Text
            text = "271604"
            fontSize = 36
            alignment = 4
            color = (0.169, 0.169, 0.169, 1)
            raycastTarget = true
          component TextMulLanguage
          component UI.Button
          component CpoyButtonWord
      object "txtLV"
        rect anchorMin=(0.5, 0) anchorMax=(0.5, 0) pivot=(0.5, 0) size=(704, 48) position=(0, 12)
        component UI.Text
          text = ""
          fontSize = 28
          alignment = 4
          color = (0.169, 0.169, 0.169, 1)
          raycastTarget = false
  object "btnBack"
    rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(88, 88) position=(344, 304)
    component UI.Image
      color = (1, 1, 1, 1)
      sprite = @"UI/look/icon_close_88"
    component UI.Button
    component Veltrix.UI.FrameCloseButton
