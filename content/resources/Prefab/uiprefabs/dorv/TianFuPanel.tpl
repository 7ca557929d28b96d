# The view TianFuPanekUIQ
# Written by uigen (tools/uigen); edit the generator, not this file.
object "TianFuPanel"
  rect anchorMin=(0, 0) anchorMax=(1, 1) pivot=(0.5, 0.5) size=(0, 0) position=(0, 0)
  component UI.Image
    color = (0, 0, 0, 0.55)
  component TianFuPanekUIQ
  object "Panel"
    rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(1032, 1888) position=(0, 0)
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
          text = "270117"
          fontSize = 48
          alignment = 4
          color = (1, 1, 1, 1)
          raycastTarget = false
        component TextMulLanguage
    object "Body"
      rect anchorMin=(0, 0) anchorMax=(1, 1) pivot=(0.5, 0.5) size=(-80, -192) position=(0, -56)
  object "btnBack"
    rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(88, 88) position=(444, 872)
    component UI.Image
      color = (1, 1, 1, 1)
      sprite = @"UI/look/icon_close_88"
    component UI.Button
    component Veltrix.UI.FrameCloseButton
  object "pointsChip"
    rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(440, 88) position=(-256, 756)
    component UI.Image
      color = (1, 1, 1, 1)
      sprite = @"UI/look/chip_440x88"
      raycastTarget = false
    object "icon"
      rect anchorMin=(0, 0.5) anchorMax=(0, 0.5) pivot=(0, 0.5) size=(64, 64) position=(12, 0)
      component UI.Image
        color = (1, 1, 1, 1)
        sprite = @"UI/look/icon_talents_64"
        raycastTarget = false
    object "txtTFHaveNum"
      rect anchorMin=(0, 0.5) anchorMax=(0, 0.5) pivot=(0, 0.5) size=(342, 88) position=(84, 0)
      component UI.Text
        text = ""
        fontSize = 36
        alignment = 3
        color = (0.169, 0.169, 0.169, 1)
        raycastTarget = false
  object "btnReset"
    rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(320, 96) position=(316, 756)
    component UI.Image
      color = (1, 1, 1, 1)
      sprite = @"UI/look/button_primary_320x96"
    component UI.Button
    object "Text"
      rect anchorMin=(0, 0) anchorMax=(1, 1) pivot=(0.5, 0.5) size=(-16, -16) position=(0, 0)
      component UI.Text
        text = "271403"
        fontSize = 48
        alignment = 4
        color = (1, 1, 1, 1)
        raycastTarget = false
      component TextMulLanguage
  object "TianFuFenLei_100101" id=tf100101
    rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(300, 72) position=(-320, 652)
    component UI.Image
      color = (1, 1, 1, 0)
    component UI.Button
    component TianFuFenLeiItem
      peizhiID = 100101
      unlockObj = &tf100101Open
      lockObj = &tf100101Shut
      btn = &tf100101
    object "unlockObj" id=tf100101Open
      rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(300, 72) position=(0, 0)
      component UI.Image
        color = (0.18, 0.357, 0.729, 1)
        sprite = @"UI/look/chip_300x72"
        raycastTarget = false
      object "txtName"
        rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(284, 72) position=(0, 0)
        component UI.Text
          text = "53000101"
          fontSize = 36
          alignment = 4
          color = (1, 1, 1, 1)
          raycastTarget = false
        component TextMulLanguage
    object "lockObj" id=tf100101Shut active=false
      rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(300, 72) position=(0, 0)
      component UI.Image
        color = (0.71, 0.71, 0.71, 1)
        sprite = @"UI/look/chip_300x72"
        raycastTarget = false
      object "txtName"
        rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(284, 72) position=(0, 0)
        component UI.Text
          text = "53000101"
          fontSize = 36
          alignment = 4
          color = (1, 1, 1, 1)
          raycastTarget = false
        component TextMulLanguage
  object "TianFuBtn_100102" id=tf100102
    rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(112, 112) position=(-400, 544)
    component UI.Image
      color = (1, 1, 1, 0)
    component UI.Button
    component TianFuBtnItem
      peizhiID = 100102
      unlockObj = &tf100102Bought
      canBuyObj = &tf100102CanBuy
      noCanBuyObj = &tf100102Locked
      lvQuanObj = &tf100102Ring
      btn = &tf100102
      iconList = [&tf100102Icon]
    object "lvQuanObj" id=tf100102Ring active=false
      rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(132, 132) position=(0, 0)
      component UI.Image
        color = (0.18, 0.357, 0.729, 1)
        sprite = @"UI/look/row_132x132"
        raycastTarget = false
    object "unlockObj" id=tf100102Bought active=false
      rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(112, 112) position=(0, 0)
      component UI.Image
        color = (0.949, 0.718, 0.0196, 1)
        sprite = @"UI/look/row_112x112"
        raycastTarget = false
    object "canBuyObj" id=tf100102CanBuy active=false
      rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(112, 112) position=(0, 0)
      component UI.Image
        color = (0.239, 0.667, 0.384, 1)
        sprite = @"UI/look/row_112x112"
        raycastTarget = false
    object "noCanBuyObj" id=tf100102Locked
      rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(112, 112) position=(0, 0)
      component UI.Image
        color = (0.71, 0.71, 0.71, 1)
        sprite = @"UI/look/row_112x112"
        raycastTarget = false
      object "lock"
        rect anchorMin=(1, 0) anchorMax=(1, 0) pivot=(0.5, 0.5) size=(40, 40) position=(-14, 14)
        component UI.Image
          color = (1, 1, 1, 1)
          sprite = @"UI/look/icon_lock_40"
          raycastTarget = false
    object "imgIcon" id=tf100102Icon
      rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(80, 80) position=(0, 0)
      component UI.Image
        color = (1, 1, 1, 1)
        sprite = @"UI/look/neutral_80x80"
        raycastTarget = false
  object "TianFuBtn_100103" id=tf100103
    rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(112, 112) position=(-240, 544)
    component UI.Image
      color = (1, 1, 1, 0)
    component UI.Button
    component TianFuBtnItem
      peizhiID = 100103
      unlockObj = &tf100103Bought
      canBuyObj = &tf100103CanBuy
      noCanBuyObj = &tf100103Locked
      lvQuanObj = &tf100103Ring
      btn = &tf100103
      iconList = [&tf100103Icon]
    object "lvQuanObj" id=tf100103Ring active=false
      rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(132, 132) position=(0, 0)
      component UI.Image
        color = (0.18, 0.357, 0.729, 1)
        sprite = @"UI/look/row_132x132"
        raycastTarget = false
    object "unlockObj" id=tf100103Bought active=false
      rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(112, 112) position=(0, 0)
      component UI.Image
        color = (0.949, 0.718, 0.0196, 1)
        sprite = @"UI/look/row_112x112"
        raycastTarget = false
    object "canBuyObj" id=tf100103CanBuy active=false
      rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(112, 112) position=(0, 0)
      component UI.Image
        color = (0.239, 0.667, 0.384, 1)
        sprite = @"UI/look/row_112x112"
        raycastTarget = false
    object "noCanBuyObj" id=tf100103Locked
      rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(112, 112) position=(0, 0)
      component UI.Image
        color = (0.71, 0.71, 0.71, 1)
        sprite = @"UI/look/row_112x112"
        raycastTarget = false
      object "lock"
        rect anchorMin=(1, 0) anchorMax=(1, 0) pivot=(0.5, 0.5) size=(40, 40) position=(-14, 14)
        component UI.Image
          color = (1, 1, 1, 1)
          sprite = @"UI/look/icon_lock_40"
          raycastTarget = false
    object "imgIcon" id=tf100103Icon
      rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(80, 80) position=(0, 0)
      component UI.Image
        color = (1, 1, 1, 1)
        sprite = @"UI/look/neutral_80x80"
        raycastTarget = false
  object "TianFuBtn_100104" id=tf100104
    rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(112, 112) position=(-400, 408)
    component UI.Image
      color = (1, 1, 1, 0)
    component UI.Button
    component TianFuBtnItem
      peizhiID = 100104
      unlockObj = &tf100104Bought
      canBuyObj = &tf100104CanBuy
      noCanBuyObj = &tf100104Locked
      lvQuanObj = &tf100104Ring
      btn = &tf100104
      iconList = [&tf100104Icon]
    object "lvQuanObj" id=tf100104Ring active=false
      rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(132, 132) position=(0, 0)
      component UI.Image
        color = (0.18, 0.357, 0.729, 1)
        sprite = @"UI/look/row_132x132"
        raycastTarget = false
    object "unlockObj" id=tf100104Bought active=false
      rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(112, 112) position=(0, 0)
      component UI.Image
        color = (0.949, 0.718, 0.0196, 1)
        sprite = @"UI/look/row_112x112"
        raycastTarget = false
    object "canBuyObj" id=tf100104CanBuy active=false
      rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(112, 112) position=(0, 0)
      component UI.Image
        color = (0.239, 0.667, 0.384, 1)
        sprite = @"UI/look/row_112x112"
        raycastTarget = false
    object "noCanBuyObj" id=tf100104Locked
      rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(112, 112) position=(0, 0)
      component UI.Image
        color = (0.71, 0.71, 0.71, 1)
        sprite = @"UI/look/row_112x112"
        raycastTarget = false
      object "lock"
        rect anchorMin=(1, 0) anchorMax=(1, 0) pivot=(0.5, 0.5) size=(40, 40) position=(-14, 14)
        component UI.Image
          color = (1, 1, 1, 1)
          sprite = @"UI/look/icon_lock_40"
          raycastTarget = false
    object "imgIcon" id=tf100104Icon
      rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(80, 80) position=(0, 0)
      component UI.Image
        color = (1, 1, 1, 1)
        sprite = @"UI/look/neutral_80x80"
        raycastTarget = false
  object "TianFuBtn_100105" id=tf100105
    rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(112, 112) position=(-240, 408)
    component UI.Image
      color = (1, 1, 1, 0)
    component UI.Button
    component TianFuBtnItem
      peizhiID = 100105
      unlockObj = &tf100105Bought
      canBuyObj = &tf100105CanBuy
      noCanBuyObj = &tf100105Locked
      lvQuanObj = &tf100105Ring
      btn = &tf100105
      iconList = [&tf100105Icon]
    object "lvQuanObj" id=tf100105Ring active=false
      rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(132, 132) position=(0, 0)
      component UI.Image
        color = (0.18, 0.357, 0.729, 1)
        sprite = @"UI/look/row_132x132"
        raycastTarget = false
    object "unlockObj" id=tf100105Bought active=false
      rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(112, 112) position=(0, 0)
      component UI.Image
        color = (0.949, 0.718, 0.0196, 1)
        sprite = @"UI/look/row_112x112"
        raycastTarget = false
    object "canBuyObj" id=tf100105CanBuy active=false
      rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(112, 112) position=(0, 0)
      component UI.Image
        color = (0.239, 0.667, 0.384, 1)
        sprite = @"UI/look/row_112x112"
        raycastTarget = false
    object "noCanBuyObj" id=tf100105Locked
      rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(112, 112) position=(0, 0)
      component UI.Image
        color = (0.71, 0.71, 0.71, 1)
        sprite = @"UI/look/row_112x112"
        raycastTarget = false
      object "lock"
        rect anchorMin=(1, 0) anchorMax=(1, 0) pivot=(0.5, 0.5) size=(40, 40) position=(-14, 14)
        component UI.Image
          color = (1, 1, 1, 1)
          sprite = @"UI/look/icon_lock_40"
          raycastTarget = false
    object "imgIcon" id=tf100105Icon
      rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(80, 80) position=(0, 0)
      component UI.Image
        color = (1, 1, 1, 1)
        sprite = @"UI/look/neutral_80x80"
        raycastTarget = false
  object "TianFuBtn_100106" id=tf100106
    rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(112, 112) position=(-400, 272)
    component UI.Image
      color = (1, 1, 1, 0)
    component UI.Button
    component TianFuBtnItem
      peizhiID = 100106
      unlockObj = &tf100106Bought
      canBuyObj = &tf100106CanBuy
      noCanBuyObj = &tf100106Locked
      lvQuanObj = &tf100106Ring
      btn = &tf100106
      iconList = [&tf100106Icon]
    object "lvQuanObj" id=tf100106Ring active=false
      rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(132, 132) position=(0, 0)
      component UI.Image
        color = (0.18, 0.357, 0.729, 1)
        sprite = @"UI/look/row_132x132"
        raycastTarget = false
    object "unlockObj" id=tf100106Bought active=false
      rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(112, 112) position=(0, 0)
      component UI.Image
        color = (0.949, 0.718, 0.0196, 1)
        sprite = @"UI/look/row_112x112"
        raycastTarget = false
    object "canBuyObj" id=tf100106CanBuy active=false
      rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(112, 112) position=(0, 0)
      component UI.Image
        color = (0.239, 0.667, 0.384, 1)
        sprite = @"UI/look/row_112x112"
        raycastTarget = false
    object "noCanBuyObj" id=tf100106Locked
      rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(112, 112) position=(0, 0)
      component UI.Image
        color = (0.71, 0.71, 0.71, 1)
        sprite = @"UI/look/row_112x112"
        raycastTarget = false
      object "lock"
        rect anchorMin=(1, 0) anchorMax=(1, 0) pivot=(0.5, 0.5) size=(40, 40) position=(-14, 14)
        component UI.Image
          color = (1, 1, 1, 1)
          sprite = @"UI/look/icon_lock_40"
          raycastTarget = false
    object "imgIcon" id=tf100106Icon
      rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(80, 80) position=(0, 0)
      component UI.Image
        color = (1, 1, 1, 1)
        sprite = @"UI/look/neutral_80x80"
        raycastTarget = false
  object "TianFuBtn_100107" id=tf100107
    rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(112, 112) position=(-240, 272)
    component UI.Image
      color = (1, 1, 1, 0)
    component UI.Button
    component TianFuBtnItem
      peizhiID = 100107
      unlockObj = &tf100107Bought
      canBuyObj = &tf100107CanBuy
      noCanBuyObj = &tf100107Locked
      lvQuanObj = &tf100107Ring
      btn = &tf100107
      iconList = [&tf100107Icon]
    object "lvQuanObj" id=tf100107Ring active=false
      rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(132, 132) position=(0, 0)
      component UI.Image
        color = (0.18, 0.357, 0.729, 1)
        sprite = @"UI/look/row_132x132"
        raycastTarget = false
    object "unlockObj" id=tf100107Bought active=false
      rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(112, 112) position=(0, 0)
      component UI.Image
        color = (0.949, 0.718, 0.0196, 1)
        sprite = @"UI/look/row_112x112"
        raycastTarget = false
    object "canBuyObj" id=tf100107CanBuy active=false
      rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(112, 112) position=(0, 0)
      component UI.Image
        color = (0.239, 0.667, 0.384, 1)
        sprite = @"UI/look/row_112x112"
        raycastTarget = false
    object "noCanBuyObj" id=tf100107Locked
      rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(112, 112) position=(0, 0)
      component UI.Image
        color = (0.71, 0.71, 0.71, 1)
        sprite = @"UI/look/row_112x112"
        raycastTarget = false
      object "lock"
        rect anchorMin=(1, 0) anchorMax=(1, 0) pivot=(0.5, 0.5) size=(40, 40) position=(-14, 14)
        component UI.Image
          color = (1, 1, 1, 1)
          sprite = @"UI/look/icon_lock_40"
          raycastTarget = false
    object "imgIcon" id=tf100107Icon
      rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(80, 80) position=(0, 0)
      component UI.Image
        color = (1, 1, 1, 1)
        sprite = @"UI/look/neutral_80x80"
        raycastTarget = false
  object "TianFuBtn_100108" id=tf100108
    rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(112, 112) position=(-320, 136)
    component UI.Image
      color = (1, 1, 1, 0)
    component UI.Button
    component TianFuBtnItem
      peizhiID = 100108
      unlockObj = &tf100108Bought
      canBuyObj = &tf100108CanBuy
      noCanBuyObj = &tf100108Locked
      lvQuanObj = &tf100108Ring
      btn = &tf100108
      iconList = [&tf100108Icon]
    object "lvQuanObj" id=tf100108Ring active=false
      rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(132, 132) position=(0, 0)
      component UI.Image
        color = (0.18, 0.357, 0.729, 1)
        sprite = @"UI/look/row_132x132"
        raycastTarget = false
    object "unlockObj" id=tf100108Bought active=false
      rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(112, 112) position=(0, 0)
      component UI.Image
        color = (0.949, 0.718, 0.0196, 1)
        sprite = @"UI/look/row_112x112"
        raycastTarget = false
    object "canBuyObj" id=tf100108CanBuy active=false
      rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(112, 112) position=(0, 0)
      component UI.Image
        color = (0.239, 0.667, 0.384, 1)
        sprite = @"UI/look/row_112x112"
        raycastTarget = false
    object "noCanBuyObj" id=tf100108Locked
      rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(112, 112) position=(0, 0)
      component UI.Image
        color = (0.71, 0.71, 0.71, 1)
        sprite = @"UI/look/row_112x112"
        raycastTarget = false
      object "lock"
        rect anchorMin=(1, 0) anchorMax=(1, 0) pivot=(0.5, 0.5) size=(40, 40) position=(-14, 14)
        component UI.Image
          color = (1, 1, 1, 1)
          sprite = @"UI/look/icon_lock_40"
          raycastTarget = false
    object "imgIcon" id=tf100108Icon
      rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(80, 80) position=(0, 0)
      component UI.Image
        color = (1, 1, 1, 1)
        sprite = @"UI/look/neutral_80x80"
        raycastTarget = false
  object "TianFuFenLei_100201" id=tf100201
    rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(300, 72) position=(0, 652)
    component UI.Image
      color = (1, 1, 1, 0)
    component UI.Button
    component TianFuFenLeiItem
      peizhiID = 100201
      unlockObj = &tf100201Open
      lockObj = &tf100201Shut
      btn = &tf100201
    object "unlockObj" id=tf100201Open
      rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(300, 72) position=(0, 0)
      component UI.Image
        color = (0.18, 0.357, 0.729, 1)
        sprite = @"UI/look/chip_300x72"
        raycastTarget = false
      object "txtName"
        rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(284, 72) position=(0, 0)
        component UI.Text
          text = "53000201"
          fontSize = 36
          alignment = 4
          color = (1, 1, 1, 1)
          raycastTarget = false
        component TextMulLanguage
    object "lockObj" id=tf100201Shut active=false
      rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(300, 72) position=(0, 0)
      component UI.Image
        color = (0.71, 0.71, 0.71, 1)
        sprite = @"UI/look/chip_300x72"
        raycastTarget = false
      object "txtName"
        rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(284, 72) position=(0, 0)
        component UI.Text
          text = "53000201"
          fontSize = 36
          alignment = 4
          color = (1, 1, 1, 1)
          raycastTarget = false
        component TextMulLanguage
  object "TianFuBtn_100202" id=tf100202
    rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(112, 112) position=(-80, 544)
    component UI.Image
      color = (1, 1, 1, 0)
    component UI.Button
    component TianFuBtnItem
      peizhiID = 100202
      unlockObj = &tf100202Bought
      canBuyObj = &tf100202CanBuy
      noCanBuyObj = &tf100202Locked
      lvQuanObj = &tf100202Ring
      btn = &tf100202
      iconList = [&tf100202Icon]
    object "lvQuanObj" id=tf100202Ring active=false
      rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(132, 132) position=(0, 0)
      component UI.Image
        color = (0.18, 0.357, 0.729, 1)
        sprite = @"UI/look/row_132x132"
        raycastTarget = false
    object "unlockObj" id=tf100202Bought active=false
      rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(112, 112) position=(0, 0)
      component UI.Image
        color = (0.949, 0.718, 0.0196, 1)
        sprite = @"UI/look/row_112x112"
        raycastTarget = false
    object "canBuyObj" id=tf100202CanBuy active=false
      rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(112, 112) position=(0, 0)
      component UI.Image
        color = (0.239, 0.667, 0.384, 1)
        sprite = @"UI/look/row_112x112"
        raycastTarget = false
    object "noCanBuyObj" id=tf100202Locked
      rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(112, 112) position=(0, 0)
      component UI.Image
        color = (0.71, 0.71, 0.71, 1)
        sprite = @"UI/look/row_112x112"
        raycastTarget = false
      object "lock"
        rect anchorMin=(1, 0) anchorMax=(1, 0) pivot=(0.5, 0.5) size=(40, 40) position=(-14, 14)
        component UI.Image
          color = (1, 1, 1, 1)
          sprite = @"UI/look/icon_lock_40"
          raycastTarget = false
    object "imgIcon" id=tf100202Icon
      rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(80, 80) position=(0, 0)
      component UI.Image
        color = (1, 1, 1, 1)
        sprite = @"UI/look/neutral_80x80"
        raycastTarget = false
  object "TianFuBtn_100203" id=tf100203
    rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(112, 112) position=(80, 544)
    component UI.Image
      color = (1, 1, 1, 0)
    component UI.Button
    component TianFuBtnItem
      peizhiID = 100203
      unlockObj = &tf100203Bought
      canBuyObj = &tf100203CanBuy
      noCanBuyObj = &tf100203Locked
      lvQuanObj = &tf100203Ring
      btn = &tf100203
      iconList = [&tf100203Icon]
    object "lvQuanObj" id=tf100203Ring active=false
      rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(132, 132) position=(0, 0)
      component UI.Image
        color = (0.18, 0.357, 0.729, 1)
        sprite = @"UI/look/row_132x132"
        raycastTarget = false
    object "unlockObj" id=tf100203Bought active=false
      rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(112, 112) position=(0, 0)
      component UI.Image
        color = (0.949, 0.718, 0.0196, 1)
        sprite = @"UI/look/row_112x112"
        raycastTarget = false
    object "canBuyObj" id=tf100203CanBuy active=false
      rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(112, 112) position=(0, 0)
      component UI.Image
        color = (0.239, 0.667, 0.384, 1)
        sprite = @"UI/look/row_112x112"
        raycastTarget = false
    object "noCanBuyObj" id=tf100203Locked
      rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(112, 112) position=(0, 0)
      component UI.Image
        color = (0.71, 0.71, 0.71, 1)
        sprite = @"UI/look/row_112x112"
        raycastTarget = false
      object "lock"
        rect anchorMin=(1, 0) anchorMax=(1, 0) pivot=(0.5, 0.5) size=(40, 40) position=(-14, 14)
        component UI.Image
          color = (1, 1, 1, 1)
          sprite = @"UI/look/icon_lock_40"
          raycastTarget = false
    object "imgIcon" id=tf100203Icon
      rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(80, 80) position=(0, 0)
      component UI.Image
        color = (1, 1, 1, 1)
        sprite = @"UI/look/neutral_80x80"
        raycastTarget = false
  object "TianFuBtn_100204" id=tf100204
    rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(112, 112) position=(-80, 408)
    component UI.Image
      color = (1, 1, 1, 0)
    component UI.Button
    component TianFuBtnItem
      peizhiID = 100204
      unlockObj = &tf100204Bought
      canBuyObj = &tf100204CanBuy
      noCanBuyObj = &tf100204Locked
      lvQuanObj = &tf100204Ring
      btn = &tf100204
      iconList = [&tf100204Icon]
    object "lvQuanObj" id=tf100204Ring active=false
      rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(132, 132) position=(0, 0)
      component UI.Image
        color = (0.18, 0.357, 0.729, 1)
        sprite = @"UI/look/row_132x132"
        raycastTarget = false
    object "unlockObj" id=tf100204Bought active=false
      rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(112, 112) position=(0, 0)
      component UI.Image
        color = (0.949, 0.718, 0.0196, 1)
        sprite = @"UI/look/row_112x112"
        raycastTarget = false
    object "canBuyObj" id=tf100204CanBuy active=false
      rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(112, 112) position=(0, 0)
      component UI.Image
        color = (0.239, 0.667, 0.384, 1)
        sprite = @"UI/look/row_112x112"
        raycastTarget = false
    object "noCanBuyObj" id=tf100204Locked
      rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(112, 112) position=(0, 0)
      component UI.Image
        color = (0.71, 0.71, 0.71, 1)
        sprite = @"UI/look/row_112x112"
        raycastTarget = false
      object "lock"
        rect anchorMin=(1, 0) anchorMax=(1, 0) pivot=(0.5, 0.5) size=(40, 40) position=(-14, 14)
        component UI.Image
          color = (1, 1, 1, 1)
          sprite = @"UI/look/icon_lock_40"
          raycastTarget = false
    object "imgIcon" id=tf100204Icon
      rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(80, 80) position=(0, 0)
      component UI.Image
        color = (1, 1, 1, 1)
        sprite = @"UI/look/neutral_80x80"
        raycastTarget = false
  object "TianFuBtn_100205" id=tf100205
    rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(112, 112) position=(80, 408)
    component UI.Image
      color = (1, 1, 1, 0)
    component UI.Button
    component TianFuBtnItem
      peizhiID = 100205
      unlockObj = &tf100205Bought
      canBuyObj = &tf100205CanBuy
      noCanBuyObj = &tf100205Locked
      lvQuanObj = &tf100205Ring
      btn = &tf100205
      iconList = [&tf100205Icon]
    object "lvQuanObj" id=tf100205Ring active=false
      rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(132, 132) position=(0, 0)
      component UI.Image
        color = (0.18, 0.357, 0.729, 1)
        sprite = @"UI/look/row_132x132"
        raycastTarget = false
    object "unlockObj" id=tf100205Bought active=false
      rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(112, 112) position=(0, 0)
      component UI.Image
        color = (0.949, 0.718, 0.0196, 1)
        sprite = @"UI/look/row_112x112"
        raycastTarget = false
    object "canBuyObj" id=tf100205CanBuy active=false
      rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(112, 112) position=(0, 0)
      component UI.Image
        color = (0.239, 0.667, 0.384, 1)
        sprite = @"UI/look/row_112x112"
        raycastTarget = false
    object "noCanBuyObj" id=tf100205Locked
      rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(112, 112) position=(0, 0)
      component UI.Image
        color = (0.71, 0.71, 0.71, 1)
        sprite = @"UI/look/row_112x112"
        raycastTarget = false
      object "lock"
        rect anchorMin=(1, 0) anchorMax=(1, 0) pivot=(0.5, 0.5) size=(40, 40) position=(-14, 14)
        component UI.Image
          color = (1, 1, 1, 1)
          sprite = @"UI/look/icon_lock_40"
          raycastTarget = false
    object "imgIcon" id=tf100205Icon
      rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(80, 80) position=(0, 0)
      component UI.Image
        color = (1, 1, 1, 1)
        sprite = @"UI/look/neutral_80x80"
        raycastTarget = false
  object "TianFuBtn_100206" id=tf100206
    rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(112, 112) position=(-80, 272)
    component UI.Image
      color = (1, 1, 1, 0)
    component UI.Button
    component TianFuBtnItem
      peizhiID = 100206
      unlockObj = &tf100206Bought
      canBuyObj = &tf100206CanBuy
      noCanBuyObj = &tf100206Locked
      lvQuanObj = &tf100206Ring
      btn = &tf100206
      iconList = [&tf100206Icon]
    object "lvQuanObj" id=tf100206Ring active=false
      rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(132, 132) position=(0, 0)
      component UI.Image
        color = (0.18, 0.357, 0.729, 1)
        sprite = @"UI/look/row_132x132"
        raycastTarget = false
    object "unlockObj" id=tf100206Bought active=false
      rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(112, 112) position=(0, 0)
      component UI.Image
        color = (0.949, 0.718, 0.0196, 1)
        sprite = @"UI/look/row_112x112"
        raycastTarget = false
    object "canBuyObj" id=tf100206CanBuy active=false
      rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(112, 112) position=(0, 0)
      component UI.Image
        color = (0.239, 0.667, 0.384, 1)
        sprite = @"UI/look/row_112x112"
        raycastTarget = false
    object "noCanBuyObj" id=tf100206Locked
      rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(112, 112) position=(0, 0)
      component UI.Image
        color = (0.71, 0.71, 0.71, 1)
        sprite = @"UI/look/row_112x112"
        raycastTarget = false
      object "lock"
        rect anchorMin=(1, 0) anchorMax=(1, 0) pivot=(0.5, 0.5) size=(40, 40) position=(-14, 14)
        component UI.Image
          color = (1, 1, 1, 1)
          sprite = @"UI/look/icon_lock_40"
          raycastTarget = false
    object "imgIcon" id=tf100206Icon
      rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(80, 80) position=(0, 0)
      component UI.Image
        color = (1, 1, 1, 1)
        sprite = @"UI/look/neutral_80x80"
        raycastTarget = false
  object "TianFuBtn_100207" id=tf100207
    rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(112, 112) position=(80, 272)
    component UI.Image
      color = (1, 1, 1, 0)
    component UI.Button
    component TianFuBtnItem
      peizhiID = 100207
      unlockObj = &tf100207Bought
      canBuyObj = &tf100207CanBuy
      noCanBuyObj = &tf100207Locked
      lvQuanObj = &tf100207Ring
      btn = &tf100207
      iconList = [&tf100207Icon]
    object "lvQuanObj" id=tf100207Ring active=false
      rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(132, 132) position=(0, 0)
      component UI.Image
        color = (0.18, 0.357, 0.729, 1)
        sprite = @"UI/look/row_132x132"
        raycastTarget = false
    object "unlockObj" id=tf100207Bought active=false
      rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(112, 112) position=(0, 0)
      component UI.Image
        color = (0.949, 0.718, 0.0196, 1)
        sprite = @"UI/look/row_112x112"
        raycastTarget = false
    object "canBuyObj" id=tf100207CanBuy active=false
      rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(112, 112) position=(0, 0)
      component UI.Image
        color = (0.239, 0.667, 0.384, 1)
        sprite = @"UI/look/row_112x112"
        raycastTarget = false
    object "noCanBuyObj" id=tf100207Locked
      rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(112, 112) position=(0, 0)
      component UI.Image
        color = (0.71, 0.71, 0.71, 1)
        sprite = @"UI/look/row_112x112"
        raycastTarget = false
      object "lock"
        rect anchorMin=(1, 0) anchorMax=(1, 0) pivot=(0.5, 0.5) size=(40, 40) position=(-14, 14)
        component UI.Image
          color = (1, 1, 1, 1)
          sprite = @"UI/look/icon_lock_40"
          raycastTarget = false
    object "imgIcon" id=tf100207Icon
      rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(80, 80) position=(0, 0)
      component UI.Image
        color = (1, 1, 1, 1)
        sprite = @"UI/look/neutral_80x80"
        raycastTarget = false
  object "TianFuBtn_100208" id=tf100208
    rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(112, 112) position=(0, 136)
    component UI.Image
      color = (1, 1, 1, 0)
    component UI.Button
    component TianFuBtnItem
      peizhiID = 100208
      unlockObj = &tf100208Bought
      canBuyObj = &tf100208CanBuy
      noCanBuyObj = &tf100208Locked
      lvQuanObj = &tf100208Ring
      btn = &tf100208
      iconList = [&tf100208Icon]
    object "lvQuanObj" id=tf100208Ring active=false
      rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(132, 132) position=(0, 0)
      component UI.Image
        color = (0.18, 0.357, 0.729, 1)
        sprite = @"UI/look/row_132x132"
        raycastTarget = false
    object "unlockObj" id=tf100208Bought active=false
      rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(112, 112) position=(0, 0)
      component UI.Image
        color = (0.949, 0.718, 0.0196, 1)
        sprite = @"UI/look/row_112x112"
        raycastTarget = false
    object "canBuyObj" id=tf100208CanBuy active=false
      rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(112, 112) position=(0, 0)
      component UI.Image
        color = (0.239, 0.667, 0.384, 1)
        sprite = @"UI/look/row_112x112"
        raycastTarget = false
    object "noCanBuyObj" id=tf100208Locked
      rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(112, 112) position=(0, 0)
      component UI.Image
        color = (0.71, 0.71, 0.71, 1)
        sprite = @"UI/look/row_112x112"
        raycastTarget = false
      object "lock"
        rect anchorMin=(1, 0) anchorMax=(1, 0) pivot=(0.5, 0.5) size=(40, 40) position=(-14, 14)
        component UI.Image
          color = (1, 1, 1, 1)
          sprite = @"UI/look/icon_lock_40"
          raycastTarget = false
    object "imgIcon" id=tf100208Icon
      rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(80, 80) position=(0, 0)
      component UI.Image
        color = (1, 1, 1, 1)
        sprite = @"UI/look/neutral_80x80"
        raycastTarget = false
  object "TianFuFenLei_100301" id=tf100301
    rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(300, 72) position=(320, 652)
    component UI.Image
      color = (1, 1, 1, 0)
    component UI.Button
    component TianFuFenLeiItem
      peizhiID = 100301
      unlockObj = &tf100301Open
      lockObj = &tf100301Shut
      btn = &tf100301
    object "unlockObj" id=tf100301Open
      rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(300, 72) position=(0, 0)
      component UI.Image
        color = (0.18, 0.357, 0.729, 1)
        sprite = @"UI/look/chip_300x72"
        raycastTarget = false
      object "txtName"
        rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(284, 72) position=(0, 0)
        component UI.Text
          text = "53000301"
          fontSize = 36
          alignment = 4
          color = (1, 1, 1, 1)
          raycastTarget = false
        component TextMulLanguage
    object "lockObj" id=tf100301Shut active=false
      rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(300, 72) position=(0, 0)
      component UI.Image
        color = (0.71, 0.71, 0.71, 1)
        sprite = @"UI/look/chip_300x72"
        raycastTarget = false
      object "txtName"
        rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(284, 72) position=(0, 0)
        component UI.Text
          text = "53000301"
          fontSize = 36
          alignment = 4
          color = (1, 1, 1, 1)
          raycastTarget = false
        component TextMulLanguage
  object "TianFuBtn_100302" id=tf100302
    rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(112, 112) position=(240, 544)
    component UI.Image
      color = (1, 1, 1, 0)
    component UI.Button
    component TianFuBtnItem
      peizhiID = 100302
      unlockObj = &tf100302Bought
      canBuyObj = &tf100302CanBuy
      noCanBuyObj = &tf100302Locked
      lvQuanObj = &tf100302Ring
      btn = &tf100302
      iconList = [&tf100302Icon]
    object "lvQuanObj" id=tf100302Ring active=false
      rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(132, 132) position=(0, 0)
      component UI.Image
        color = (0.18, 0.357, 0.729, 1)
        sprite = @"UI/look/row_132x132"
        raycastTarget = false
    object "unlockObj" id=tf100302Bought active=false
      rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(112, 112) position=(0, 0)
      component UI.Image
        color = (0.949, 0.718, 0.0196, 1)
        sprite = @"UI/look/row_112x112"
        raycastTarget = false
    object "canBuyObj" id=tf100302CanBuy active=false
      rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(112, 112) position=(0, 0)
      component UI.Image
        color = (0.239, 0.667, 0.384, 1)
        sprite = @"UI/look/row_112x112"
        raycastTarget = false
    object "noCanBuyObj" id=tf100302Locked
      rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(112, 112) position=(0, 0)
      component UI.Image
        color = (0.71, 0.71, 0.71, 1)
        sprite = @"UI/look/row_112x112"
        raycastTarget = false
      object "lock"
        rect anchorMin=(1, 0) anchorMax=(1, 0) pivot=(0.5, 0.5) size=(40, 40) position=(-14, 14)
        component UI.Image
          color = (1, 1, 1, 1)
          sprite = @"UI/look/icon_lock_40"
          raycastTarget = false
    object "imgIcon" id=tf100302Icon
      rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(80, 80) position=(0, 0)
      component UI.Image
        color = (1, 1, 1, 1)
        sprite = @"UI/look/neutral_80x80"
        raycastTarget = false
  object "TianFuBtn_100303" id=tf100303
    rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(112, 112) position=(400, 544)
    component UI.Image
      color = (1, 1, 1, 0)
    component UI.Button
    component TianFuBtnItem
      peizhiID = 100303
      unlockObj = &tf100303Bought
      canBuyObj = &tf100303CanBuy
      noCanBuyObj = &tf100303Locked
      lvQuanObj = &tf100303Ring
      btn = &tf100303
      iconList = [&tf100303Icon]
    object "lvQuanObj" id=tf100303Ring active=false
      rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(132, 132) position=(0, 0)
      component UI.Image
        color = (0.18, 0.357, 0.729, 1)
        sprite = @"UI/look/row_132x132"
        raycastTarget = false
    object "unlockObj" id=tf100303Bought active=false
      rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(112, 112) position=(0, 0)
      component UI.Image
        color = (0.949, 0.718, 0.0196, 1)
        sprite = @"UI/look/row_112x112"
        raycastTarget = false
    object "canBuyObj" id=tf100303CanBuy active=false
      rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(112, 112) position=(0, 0)
      component UI.Image
        color = (0.239, 0.667, 0.384, 1)
        sprite = @"UI/look/row_112x112"
        raycastTarget = false
    object "noCanBuyObj" id=tf100303Locked
      rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(112, 112) position=(0, 0)
      component UI.Image
        color = (0.71, 0.71, 0.71, 1)
        sprite = @"UI/look/row_112x112"
        raycastTarget = false
      object "lock"
        rect anchorMin=(1, 0) anchorMax=(1, 0) pivot=(0.5, 0.5) size=(40, 40) position=(-14, 14)
        component UI.Image
          color = (1, 1, 1, 1)
          sprite = @"UI/look/icon_lock_40"
          raycastTarget = false
    object "imgIcon" id=tf100303Icon
      rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(80, 80) position=(0, 0)
      component UI.Image
        color = (1, 1, 1, 1)
        sprite = @"UI/look/neutral_80x80"
        raycastTarget = false
  object "TianFuBtn_100304" id=tf100304
    rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(112, 112) position=(240, 408)
    component UI.Image
      color = (1, 1, 1, 0)
    component UI.Button
    component TianFuBtnItem
      peizhiID = 100304
      unlockObj = &tf100304Bought
      canBuyObj = &tf100304CanBuy
      noCanBuyObj = &tf100304Locked
      lvQuanObj = &tf100304Ring
      btn = &tf100304
      iconList = [&tf100304Icon]
    object "lvQuanObj" id=tf100304Ring active=false
      rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(132, 132) position=(0, 0)
      component UI.Image
        color = (0.18, 0.357, 0.729, 1)
        sprite = @"UI/look/row_132x132"
        raycastTarget = false
    object "unlockObj" id=tf100304Bought active=false
      rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(112, 112) position=(0, 0)
      component UI.Image
        color = (0.949, 0.718, 0.0196, 1)
        sprite = @"UI/look/row_112x112"
        raycastTarget = false
    object "canBuyObj" id=tf100304CanBuy active=false
      rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(112, 112) position=(0, 0)
      component UI.Image
        color = (0.239, 0.667, 0.384, 1)
        sprite = @"UI/look/row_112x112"
        raycastTarget = false
    object "noCanBuyObj" id=tf100304Locked
      rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(112, 112) position=(0, 0)
      component UI.Image
        color = (0.71, 0.71, 0.71, 1)
        sprite = @"UI/look/row_112x112"
        raycastTarget = false
      object "lock"
        rect anchorMin=(1, 0) anchorMax=(1, 0) pivot=(0.5, 0.5) size=(40, 40) position=(-14, 14)
        component UI.Image
          color = (1, 1, 1, 1)
          sprite = @"UI/look/icon_lock_40"
          raycastTarget = false
    object "imgIcon" id=tf100304Icon
      rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(80, 80) position=(0, 0)
      component UI.Image
        color = (1, 1, 1, 1)
        sprite = @"UI/look/neutral_80x80"
        raycastTarget = false
  object "TianFuBtn_100305" id=tf100305
    rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(112, 112) position=(400, 408)
    component UI.Image
      color = (1, 1, 1, 0)
    component UI.Button
    component TianFuBtnItem
      peizhiID = 100305
      unlockObj = &tf100305Bought
      canBuyObj = &tf100305CanBuy
      noCanBuyObj = &tf100305Locked
      lvQuanObj = &tf100305Ring
      btn = &tf100305
      iconList = [&tf100305Icon]
    object "lvQuanObj" id=tf100305Ring active=false
      rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(132, 132) position=(0, 0)
      component UI.Image
        color = (0.18, 0.357, 0.729, 1)
        sprite = @"UI/look/row_132x132"
        raycastTarget = false
    object "unlockObj" id=tf100305Bought active=false
      rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(112, 112) position=(0, 0)
      component UI.Image
        color = (0.949, 0.718, 0.0196, 1)
        sprite = @"UI/look/row_112x112"
        raycastTarget = false
    object "canBuyObj" id=tf100305CanBuy active=false
      rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(112, 112) position=(0, 0)
      component UI.Image
        color = (0.239, 0.667, 0.384, 1)
        sprite = @"UI/look/row_112x112"
        raycastTarget = false
    object "noCanBuyObj" id=tf100305Locked
      rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(112, 112) position=(0, 0)
      component UI.Image
        color = (0.71, 0.71, 0.71, 1)
        sprite = @"UI/look/row_112x112"
        raycastTarget = false
      object "lock"
        rect anchorMin=(1, 0) anchorMax=(1, 0) pivot=(0.5, 0.5) size=(40, 40) position=(-14, 14)
        component UI.Image
          color = (1, 1, 1, 1)
          sprite = @"UI/look/icon_lock_40"
          raycastTarget = false
    object "imgIcon" id=tf100305Icon
      rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(80, 80) position=(0, 0)
      component UI.Image
        color = (1, 1, 1, 1)
        sprite = @"UI/look/neutral_80x80"
        raycastTarget = false
  object "TianFuBtn_100306" id=tf100306
    rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(112, 112) position=(240, 272)
    component UI.Image
      color = (1, 1, 1, 0)
    component UI.Button
    component TianFuBtnItem
      peizhiID = 100306
      unlockObj = &tf100306Bought
      canBuyObj = &tf100306CanBuy
      noCanBuyObj = &tf100306Locked
      lvQuanObj = &tf100306Ring
      btn = &tf100306
      iconList = [&tf100306Icon]
    object "lvQuanObj" id=tf100306Ring active=false
      rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(132, 132) position=(0, 0)
      component UI.Image
        color = (0.18, 0.357, 0.729, 1)
        sprite = @"UI/look/row_132x132"
        raycastTarget = false
    object "unlockObj" id=tf100306Bought active=false
      rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(112, 112) position=(0, 0)
      component UI.Image
        color = (0.949, 0.718, 0.0196, 1)
        sprite = @"UI/look/row_112x112"
        raycastTarget = false
    object "canBuyObj" id=tf100306CanBuy active=false
      rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(112, 112) position=(0, 0)
      component UI.Image
        color = (0.239, 0.667, 0.384, 1)
        sprite = @"UI/look/row_112x112"
        raycastTarget = false
    object "noCanBuyObj" id=tf100306Locked
      rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(112, 112) position=(0, 0)
      component UI.Image
        color = (0.71, 0.71, 0.71, 1)
        sprite = @"UI/look/row_112x112"
        raycastTarget = false
      object "lock"
        rect anchorMin=(1, 0) anchorMax=(1, 0) pivot=(0.5, 0.5) size=(40, 40) position=(-14, 14)
        component UI.Image
          color = (1, 1, 1, 1)
          sprite = @"UI/look/icon_lock_40"
          raycastTarget = false
    object "imgIcon" id=tf100306Icon
      rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(80, 80) position=(0, 0)
      component UI.Image
        color = (1, 1, 1, 1)
        sprite = @"UI/look/neutral_80x80"
        raycastTarget = false
  object "TianFuBtn_100307" id=tf100307
    rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(112, 112) position=(400, 272)
    component UI.Image
      color = (1, 1, 1, 0)
    component UI.Button
    component TianFuBtnItem
      peizhiID = 100307
      unlockObj = &tf100307Bought
      canBuyObj = &tf100307CanBuy
      noCanBuyObj = &tf100307Locked
      lvQuanObj = &tf100307Ring
      btn = &tf100307
      iconList = [&tf100307Icon]
    object "lvQuanObj" id=tf100307Ring active=false
      rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(132, 132) position=(0, 0)
      component UI.Image
        color = (0.18, 0.357, 0.729, 1)
        sprite = @"UI/look/row_132x132"
        raycastTarget = false
    object "unlockObj" id=tf100307Bought active=false
      rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(112, 112) position=(0, 0)
      component UI.Image
        color = (0.949, 0.718, 0.0196, 1)
        sprite = @"UI/look/row_112x112"
        raycastTarget = false
    object "canBuyObj" id=tf100307CanBuy active=false
      rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(112, 112) position=(0, 0)
      component UI.Image
        color = (0.239, 0.667, 0.384, 1)
        sprite = @"UI/look/row_112x112"
        raycastTarget = false
    object "noCanBuyObj" id=tf100307Locked
      rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(112, 112) position=(0, 0)
      component UI.Image
        color = (0.71, 0.71, 0.71, 1)
        sprite = @"UI/look/row_112x112"
        raycastTarget = false
      object "lock"
        rect anchorMin=(1, 0) anchorMax=(1, 0) pivot=(0.5, 0.5) size=(40, 40) position=(-14, 14)
        component UI.Image
          color = (1, 1, 1, 1)
          sprite = @"UI/look/icon_lock_40"
          raycastTarget = false
    object "imgIcon" id=tf100307Icon
      rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(80, 80) position=(0, 0)
      component UI.Image
        color = (1, 1, 1, 1)
        sprite = @"UI/look/neutral_80x80"
        raycastTarget = false
  object "TianFuBtn_100308" id=tf100308
    rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(112, 112) position=(320, 136)
    component UI.Image
      color = (1, 1, 1, 0)
    component UI.Button
    component TianFuBtnItem
      peizhiID = 100308
      unlockObj = &tf100308Bought
      canBuyObj = &tf100308CanBuy
      noCanBuyObj = &tf100308Locked
      lvQuanObj = &tf100308Ring
      btn = &tf100308
      iconList = [&tf100308Icon]
    object "lvQuanObj" id=tf100308Ring active=false
      rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(132, 132) position=(0, 0)
      component UI.Image
        color = (0.18, 0.357, 0.729, 1)
        sprite = @"UI/look/row_132x132"
        raycastTarget = false
    object "unlockObj" id=tf100308Bought active=false
      rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(112, 112) position=(0, 0)
      component UI.Image
        color = (0.949, 0.718, 0.0196, 1)
        sprite = @"UI/look/row_112x112"
        raycastTarget = false
    object "canBuyObj" id=tf100308CanBuy active=false
      rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(112, 112) position=(0, 0)
      component UI.Image
        color = (0.239, 0.667, 0.384, 1)
        sprite = @"UI/look/row_112x112"
        raycastTarget = false
    object "noCanBuyObj" id=tf100308Locked
      rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(112, 112) position=(0, 0)
      component UI.Image
        color = (0.71, 0.71, 0.71, 1)
        sprite = @"UI/look/row_112x112"
        raycastTarget = false
      object "lock"
        rect anchorMin=(1, 0) anchorMax=(1, 0) pivot=(0.5, 0.5) size=(40, 40) position=(-14, 14)
        component UI.Image
          color = (1, 1, 1, 1)
          sprite = @"UI/look/icon_lock_40"
          raycastTarget = false
    object "imgIcon" id=tf100308Icon
      rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(80, 80) position=(0, 0)
      component UI.Image
        color = (1, 1, 1, 1)
        sprite = @"UI/look/neutral_80x80"
        raycastTarget = false
  object "desBg" id=desBg
    rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0) size=(680, 870) position=(0, -904)
    component UI.Image
      color = (1, 1, 1, 1)
      sprite = @"UI/look/row_680x870"
      raycastTarget = false
    component MyTestVerticalLayout
      heightLittle = 870
      heightBig = 970
      rect = &desBg
    object "hint"
      rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(600, 200) position=(0, 0)
      component UI.Text
        text = "271408"
        fontSize = 36
        alignment = 4
        color = (0.169, 0.169, 0.169, 1)
        raycastTarget = false
      component TextMulLanguage
  object "buyDesObjLittle"
    rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0) size=(680, 870) position=(0, -904)
    component UI.Image
      color = (1, 1, 1, 1)
      sprite = @"UI/look/row_680x870"
    component TianFuDesBtnState
      isBigDes = false
      btnObj = &desLittleBuy
      imgDuigou = &desLittleBought
      img2Xuan1 = &desLittleAlternative
      imgNeedLast = &desLittleNeedEarlier
      btnBuy = &desLittleBuy
      txtCostTF = &desLittleCost
      txtName = &desLittleName
      txtDesList = [&desLittleLine1, &desLittleLine2, &desLittleLine3]
      btnImg = &desLittleBuy
      imgLeaf = &desLittleLeaf
    object "txtName" id=desLittleName
      rect anchorMin=(0.5, 1) anchorMax=(0.5, 1) pivot=(0.5, 1) size=(616, 80) position=(0, -32)
      component UI.Text
        text = ""
        fontSize = 64
        alignment = 4
        color = (0.169, 0.169, 0.169, 1)
        raycastTarget = false
    object "costChip"
      rect anchorMin=(0.5, 1) anchorMax=(0.5, 1) pivot=(0.5, 1) size=(220, 80) position=(0, -136)
      component UI.Image
        color = (1, 1, 1, 1)
        sprite = @"UI/look/chip_220x80"
        raycastTarget = false
      object "imgLeaf" id=desLittleLeaf
        rect anchorMin=(0, 0.5) anchorMax=(0, 0.5) pivot=(0, 0.5) size=(56, 56) position=(12, 0)
        component UI.Image
          color = (1, 1, 1, 1)
          sprite = @"UI/look/icon_talents_56"
          raycastTarget = false
      object "txtCostTF" id=desLittleCost
        rect anchorMin=(0, 0.5) anchorMax=(0, 0.5) pivot=(0, 0.5) size=(124, 80) position=(80, 0)
        component UI.Text
          text = ""
          fontSize = 48
          alignment = 3
          color = (0.169, 0.169, 0.169, 1)
          raycastTarget = false
    object "line1" active=false
      rect anchorMin=(0.5, 1) anchorMax=(0.5, 1) pivot=(0.5, 1) size=(600, 140) position=(0, -256)
      object "txtDes" id=desLittleLine1
        rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(600, 140) position=(0, 0)
        component UI.Text
          text = ""
          fontSize = 36
          alignment = 1
          color = (0.169, 0.169, 0.169, 1)
          raycastTarget = false
    object "line2" active=false
      rect anchorMin=(0.5, 1) anchorMax=(0.5, 1) pivot=(0.5, 1) size=(600, 140) position=(0, -406)
      object "txtDes" id=desLittleLine2
        rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(600, 140) position=(0, 0)
        component UI.Text
          text = ""
          fontSize = 36
          alignment = 1
          color = (0.169, 0.169, 0.169, 1)
          raycastTarget = false
    object "line3" active=false
      rect anchorMin=(0.5, 1) anchorMax=(0.5, 1) pivot=(0.5, 1) size=(600, 140) position=(0, -556)
      object "txtDes" id=desLittleLine3
        rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(600, 140) position=(0, 0)
        component UI.Text
          text = ""
          fontSize = 36
          alignment = 1
          color = (0.169, 0.169, 0.169, 1)
          raycastTarget = false
    object "imgDuigou" id=desLittleBought active=false
      rect anchorMin=(0.5, 0) anchorMax=(0.5, 0) pivot=(0.5, 0) size=(560, 96) position=(0, 48)
      component UI.Image
        color = (0.239, 0.667, 0.384, 1)
        sprite = @"UI/look/chip_560x96"
        raycastTarget = false
      object "Text"
        rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(528, 96) position=(0, 0)
        component UI.Text
          text = "271405"
          fontSize = 36
          alignment = 4
          color = (1, 1, 1, 1)
          raycastTarget = false
        component TextMulLanguage
    object "img2Xuan1" id=desLittleAlternative active=false
      rect anchorMin=(0.5, 0) anchorMax=(0.5, 0) pivot=(0.5, 0) size=(560, 96) position=(0, 48)
      component UI.Image
        color = (0.71, 0.71, 0.71, 1)
        sprite = @"UI/look/chip_560x96"
        raycastTarget = false
      object "Text"
        rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(528, 96) position=(0, 0)
        component UI.Text
          text = "271406"
          fontSize = 36
          alignment = 4
          color = (1, 1, 1, 1)
          raycastTarget = false
        component TextMulLanguage
    object "imgNeedLast" id=desLittleNeedEarlier active=false
      rect anchorMin=(0.5, 0) anchorMax=(0.5, 0) pivot=(0.5, 0) size=(560, 96) position=(0, 48)
      component UI.Image
        color = (0.71, 0.71, 0.71, 1)
        sprite = @"UI/look/chip_560x96"
        raycastTarget = false
      object "Text"
        rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(528, 96) position=(0, 0)
        component UI.Text
          text = "271407"
          fontSize = 36
          alignment = 4
          color = (1, 1, 1, 1)
          raycastTarget = false
        component TextMulLanguage
    object "btnBuy" id=desLittleBuy active=false
      rect anchorMin=(0.5, 0) anchorMax=(0.5, 0) pivot=(0.5, 0) size=(480, 120) position=(0, 36)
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
  object "buyDesObjBig"
    rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0) size=(680, 970) position=(0, -904)
    component UI.Image
      color = (1, 1, 1, 1)
      sprite = @"UI/look/row_680x970"
    component TianFuDesBtnState
      isBigDes = true
      btnObj = &desBigBuy
      imgDuigou = &desBigBought
      img2Xuan1 = &desBigAlternative
      imgNeedLast = &desBigNeedEarlier
      btnBuy = &desBigBuy
      txtCostTF = &desBigCost
      txtName = &desBigName
      txtDesList = [&desBigLine1, &desBigLine2, &desBigLine3]
      btnImg = &desBigBuy
      imgLeaf = &desBigLeaf
    object "txtName" id=desBigName
      rect anchorMin=(0.5, 1) anchorMax=(0.5, 1) pivot=(0.5, 1) size=(616, 80) position=(0, -32)
      component UI.Text
        text = ""
        fontSize = 64
        alignment = 4
        color = (0.169, 0.169, 0.169, 1)
        raycastTarget = false
    object "costChip"
      rect anchorMin=(0.5, 1) anchorMax=(0.5, 1) pivot=(0.5, 1) size=(220, 80) position=(0, -136)
      component UI.Image
        color = (1, 1, 1, 1)
        sprite = @"UI/look/chip_220x80"
        raycastTarget = false
      object "imgLeaf" id=desBigLeaf
        rect anchorMin=(0, 0.5) anchorMax=(0, 0.5) pivot=(0, 0.5) size=(56, 56) position=(12, 0)
        component UI.Image
          color = (1, 1, 1, 1)
          sprite = @"UI/look/icon_talents_56"
          raycastTarget = false
      object "txtCostTF" id=desBigCost
        rect anchorMin=(0, 0.5) anchorMax=(0, 0.5) pivot=(0, 0.5) size=(124, 80) position=(80, 0)
        component UI.Text
          text = ""
          fontSize = 48
          alignment = 3
          color = (0.169, 0.169, 0.169, 1)
          raycastTarget = false
    object "line1" active=false
      rect anchorMin=(0.5, 1) anchorMax=(0.5, 1) pivot=(0.5, 1) size=(600, 140) position=(0, -256)
      object "txtDes" id=desBigLine1
        rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(600, 140) position=(0, 0)
        component UI.Text
          text = ""
          fontSize = 36
          alignment = 1
          color = (0.169, 0.169, 0.169, 1)
          raycastTarget = false
    object "line2" active=false
      rect anchorMin=(0.5, 1) anchorMax=(0.5, 1) pivot=(0.5, 1) size=(600, 140) position=(0, -406)
      object "txtDes" id=desBigLine2
        rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(600, 140) position=(0, 0)
        component UI.Text
          text = ""
          fontSize = 36
          alignment = 1
          color = (0.169, 0.169, 0.169, 1)
          raycastTarget = false
    object "line3" active=false
      rect anchorMin=(0.5, 1) anchorMax=(0.5, 1) pivot=(0.5, 1) size=(600, 140) position=(0, -556)
      object "txtDes" id=desBigLine3
        rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(600, 140) position=(0, 0)
        component UI.Text
          text = ""
          fontSize = 36
          alignment = 1
          color = (0.169, 0.169, 0.169, 1)
          raycastTarget = false
    object "imgDuigou" id=desBigBought active=false
      rect anchorMin=(0.5, 0) anchorMax=(0.5, 0) pivot=(0.5, 0) size=(560, 96) position=(0, 48)
      component UI.Image
        color = (0.239, 0.667, 0.384, 1)
        sprite = @"UI/look/chip_560x96"
        raycastTarget = false
      object "Text"
        rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(528, 96) position=(0, 0)
        component UI.Text
          text = "271405"
          fontSize = 36
          alignment = 4
          color = (1, 1, 1, 1)
          raycastTarget = false
        component TextMulLanguage
    object "img2Xuan1" id=desBigAlternative active=false
      rect anchorMin=(0.5, 0) anchorMax=(0.5, 0) pivot=(0.5, 0) size=(560, 96) position=(0, 48)
      component UI.Image
        color = (0.71, 0.71, 0.71, 1)
        sprite = @"UI/look/chip_560x96"
        raycastTarget = false
      object "Text"
        rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(528, 96) position=(0, 0)
        component UI.Text
          text = "271406"
          fontSize = 36
          alignment = 4
          color = (1, 1, 1, 1)
          raycastTarget = false
        component TextMulLanguage
    object "imgNeedLast" id=desBigNeedEarlier active=false
      rect anchorMin=(0.5, 0) anchorMax=(0.5, 0) pivot=(0.5, 0) size=(560, 96) position=(0, 48)
      component UI.Image
        color = (0.71, 0.71, 0.71, 1)
        sprite = @"UI/look/chip_560x96"
        raycastTarget = false
      object "Text"
        rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(528, 96) position=(0, 0)
        component UI.Text
          text = "271407"
          fontSize = 36
          alignment = 4
          color = (1, 1, 1, 1)
          raycastTarget = false
        component TextMulLanguage
    object "btnBuy" id=desBigBuy active=false
      rect anchorMin=(0.5, 0) anchorMax=(0.5, 0) pivot=(0.5, 0) size=(480, 120) position=(0, 36)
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
