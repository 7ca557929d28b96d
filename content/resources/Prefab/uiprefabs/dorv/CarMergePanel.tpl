# The view CarMergePanelUIQ
# Written by uigen (tools/uigen); edit the generator, not this file.
object "CarMergePanel"
  rect anchorMin=(0, 0) anchorMax=(1, 1) pivot=(0.5, 0.5) size=(0, 0) position=(0, 0)
  component UI.Image
    color = (0, 0, 0, 0.55)
  component CarMergePanelUIQ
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
          text = "270103"
          fontSize = 48
          alignment = 4
          color = (1, 1, 1, 1)
          raycastTarget = false
        component TextMulLanguage
    object "Body"
      rect anchorMin=(0, 0) anchorMax=(1, 1) pivot=(0.5, 0.5) size=(-80, -192) position=(0, -56)
      object "tabDev" id=tabDev
        rect anchorMin=(0.5, 1) anchorMax=(0.5, 1) pivot=(0.5, 1) size=(300, 88) position=(-160, 0)
        component UI.Image
          color = (1, 1, 1, 1)
          sprite = @"UI/look/row_300x88"
        component UI.Button
        component TabBtn
          btnID = 1
          btn = &tabDev
          on = &tabDevOn
          off = &tabDevOff
          sel = true
        object "on" id=tabDevOn
          rect anchorMin=(0, 0) anchorMax=(1, 1) pivot=(0.5, 1) size=(0, 0) position=(0, 0)
          component UI.Image
            color = (1, 1, 1, 1)
            sprite = @"UI/look/button_primary_300x88"
            raycastTarget = false
          object "Text"
            rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(284, 88) position=(0, 0)
            component UI.Text
              text = "271301"
              fontSize = 36
              alignment = 4
              color = (1, 1, 1, 1)
              raycastTarget = false
            component TextMulLanguage
        object "off" id=tabDevOff active=false
          rect anchorMin=(0, 0) anchorMax=(1, 1) pivot=(0.5, 1) size=(0, 0) position=(0, 0)
          object "Text"
            rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(284, 88) position=(0, 0)
            component UI.Text
              text = "271301"
              fontSize = 36
              alignment = 4
              color = (0.169, 0.169, 0.169, 1)
              raycastTarget = false
            component TextMulLanguage
      object "tabLvUp" id=tabLvUp
        rect anchorMin=(0.5, 1) anchorMax=(0.5, 1) pivot=(0.5, 1) size=(300, 88) position=(160, 0)
        component UI.Image
          color = (1, 1, 1, 1)
          sprite = @"UI/look/row_300x88"
        component UI.Button
        component TabBtn
          btnID = 2
          btn = &tabLvUp
          on = &tabLvUpOn
          off = &tabLvUpOff
          sel = false
        object "on" id=tabLvUpOn active=false
          rect anchorMin=(0, 0) anchorMax=(1, 1) pivot=(0.5, 1) size=(0, 0) position=(0, 0)
          component UI.Image
            color = (1, 1, 1, 1)
            sprite = @"UI/look/button_primary_300x88"
            raycastTarget = false
          object "Text"
            rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(284, 88) position=(0, 0)
            component UI.Text
              text = "271302"
              fontSize = 36
              alignment = 4
              color = (1, 1, 1, 1)
              raycastTarget = false
            component TextMulLanguage
        object "off" id=tabLvUpOff
          rect anchorMin=(0, 0) anchorMax=(1, 1) pivot=(0.5, 1) size=(0, 0) position=(0, 0)
          object "Text"
            rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(284, 88) position=(0, 0)
            component UI.Text
              text = "271302"
              fontSize = 36
              alignment = 4
              color = (0.169, 0.169, 0.169, 1)
              raycastTarget = false
            component TextMulLanguage
  object "btnBack"
    rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(88, 88) position=(444, 684)
    component UI.Image
      color = (1, 1, 1, 1)
      sprite = @"UI/look/icon_close_88"
    component UI.Button
    component Veltrix.UI.FrameCloseButton
  object "DevPanel" id=dev
    rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(952, 1260) position=(0, -130)
    component DevPanel
      btnMerge = &merge
      btnMergeNotClickObj = &mergeNot
      content = &dev
      cardItemObj = &card
      attackPosForMerge = &mergeCentre
      mergeEffectPanel = &mergeEffect
      listCardUse = [&slot1, &slot2, &slot3, &slot4, &slot6]
      allCarUnlockDoneObj = &allDone
      rect = &grid
    object "slot1" id=slot1
      rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(190, 190) position=(-345, 480)
      component UI.Image
        color = (1, 1, 1, 1)
        sprite = @"UI/look/neutral_190x190"
      component UI.Button
      component UseMergeCarditem
        colDefault = (1, 1, 1, 1)
        partType = 1
        imgIcon = &slot1Icon
        imgShadow = &slot1Shadow
        btn = &slot1
      object "imgShadow" id=slot1Shadow active=false
        rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(166, 166) position=(0, 0)
        component UI.Image
          color = (1, 1, 1, 1)
          sprite = @"UI/look/chip_166x166"
          raycastTarget = false
      object "imgIcon" id=slot1Icon
        rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(150, 150) position=(0, 0)
        component UI.Image
          color = (1, 1, 1, 0)
          raycastTarget = false
          preserveAspect = true
      object "kind"
        rect anchorMin=(0.5, 0) anchorMax=(0.5, 0) pivot=(0.5, 1) size=(220, 44) position=(0, -6)
        component UI.Text
          text = "270711"
          fontSize = 28
          alignment = 4
          color = (0.169, 0.169, 0.169, 1)
          raycastTarget = false
        component TextMulLanguage
    object "slot2" id=slot2
      rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(190, 190) position=(-115, 480)
      component UI.Image
        color = (1, 1, 1, 1)
        sprite = @"UI/look/neutral_190x190"
      component UI.Button
      component UseMergeCarditem
        colDefault = (1, 1, 1, 1)
        partType = 2
        imgIcon = &slot2Icon
        imgShadow = &slot2Shadow
        btn = &slot2
      object "imgShadow" id=slot2Shadow active=false
        rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(166, 166) position=(0, 0)
        component UI.Image
          color = (1, 1, 1, 1)
          sprite = @"UI/look/chip_166x166"
          raycastTarget = false
      object "imgIcon" id=slot2Icon
        rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(150, 150) position=(0, 0)
        component UI.Image
          color = (1, 1, 1, 0)
          raycastTarget = false
          preserveAspect = true
      object "kind"
        rect anchorMin=(0.5, 0) anchorMax=(0.5, 0) pivot=(0.5, 1) size=(220, 44) position=(0, -6)
        component UI.Text
          text = "270712"
          fontSize = 28
          alignment = 4
          color = (0.169, 0.169, 0.169, 1)
          raycastTarget = false
        component TextMulLanguage
    object "slot3" id=slot3
      rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(190, 190) position=(115, 480)
      component UI.Image
        color = (1, 1, 1, 1)
        sprite = @"UI/look/neutral_190x190"
      component UI.Button
      component UseMergeCarditem
        colDefault = (1, 1, 1, 1)
        partType = 3
        imgIcon = &slot3Icon
        imgShadow = &slot3Shadow
        btn = &slot3
      object "imgShadow" id=slot3Shadow active=false
        rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(166, 166) position=(0, 0)
        component UI.Image
          color = (1, 1, 1, 1)
          sprite = @"UI/look/chip_166x166"
          raycastTarget = false
      object "imgIcon" id=slot3Icon
        rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(150, 150) position=(0, 0)
        component UI.Image
          color = (1, 1, 1, 0)
          raycastTarget = false
          preserveAspect = true
      object "kind"
        rect anchorMin=(0.5, 0) anchorMax=(0.5, 0) pivot=(0.5, 1) size=(220, 44) position=(0, -6)
        component UI.Text
          text = "270714"
          fontSize = 28
          alignment = 4
          color = (0.169, 0.169, 0.169, 1)
          raycastTarget = false
        component TextMulLanguage
    object "slot4" id=slot4
      rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(190, 190) position=(345, 480)
      component UI.Image
        color = (1, 1, 1, 1)
        sprite = @"UI/look/neutral_190x190"
      component UI.Button
      component UseMergeCarditem
        colDefault = (1, 1, 1, 1)
        partType = 4
        imgIcon = &slot4Icon
        imgShadow = &slot4Shadow
        btn = &slot4
      object "imgShadow" id=slot4Shadow active=false
        rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(166, 166) position=(0, 0)
        component UI.Image
          color = (1, 1, 1, 1)
          sprite = @"UI/look/chip_166x166"
          raycastTarget = false
      object "imgIcon" id=slot4Icon
        rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(150, 150) position=(0, 0)
        component UI.Image
          color = (1, 1, 1, 0)
          raycastTarget = false
          preserveAspect = true
      object "kind"
        rect anchorMin=(0.5, 0) anchorMax=(0.5, 0) pivot=(0.5, 1) size=(220, 44) position=(0, -6)
        component UI.Text
          text = "270713"
          fontSize = 28
          alignment = 4
          color = (0.169, 0.169, 0.169, 1)
          raycastTarget = false
        component TextMulLanguage
    object "slot6" id=slot6
      rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(190, 190) position=(0, 230)
      component UI.Image
        color = (1, 1, 1, 1)
        sprite = @"UI/look/neutral_190x190"
      component UI.Button
      component UseMergeCarditem
        colDefault = (1, 1, 1, 1)
        partType = 6
        imgIcon = &slot6Icon
        imgShadow = &slot6Shadow
        btn = &slot6
      object "imgShadow" id=slot6Shadow active=false
        rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(166, 166) position=(0, 0)
        component UI.Image
          color = (1, 1, 1, 1)
          sprite = @"UI/look/chip_166x166"
          raycastTarget = false
      object "imgIcon" id=slot6Icon
        rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(150, 150) position=(0, 0)
        component UI.Image
          color = (1, 1, 1, 0)
          raycastTarget = false
          preserveAspect = true
      object "kind"
        rect anchorMin=(0.5, 0) anchorMax=(0.5, 0) pivot=(0.5, 1) size=(220, 44) position=(0, -6)
        component UI.Text
          text = "270715"
          fontSize = 28
          alignment = 4
          color = (0.169, 0.169, 0.169, 1)
          raycastTarget = false
        component TextMulLanguage
    object "attackPosForMerge" id=mergeCentre
      rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(16, 16) position=(0, 345)
    object "btnMerge" id=merge active=false
      rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(480, 120) position=(0, -40)
      component UI.Image
        color = (1, 1, 1, 1)
        sprite = @"UI/look/button_primary_480x120"
      component UI.Button
      object "Text"
        rect anchorMin=(0, 0) anchorMax=(1, 1) pivot=(0.5, 0.5) size=(-16, -16) position=(0, 0)
        component UI.Text
          text = "271303"
          fontSize = 48
          alignment = 4
          color = (1, 1, 1, 1)
          raycastTarget = false
        component TextMulLanguage
    object "btnMergeNotClickObj" id=mergeNot
      rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(480, 120) position=(0, -40)
      object "look"
        rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(480, 120) position=(0, 0)
        component UI.Image
          color = (1, 1, 1, 1)
          sprite = @"UI/look/button_disabled_480x120"
          raycastTarget = false
        object "Text"
          rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(464, 120) position=(0, 0)
          component UI.Text
            text = "271303"
            fontSize = 48
            alignment = 4
            color = (1, 1, 1, 1)
            raycastTarget = false
          component TextMulLanguage
      object "hint"
        rect anchorMin=(0.5, 0) anchorMax=(0.5, 0) pivot=(0.5, 1) size=(912, 44) position=(0, -8)
        component UI.Text
          text = "271304"
          fontSize = 28
          alignment = 4
          color = (0.169, 0.169, 0.169, 1)
          raycastTarget = false
        component TextMulLanguage
    object "allCarUnlockDoneObj" id=allDone active=false
      rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(912, 48) position=(0, 40)
      component UI.Text
        text = "271305"
        fontSize = 36
        alignment = 4
        color = (0.878, 0.282, 0.302, 1)
        raycastTarget = false
      component TextMulLanguage
    object "TabBtnMerge1" id=gridTab1
      rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(180, 80) position=(-380, -200)
      component UI.Image
        color = (1, 1, 1, 1)
        sprite = @"UI/look/row_180x80"
      component UI.Button
      component TabBtnMerge
        btnID = 1
        btn = &gridTab1
        on = &gridTab1On
        off = &gridTab1Off
        sel = true
      object "on" id=gridTab1On
        rect anchorMin=(0, 0) anchorMax=(1, 1) pivot=(0.5, 0.5) size=(0, 0) position=(0, 0)
        component UI.Image
          color = (1, 1, 1, 1)
          sprite = @"UI/look/button_primary_180x80"
          raycastTarget = false
        object "Text"
          rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(164, 80) position=(0, 0)
          component UI.Text
            text = "270711"
            fontSize = 36
            alignment = 4
            color = (1, 1, 1, 1)
            raycastTarget = false
          component TextMulLanguage
      object "off" id=gridTab1Off active=false
        rect anchorMin=(0, 0) anchorMax=(1, 1) pivot=(0.5, 0.5) size=(0, 0) position=(0, 0)
        object "Text"
          rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(164, 80) position=(0, 0)
          component UI.Text
            text = "270711"
            fontSize = 36
            alignment = 4
            color = (0.169, 0.169, 0.169, 1)
            raycastTarget = false
          component TextMulLanguage
    object "TabBtnMerge2" id=gridTab2
      rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(180, 80) position=(-190, -200)
      component UI.Image
        color = (1, 1, 1, 1)
        sprite = @"UI/look/row_180x80"
      component UI.Button
      component TabBtnMerge
        btnID = 2
        btn = &gridTab2
        on = &gridTab2On
        off = &gridTab2Off
        sel = false
      object "on" id=gridTab2On active=false
        rect anchorMin=(0, 0) anchorMax=(1, 1) pivot=(0.5, 0.5) size=(0, 0) position=(0, 0)
        component UI.Image
          color = (1, 1, 1, 1)
          sprite = @"UI/look/button_primary_180x80"
          raycastTarget = false
        object "Text"
          rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(164, 80) position=(0, 0)
          component UI.Text
            text = "270712"
            fontSize = 36
            alignment = 4
            color = (1, 1, 1, 1)
            raycastTarget = false
          component TextMulLanguage
      object "off" id=gridTab2Off
        rect anchorMin=(0, 0) anchorMax=(1, 1) pivot=(0.5, 0.5) size=(0, 0) position=(0, 0)
        object "Text"
          rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(164, 80) position=(0, 0)
          component UI.Text
            text = "270712"
            fontSize = 36
            alignment = 4
            color = (0.169, 0.169, 0.169, 1)
            raycastTarget = false
          component TextMulLanguage
    object "TabBtnMerge3" id=gridTab3
      rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(180, 80) position=(0, -200)
      component UI.Image
        color = (1, 1, 1, 1)
        sprite = @"UI/look/row_180x80"
      component UI.Button
      component TabBtnMerge
        btnID = 3
        btn = &gridTab3
        on = &gridTab3On
        off = &gridTab3Off
        sel = false
      object "on" id=gridTab3On active=false
        rect anchorMin=(0, 0) anchorMax=(1, 1) pivot=(0.5, 0.5) size=(0, 0) position=(0, 0)
        component UI.Image
          color = (1, 1, 1, 1)
          sprite = @"UI/look/button_primary_180x80"
          raycastTarget = false
        object "Text"
          rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(164, 80) position=(0, 0)
          component UI.Text
            text = "270714"
            fontSize = 36
            alignment = 4
            color = (1, 1, 1, 1)
            raycastTarget = false
          component TextMulLanguage
      object "off" id=gridTab3Off
        rect anchorMin=(0, 0) anchorMax=(1, 1) pivot=(0.5, 0.5) size=(0, 0) position=(0, 0)
        object "Text"
          rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(164, 80) position=(0, 0)
          component UI.Text
            text = "270714"
            fontSize = 36
            alignment = 4
            color = (0.169, 0.169, 0.169, 1)
            raycastTarget = false
          component TextMulLanguage
    object "TabBtnMerge4" id=gridTab4
      rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(180, 80) position=(190, -200)
      component UI.Image
        color = (1, 1, 1, 1)
        sprite = @"UI/look/row_180x80"
      component UI.Button
      component TabBtnMerge
        btnID = 4
        btn = &gridTab4
        on = &gridTab4On
        off = &gridTab4Off
        sel = false
      object "on" id=gridTab4On active=false
        rect anchorMin=(0, 0) anchorMax=(1, 1) pivot=(0.5, 0.5) size=(0, 0) position=(0, 0)
        component UI.Image
          color = (1, 1, 1, 1)
          sprite = @"UI/look/button_primary_180x80"
          raycastTarget = false
        object "Text"
          rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(164, 80) position=(0, 0)
          component UI.Text
            text = "270713"
            fontSize = 36
            alignment = 4
            color = (1, 1, 1, 1)
            raycastTarget = false
          component TextMulLanguage
      object "off" id=gridTab4Off
        rect anchorMin=(0, 0) anchorMax=(1, 1) pivot=(0.5, 0.5) size=(0, 0) position=(0, 0)
        object "Text"
          rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(164, 80) position=(0, 0)
          component UI.Text
            text = "270713"
            fontSize = 36
            alignment = 4
            color = (0.169, 0.169, 0.169, 1)
            raycastTarget = false
          component TextMulLanguage
    object "TabBtnMerge5" id=gridTab5
      rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(180, 80) position=(380, -200)
      component UI.Image
        color = (1, 1, 1, 1)
        sprite = @"UI/look/row_180x80"
      component UI.Button
      component TabBtnMerge
        btnID = 5
        btn = &gridTab5
        on = &gridTab5On
        off = &gridTab5Off
        sel = false
      object "on" id=gridTab5On active=false
        rect anchorMin=(0, 0) anchorMax=(1, 1) pivot=(0.5, 0.5) size=(0, 0) position=(0, 0)
        component UI.Image
          color = (1, 1, 1, 1)
          sprite = @"UI/look/button_primary_180x80"
          raycastTarget = false
        object "Text"
          rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(164, 80) position=(0, 0)
          component UI.Text
            text = "270715"
            fontSize = 36
            alignment = 4
            color = (1, 1, 1, 1)
            raycastTarget = false
          component TextMulLanguage
      object "off" id=gridTab5Off
        rect anchorMin=(0, 0) anchorMax=(1, 1) pivot=(0.5, 0.5) size=(0, 0) position=(0, 0)
        object "Text"
          rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(164, 80) position=(0, 0)
          component UI.Text
            text = "270715"
            fontSize = 36
            alignment = 4
            color = (0.169, 0.169, 0.169, 1)
            raycastTarget = false
          component TextMulLanguage
    object "rect" id=grid
      rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(952, 370) position=(0, -430)
      component UI.Image
        color = (1, 1, 1, 1)
        sprite = @"UI/look/track_952x370"
      component UI.ScrollRect
        content = &gridContent
        viewport = &gridViewport
        horizontal = true
        vertical = false
      object "Viewport" id=gridViewport
        rect anchorMin=(0, 0) anchorMax=(1, 1) pivot=(0.5, 0.5) size=(-16, -16) position=(0, 0)
        component UI.RectMask2D
        object "Content" id=gridContent
          rect anchorMin=(0, 0) anchorMax=(0, 1) pivot=(0, 0.5) size=(0, 0) position=(0, 0)
    object "mergeEffectPanel" id=mergeEffect
      rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(1080, 2000) position=(0, 130)
      component UI.Image
        color = (1, 1, 1, 1)
        material = @"Materials/MergeEffect"
    object "MergeCarShowCtrl"
      rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(360, 360) position=(0, 345)
      component MergeCarShowCtrl
        carParent = &carParent
        effectObj = &carEffect
      object "effectObj" id=carEffect active=false
        rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(360, 360) position=(0, 0)
        component UI.RawImage
          color = (1, 1, 1, 1)
          raycastTarget = false
      object "carParent" id=carParent
        rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(10, 10) position=(0, 0)
  object "panelLvUp" active=false
    rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(952, 1260) position=(0, -130)
    component LvUpPanel
      itemObj = &lvCard
      content = &lvUp_content
    object "lvUpContent"
      rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(952, 1260) position=(0, 0)
      component UI.Image
        color = (1, 1, 1, 0)
      component UI.ScrollRect
        content = &lvUp_content
        viewport = &lvUp_viewport
        horizontal = false
        vertical = true
      object "Viewport" id=lvUp_viewport
        rect anchorMin=(0, 0) anchorMax=(1, 1) pivot=(0.5, 0.5) size=(-16, -16) position=(0, 0)
        component UI.RectMask2D
        object "Content" id=lvUp_content
          rect anchorMin=(0, 1) anchorMax=(1, 1) pivot=(0.5, 1) size=(0, 0) position=(0, 0)
          component UI.VerticalLayoutGroup
            spacing = 12
            childControlWidth = true
            childForceExpandWidth = true
          component UI.ContentSizeFitter
            verticalFit = 2
    object "itemObj" id=lvCard active=false
      rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(920, 220) position=(0, 0)
      component UI.Image
        color = (1, 1, 1, 1)
        sprite = @"UI/look/row_920x220"
      component UI.Button
      component UI.LayoutElement
        preferredHeight = 220
      component MergeLvUpCarditem
        txtLV = &lvCardLv
        txtCarName = &lvCardName
        txtExValue = &lvCardExp
        slider3 = &lvCardBar
        imgIcon = &lvCardIcon
        btn = &lvCard
        txtTest = &lvCardDes
        bgList = [&lvCardBg1, &lvCardBg2, &lvCardBg3, &lvCardBg4, &lvCardBg5]
      object "picture"
        rect anchorMin=(0, 0.5) anchorMax=(0, 0.5) pivot=(0, 0.5) size=(280, 188) position=(16, 0)
        object "bg1" id=lvCardBg1
          rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(280, 188) position=(0, 0)
          component UI.Image
            color = (0.604, 0.647, 0.694, 1)
            sprite = @"UI/look/row_280x188"
            raycastTarget = false
        object "bg2" id=lvCardBg2 active=false
          rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(280, 188) position=(0, 0)
          component UI.Image
            color = (0.239, 0.667, 0.384, 1)
            sprite = @"UI/look/row_280x188"
            raycastTarget = false
        object "bg3" id=lvCardBg3 active=false
          rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(280, 188) position=(0, 0)
          component UI.Image
            color = (0.235, 0.549, 0.906, 1)
            sprite = @"UI/look/row_280x188"
            raycastTarget = false
        object "bg4" id=lvCardBg4 active=false
          rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(280, 188) position=(0, 0)
          component UI.Image
            color = (0.541, 0.361, 0.961, 1)
            sprite = @"UI/look/row_280x188"
            raycastTarget = false
        object "bg5" id=lvCardBg5 active=false
          rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(280, 188) position=(0, 0)
          component UI.Image
            color = (0.878, 0.282, 0.302, 1)
            sprite = @"UI/look/row_280x188"
            raycastTarget = false
        object "imgIcon" id=lvCardIcon
          rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(248, 156) position=(0, 0)
          component UI.Image
            color = (1, 1, 1, 1)
            sprite = @"UI/look/neutral_248x156"
            raycastTarget = false
      object "txtCarName" id=lvCardName
        rect anchorMin=(0, 1) anchorMax=(0, 1) pivot=(0, 1) size=(436, 56) position=(320, -16)
        component UI.Text
          text = ""
          fontSize = 48
          alignment = 3
          color = (0.169, 0.169, 0.169, 1)
          raycastTarget = false
      object "level"
        rect anchorMin=(1, 1) anchorMax=(1, 1) pivot=(1, 1) size=(120, 48) position=(-24, -20)
        component UI.Image
          color = (1, 1, 1, 1)
          sprite = @"UI/look/badge_120x48"
          raycastTarget = false
        object "txtLV" id=lvCardLv
          rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(108, 48) position=(0, 0)
          component UI.Text
            text = ""
            fontSize = 28
            alignment = 4
            color = (1, 1, 1, 1)
            raycastTarget = false
      object "txtTest" id=lvCardDes
        rect anchorMin=(0, 1) anchorMax=(0, 1) pivot=(0, 1) size=(576, 72) position=(320, -76)
        component UI.Text
          text = ""
          fontSize = 28
          alignment = 0
          color = (0.169, 0.169, 0.169, 1)
          raycastTarget = false
      object "slider3" id=lvCardBar
        rect anchorMin=(0, 0) anchorMax=(0, 0) pivot=(0, 0) size=(376, 32) position=(320, 24)
        component UI.Image
          color = (1, 1, 1, 1)
          sprite = @"UI/look/track_376x32"
          raycastTarget = false
        component UI.Slider
          fillRect = &lvCardBar_fill
          value = 0
          interactable = false
        object "Fill Area"
          rect anchorMin=(0, 0) anchorMax=(1, 1) pivot=(0.5, 0.5) size=(-8, -8) position=(0, 0)
          object "Fill" id=lvCardBar_fill
            rect anchorMin=(0, 0) anchorMax=(1, 1) pivot=(0.5, 0.5) size=(0, 0) position=(0, 0)
            component UI.Image
              color = (0.486, 0.784, 0.29, 1)
              raycastTarget = false
      object "txtExValue" id=lvCardExp
        rect anchorMin=(1, 0) anchorMax=(1, 0) pivot=(1, 0) size=(184, 48) position=(-24, 16)
        component UI.Text
          text = ""
          fontSize = 36
          alignment = 5
          color = (0.169, 0.169, 0.169, 1)
          raycastTarget = false
  object "Templates" active=false
    rect anchorMin=(0, 0) anchorMax=(1, 1) pivot=(0.5, 0.5) size=(0, 0) position=(0, 0)
    object "MergeCarditem" id=card
      rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(168, 340) position=(-380, -430)
      component UI.Image
        color = (1, 1, 1, 1)
        sprite = @"UI/look/row_168x340"
      component UI.Button
      component MergeCarditem
        colimg = [(0.604, 0.647, 0.694, 1), (0.239, 0.667, 0.384, 1), (0.235, 0.549, 0.906, 1), (0.541, 0.361, 0.961, 1), (0.949, 0.718, 0.0196, 1), (0.878, 0.282, 0.302, 1)]
        txtPingzhi = &cardQuality
        txtNum = &cardNum
        imgIcon = &cardIcon
        imgBg = &cardBg
        btn = &card
        txtTestDes = &cardDes
      object "imgBg" id=cardBg
        rect anchorMin=(0, 0) anchorMax=(1, 1) pivot=(0.5, 0.5) size=(-12, -12) position=(0, 0)
        component UI.Image
          color = (0.604, 0.647, 0.694, 1)
          raycastTarget = false
      object "imgIcon" id=cardIcon
        rect anchorMin=(0.5, 1) anchorMax=(0.5, 1) pivot=(0.5, 1) size=(120, 120) position=(0, -12)
        component UI.Image
          color = (1, 1, 1, 1)
          raycastTarget = false
          preserveAspect = true
      object "txtPingzhi" id=cardQuality
        rect anchorMin=(0.5, 1) anchorMax=(0.5, 1) pivot=(0.5, 1) size=(156, 40) position=(0, -140)
        component UI.Text
          text = ""
          fontSize = 28
          alignment = 4
          color = (1, 1, 1, 1)
          raycastTarget = false
      object "txtTestDes" id=cardDes
        rect anchorMin=(0.5, 1) anchorMax=(0.5, 1) pivot=(0.5, 1) size=(154, 96) position=(0, -184)
        component UI.Text
          text = ""
          fontSize = 18
          alignment = 1
          color = (1, 1, 1, 1)
          raycastTarget = false
      object "count"
        rect anchorMin=(0.5, 0) anchorMax=(0.5, 0) pivot=(0.5, 0) size=(96, 44) position=(0, 10)
        component UI.Image
          color = (1, 1, 1, 1)
          sprite = @"UI/look/badge_96x44"
          raycastTarget = false
        object "txtNum" id=cardNum
          rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(84, 44) position=(0, 0)
          component UI.Text
            text = ""
            fontSize = 28
            alignment = 4
            color = (1, 1, 1, 1)
            raycastTarget = false
