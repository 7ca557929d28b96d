# The view TuJianPanelUIQ
# Written by uigen (tools/uigen); edit the generator, not this file.
object "TuJianPanel"
  rect anchorMin=(0, 0) anchorMax=(1, 1) pivot=(0.5, 0.5) size=(0, 0) position=(0, 0)
  component UI.Image
    color = (0, 0, 0, 0.55)
  component TuJianPanelUIQ
  object "Panel"
    rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(1032, 1672) position=(0, 0)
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
          text = "270004"
          fontSize = 48
          alignment = 4
          color = (1, 1, 1, 1)
          raycastTarget = false
        component TextMulLanguage
    object "Body"
      rect anchorMin=(0, 0) anchorMax=(1, 1) pivot=(0.5, 0.5) size=(-80, -192) position=(0, -56)
      object "coins"
        rect anchorMin=(0, 1) anchorMax=(0, 1) pivot=(0, 1) size=(300, 80) position=(0, 0)
        component UI.Image
          color = (1, 1, 1, 1)
          sprite = @"UI/look/chip_300x80"
          raycastTarget = false
        object "icon"
          rect anchorMin=(0, 0.5) anchorMax=(0, 0.5) pivot=(0, 0.5) size=(56, 56) position=(12, 0)
          component UI.Image
            color = (1, 1, 1, 1)
            sprite = @"UI/look/icon_coin_56"
            raycastTarget = false
        object "moenyText"
          rect anchorMin=(0, 0.5) anchorMax=(0, 0.5) pivot=(0, 0.5) size=(210, 80) position=(76, 0)
          component UI.Text
            text = ""
            fontSize = 36
            alignment = 3
            color = (0.169, 0.169, 0.169, 1)
            raycastTarget = false
      object "diamonds"
        rect anchorMin=(0, 1) anchorMax=(0, 1) pivot=(0, 1) size=(220, 80) position=(316, 0)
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
        object "carHouseText"
          rect anchorMin=(0, 0.5) anchorMax=(0, 0.5) pivot=(0, 0.5) size=(130, 80) position=(76, 0)
          component UI.Text
            text = ""
            fontSize = 36
            alignment = 3
            color = (0.169, 0.169, 0.169, 1)
            raycastTarget = false
      object "btnGoToPartMarket"
        rect anchorMin=(0, 1) anchorMax=(0, 1) pivot=(0, 1) size=(380, 80) position=(572, 0)
        component UI.Image
          color = (1, 1, 1, 1)
          sprite = @"UI/look/button_primary_380x80"
        component UI.Button
        object "Text"
          rect anchorMin=(0, 0) anchorMax=(1, 1) pivot=(0.5, 0.5) size=(-16, -16) position=(0, 0)
          component UI.Text
            text = "270113"
            fontSize = 36
            alignment = 4
            color = (1, 1, 1, 1)
            raycastTarget = false
          component TextMulLanguage
      object "mScrollView"
        rect anchorMin=(0, 1) anchorMax=(0, 1) pivot=(0, 1) size=(952, 1352) position=(0, -96)
        component UI.Image
          color = (1, 1, 1, 0)
        component UI.ScrollRect
          content = &tujian_content
          viewport = &tujian_viewport
          horizontal = false
          vertical = true
        object "Viewport" id=tujian_viewport
          rect anchorMin=(0, 0) anchorMax=(1, 1) pivot=(0.5, 0.5) size=(0, 0) position=(0, 0)
          component UI.RectMask2D
          object "Content" id=tujian_content
            rect anchorMin=(0, 1) anchorMax=(1, 1) pivot=(0.5, 1) size=(0, 0) position=(0, 0)
            component UI.GridLayoutGroup
              cellSize = (288, 372)
              spacing = (24, 24)
              constraint = 1
              constraintCount = 3
              childAlignment = 1
            component UI.ContentSizeFitter
              verticalFit = 2
  object "btnBack"
    rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(88, 88) position=(444, 764)
    component UI.Image
      color = (1, 1, 1, 1)
      sprite = @"UI/look/icon_close_88"
    component UI.Button
    component Veltrix.UI.FrameCloseButton
  object "Templates" active=false
    rect anchorMin=(0, 0) anchorMax=(1, 1) pivot=(0.5, 0.5) size=(0, 0) position=(0, 0)
    object "TuJianCarditem" id=card
      rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(288, 372) position=(0, 0)
      component UI.Image
        color = (1, 1, 1, 1)
        sprite = @"UI/look/row_288x372"
      component TuJianCarditem
        unLockBtn = &card_unLockBtn
        lockBtn = &card_lockBtn
        productBtn = &card_productBtn
        carIcon = &card_carIcon
        carBg = &card_carBg
        carLevel = &card_carLevel
        carPrice = &card_carPrice
        carName = &card_carName
        rightIcon = &card_rightIcon
        waitForLevel = &card_waitForLevel
        lockPanel = &card_lockPanel
        ProductPanel = &card_ProductPanel
      object "carBg" id=card_carBg
        rect anchorMin=(0, 1) anchorMax=(0, 1) pivot=(0, 1) size=(264, 200) position=(12, -12)
        component UI.Image
          color = (1, 1, 1, 1)
          raycastTarget = false
          preserveAspect = true
      object "carIcon" id=card_carIcon
        rect anchorMin=(0, 1) anchorMax=(0, 1) pivot=(0, 1) size=(240, 176) position=(24, -24)
        component UI.Image
          color = (1, 1, 1, 1)
          raycastTarget = false
          preserveAspect = true
      object "rightIcon" id=card_rightIcon
        rect anchorMin=(1, 1) anchorMax=(1, 1) pivot=(1, 1) size=(64, 64) position=(-8, -8)
        component UI.Image
          color = (1, 1, 1, 1)
          raycastTarget = false
          preserveAspect = true
      object "carName" id=card_carName
        rect anchorMin=(0, 1) anchorMax=(0, 1) pivot=(0, 1) size=(272, 48) position=(8, -216)
        component UI.Text
          text = ""
          fontSize = 36
          alignment = 4
          color = (0.169, 0.169, 0.169, 1)
          raycastTarget = false
      object "level"
        rect anchorMin=(0, 1) anchorMax=(0, 1) pivot=(0, 1) size=(112, 44) position=(16, -272)
        component UI.Image
          color = (1, 1, 1, 1)
          sprite = @"UI/look/badge_112x44"
          raycastTarget = false
        object "carLevel" id=card_carLevel
          rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(100, 44) position=(0, 0)
          component UI.Text
            text = ""
            fontSize = 28
            alignment = 4
            color = (1, 1, 1, 1)
            raycastTarget = false
      object "coin"
        rect anchorMin=(0, 1) anchorMax=(0, 1) pivot=(0, 1) size=(32, 32) position=(144, -278)
        component UI.Image
          color = (1, 1, 1, 1)
          sprite = @"UI/look/icon_coin_32"
          raycastTarget = false
      object "carPrice" id=card_carPrice
        rect anchorMin=(0, 1) anchorMax=(0, 1) pivot=(0, 1) size=(100, 44) position=(180, -272)
        component UI.Text
          text = ""
          fontSize = 28
          alignment = 3
          color = (0.169, 0.169, 0.169, 1)
          raycastTarget = false
      object "unLockBtn" id=card_unLockBtn
        rect anchorMin=(0, 0) anchorMax=(1, 1) pivot=(0.5, 0.5) size=(0, 0) position=(0, 0)
        component UI.Image
          color = (1, 1, 1, 0)
        component UI.Button
      object "waitForLevel" id=card_waitForLevel active=false
        rect anchorMin=(0, 1) anchorMax=(0, 1) pivot=(0, 1) size=(136, 44) position=(8, -8)
        component UI.Image
          color = (1, 1, 1, 1)
          sprite = @"UI/look/badge_136x44"
          raycastTarget = false
        object "Text"
          rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(128, 44) position=(0, 0)
          component UI.Text
            text = "240032"
            fontSize = 28
            alignment = 4
            color = (1, 1, 1, 1)
            raycastTarget = false
          component TextMulLanguage
      object "lockPanel" id=card_lockPanel active=false
        rect anchorMin=(0, 0) anchorMax=(1, 1) pivot=(0.5, 0.5) size=(0, 0) position=(0, 0)
        component UI.Image
          color = (0.106, 0.122, 0.153, 0.55)
          raycastTarget = false
        object "lock"
          rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(96, 96) position=(0, 60)
          component UI.Image
            color = (1, 1, 1, 1)
            sprite = @"UI/look/icon_lock_96"
            raycastTarget = false
        object "lockBtn" id=card_lockBtn
          rect anchorMin=(0, 0) anchorMax=(1, 1) pivot=(0.5, 0.5) size=(0, 0) position=(0, 0)
          component UI.Image
            color = (1, 1, 1, 0)
          component UI.Button
      object "ProductPanel" id=card_ProductPanel active=false
        rect anchorMin=(0, 0) anchorMax=(1, 1) pivot=(0.5, 0.5) size=(0, 0) position=(0, 0)
        component UI.Image
          color = (0.239, 0.667, 0.384, 0.25)
          raycastTarget = false
        object "ready"
          rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(200, 64) position=(0, 60)
          component UI.Image
            color = (1, 1, 1, 1)
            sprite = @"UI/look/badge_200x64"
            raycastTarget = false
          object "Text"
            rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(188, 60) position=(0, 0)
            component UI.Text
              text = "271705"
              fontSize = 36
              alignment = 4
              color = (1, 1, 1, 1)
              raycastTarget = false
            component TextMulLanguage
        object "productBtn" id=card_productBtn
          rect anchorMin=(0, 0) anchorMax=(1, 1) pivot=(0.5, 0.5) size=(0, 0) position=(0, 0)
          component UI.Image
            color = (1, 1, 1, 0)
          component UI.Button
