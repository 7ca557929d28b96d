# The view CoinUI
# Written by uigen (tools/uigen); edit the generator, not this file.
object "CoinUI"
  rect anchorMin=(0, 0) anchorMax=(1, 1) pivot=(0.5, 0.5) size=(0, 0) position=(0, 0)
  component CoinUI
  object "coinChip"
    rect anchorMin=(0, 1) anchorMax=(0, 1) pivot=(0, 1) size=(266, 80) position=(32, -44)
    component UI.Image
      color = (1, 1, 1, 1)
      sprite = @"UI/look/chip_266x80"
      raycastTarget = false
    object "icon"
      rect anchorMin=(0, 0.5) anchorMax=(0, 0.5) pivot=(0, 0.5) size=(56, 56) position=(12, 0)
      component UI.Image
        color = (1, 1, 1, 1)
        sprite = @"UI/look/icon_coin_56"
        raycastTarget = false
    object "txtCoin"
      rect anchorMin=(0, 0.5) anchorMax=(0, 0.5) pivot=(0, 0.5) size=(176, 80) position=(76, 0)
      component UI.Text
        text = ""
        fontSize = 36
        alignment = 3
        color = (0.169, 0.169, 0.169, 1)
        raycastTarget = false
    object "cashParticleSystem"
      rect anchorMin=(0, 0.5) anchorMax=(0, 0.5) pivot=(0.5, 0.5) size=(56, 56) position=(40, 0)
      component ParticleSystem
        duration = 0.6
        loop = false
        startLifetime = 0.6
        playOnAwake = false
    object "cashGlowParticleSystem"
      rect anchorMin=(0, 0.5) anchorMax=(0, 0.5) pivot=(0.5, 0.5) size=(56, 56) position=(40, 0)
      component ParticleSystem
        duration = 0.6
        loop = false
        startLifetime = 0.6
        playOnAwake = false
  object "diamondChip"
    rect anchorMin=(0, 1) anchorMax=(0, 1) pivot=(0, 1) size=(220, 80) position=(314, -44)
    component UI.Image
      color = (1, 1, 1, 1)
      sprite = @"UI/look/chip_220x80"
      raycastTarget = false
    object "icon"
      rect anchorMin=(0, 0.5) anchorMax=(0, 0.5) pivot=(0, 0.5) size=(56, 56) position=(12, 0)
      component UI.Image
        color = (1, 1, 1, 1)
        sprite = @"UI/look/icon_diamond_56"
        raycastTarget = false
    object "txtDia"
      rect anchorMin=(0, 0.5) anchorMax=(0, 0.5) pivot=(0, 0.5) size=(130, 80) position=(76, 0)
      component UI.Text
        text = ""
        fontSize = 36
        alignment = 3
        color = (0.169, 0.169, 0.169, 1)
        raycastTarget = false
    object "diamondParticleSystem"
      rect anchorMin=(0, 0.5) anchorMax=(0, 0.5) pivot=(0.5, 0.5) size=(56, 56) position=(40, 0)
      component ParticleSystem
        duration = 0.6
        loop = false
        startLifetime = 0.6
        playOnAwake = false
    object "diamondGlowParticleSystem"
      rect anchorMin=(0, 0.5) anchorMax=(0, 0.5) pivot=(0.5, 0.5) size=(56, 56) position=(40, 0)
      component ParticleSystem
        duration = 0.6
        loop = false
        startLifetime = 0.6
        playOnAwake = false
  object "carChip"
    rect anchorMin=(0, 1) anchorMax=(0, 1) pivot=(0, 1) size=(200, 80) position=(550, -44)
    component UI.Image
      color = (1, 1, 1, 1)
      sprite = @"UI/look/chip_200x80"
      raycastTarget = false
    object "icon"
      rect anchorMin=(0, 0.5) anchorMax=(0, 0.5) pivot=(0, 0.5) size=(56, 56) position=(12, 0)
      component UI.Image
        color = (1, 1, 1, 1)
        sprite = @"UI/look/icon_car_56"
        raycastTarget = false
    object "carCountText"
      rect anchorMin=(0, 0.5) anchorMax=(0, 0.5) pivot=(0, 0.5) size=(110, 80) position=(76, 0)
      component UI.Text
        text = ""
        fontSize = 36
        alignment = 3
        color = (0.169, 0.169, 0.169, 1)
        raycastTarget = false
  object "changZhang"
    rect anchorMin=(1, 1) anchorMax=(1, 1) pivot=(1, 1) size=(104, 104) position=(-32, -32)
    component UI.Image
      color = (1, 1, 1, 1)
      sprite = @"UI/look/icon_portrait_104"
    component UI.Button
  object "levelChip"
    rect anchorMin=(0, 1) anchorMax=(0, 1) pivot=(0, 1) size=(836, 56) position=(32, -136)
    component UI.Image
      color = (1, 1, 1, 1)
      sprite = @"UI/look/chip_836x56"
      raycastTarget = false
    object "masterBar"
      rect anchorMin=(0, 0.5) anchorMax=(0, 0.5) pivot=(0, 0.5) size=(624, 56) position=(0, 0)
      component ExpLvCtrl
        txtLV = &master_txtLV
        txtExp = &master_txtExp
        slider3 = &master_slider3
      object "levelBadge"
        rect anchorMin=(0, 0.5) anchorMax=(0, 0.5) pivot=(0, 0.5) size=(104, 44) position=(12, 0)
        component UI.Image
          color = (1, 1, 1, 1)
          sprite = @"UI/look/badge_104x44"
          raycastTarget = false
        object "txtLV" id=master_txtLV
          rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(92, 44) position=(0, 0)
          component UI.Text
            text = ""
            fontSize = 28
            alignment = 4
            color = (1, 1, 1, 1)
            raycastTarget = false
      object "slider3" id=master_slider3
        rect anchorMin=(0, 0.5) anchorMax=(0, 0.5) pivot=(0, 0.5) size=(260, 20) position=(132, 0)
        component UI.Image
          color = (1, 1, 1, 1)
          sprite = @"UI/look/track_260x20"
          raycastTarget = false
        component UI.Slider
          fillRect = &master_slider3_fill
          value = 0
          interactable = false
        object "Fill Area"
          rect anchorMin=(0, 0) anchorMax=(1, 1) pivot=(0.5, 0.5) size=(-8, -8) position=(0, 0)
          object "Fill" id=master_slider3_fill
            rect anchorMin=(0, 0) anchorMax=(1, 1) pivot=(0.5, 0.5) size=(0, 0) position=(0, 0)
            component UI.Image
              color = (0.486, 0.784, 0.29, 1)
              raycastTarget = false
      object "txtExp" id=master_txtExp
        rect anchorMin=(0, 0.5) anchorMax=(0, 0.5) pivot=(0, 0.5) size=(220, 56) position=(404, 0)
        component UI.Text
          text = ""
          fontSize = 28
          alignment = 3
          color = (0.169, 0.169, 0.169, 1)
          raycastTarget = false
    object "starBar"
      rect anchorMin=(0, 0.5) anchorMax=(0, 0.5) pivot=(0, 0.5) size=(184, 44) position=(636, 0)
      component StarCtrlUIQ
        slider3 = &star_slider3
        starList = [&star1_on, &star2_on, &star3_on, &star4_on, &star5_on]
      object "starList"
        rect anchorMin=(0.5, 1) anchorMax=(0.5, 1) pivot=(0.5, 1) size=(184, 32) position=(0, 0)
        object "star1"
          rect anchorMin=(0, 0.5) anchorMax=(0, 0.5) pivot=(0, 0.5) size=(32, 32) position=(0, 0)
          component UI.Image
            color = (1, 1, 1, 1)
            sprite = @"UI/look/icon_star_empty_32"
            raycastTarget = false
          object "on" id=star1_on active=false
            rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(32, 32) position=(0, 0)
            component UI.Image
              color = (1, 1, 1, 1)
              sprite = @"UI/look/icon_star_32"
              raycastTarget = false
        object "star2"
          rect anchorMin=(0, 0.5) anchorMax=(0, 0.5) pivot=(0, 0.5) size=(32, 32) position=(38, 0)
          component UI.Image
            color = (1, 1, 1, 1)
            sprite = @"UI/look/icon_star_empty_32"
            raycastTarget = false
          object "on" id=star2_on active=false
            rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(32, 32) position=(0, 0)
            component UI.Image
              color = (1, 1, 1, 1)
              sprite = @"UI/look/icon_star_32"
              raycastTarget = false
        object "star3"
          rect anchorMin=(0, 0.5) anchorMax=(0, 0.5) pivot=(0, 0.5) size=(32, 32) position=(76, 0)
          component UI.Image
            color = (1, 1, 1, 1)
            sprite = @"UI/look/icon_star_empty_32"
            raycastTarget = false
          object "on" id=star3_on active=false
            rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(32, 32) position=(0, 0)
            component UI.Image
              color = (1, 1, 1, 1)
              sprite = @"UI/look/icon_star_32"
              raycastTarget = false
        object "star4"
          rect anchorMin=(0, 0.5) anchorMax=(0, 0.5) pivot=(0, 0.5) size=(32, 32) position=(114, 0)
          component UI.Image
            color = (1, 1, 1, 1)
            sprite = @"UI/look/icon_star_empty_32"
            raycastTarget = false
          object "on" id=star4_on active=false
            rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(32, 32) position=(0, 0)
            component UI.Image
              color = (1, 1, 1, 1)
              sprite = @"UI/look/icon_star_32"
              raycastTarget = false
        object "star5"
          rect anchorMin=(0, 0.5) anchorMax=(0, 0.5) pivot=(0, 0.5) size=(32, 32) position=(152, 0)
          component UI.Image
            color = (1, 1, 1, 1)
            sprite = @"UI/look/icon_star_empty_32"
            raycastTarget = false
          object "on" id=star5_on active=false
            rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(32, 32) position=(0, 0)
            component UI.Image
              color = (1, 1, 1, 1)
              sprite = @"UI/look/icon_star_32"
              raycastTarget = false
      object "slider3" id=star_slider3
        rect anchorMin=(0.5, 0) anchorMax=(0.5, 0) pivot=(0.5, 0) size=(184, 12) position=(0, 0)
        component UI.Image
          color = (1, 1, 1, 1)
          sprite = @"UI/look/track_184x12"
          raycastTarget = false
        component UI.Slider
          fillRect = &star_slider3_fill
          value = 0
          interactable = false
        object "Fill Area"
          rect anchorMin=(0, 0) anchorMax=(1, 1) pivot=(0.5, 0.5) size=(-8, -8) position=(0, 0)
          object "Fill" id=star_slider3_fill
            rect anchorMin=(0, 0) anchorMax=(1, 1) pivot=(0.5, 0.5) size=(0, 0) position=(0, 0)
            component UI.Image
              color = (0.949, 0.718, 0.0196, 1)
              raycastTarget = false
