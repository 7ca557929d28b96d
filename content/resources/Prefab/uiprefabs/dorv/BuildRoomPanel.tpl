# The view BuildRoomPanelUIQ
# Written by uigen (tools/uigen); edit the generator, not this file.
object "BuildRoomPanel"
  rect anchorMin=(0, 0) anchorMax=(1, 1) pivot=(0.5, 0.5) size=(0, 0) position=(0, 0)
  component UI.Image
    color = (0, 0, 0, 0.55)
  component BuildRoomPanelUIQ
  object "Panel"
    rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(1032, 1132) position=(0, 0)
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
          text = "270122"
          fontSize = 48
          alignment = 4
          color = (1, 1, 1, 1)
          raycastTarget = false
        component TextMulLanguage
    object "Body"
      rect anchorMin=(0, 0) anchorMax=(1, 1) pivot=(0.5, 0.5) size=(-80, -192) position=(0, -56)
      object "picFrame"
        rect anchorMin=(0, 1) anchorMax=(0, 1) pivot=(0, 1) size=(576, 352) position=(188, 0)
        component UI.Image
          color = (1, 1, 1, 1)
          sprite = @"UI/look/neutral_576x352"
          raycastTarget = false
      object "imgIcon"
        rect anchorMin=(0, 1) anchorMax=(0, 1) pivot=(0, 1) size=(560, 336) position=(196, -8)
        component UI.Image
          color = (1, 1, 1, 1)
          raycastTarget = false
          preserveAspect = true
      object "txtTitle"
        rect anchorMin=(0, 1) anchorMax=(0, 1) pivot=(0, 1) size=(952, 64) position=(0, -368)
        component UI.Text
          text = ""
          fontSize = 48
          alignment = 4
          color = (0.169, 0.169, 0.169, 1)
          raycastTarget = false
      object "txtDes"
        rect anchorMin=(0, 1) anchorMax=(0, 1) pivot=(0, 1) size=(904, 132) position=(24, -440)
        component UI.Text
          text = ""
          fontSize = 36
          alignment = 1
          color = (0.169, 0.169, 0.169, 1)
          raycastTarget = false
      object "propertyList"
        rect anchorMin=(0, 1) anchorMax=(0, 1) pivot=(0, 1) size=(952, 112) position=(0, -592)
        component UI.HorizontalLayoutGroup
          spacing = 16
          childAlignment = 4
        object "property1"
          rect anchorMin=(0, 0.5) anchorMax=(0, 0.5) pivot=(0, 0.5) size=(148, 96) position=(0, 0)
          component UI.Image
            color = (1, 1, 1, 1)
            sprite = @"UI/look/chip_148x96"
            raycastTarget = false
          component BuildingPropertyIconItem
            itemID = 1
          object "caption"
            rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(136, 88) position=(0, 0)
            component UI.Text
              text = "270911"
              fontSize = 28
              alignment = 4
              color = (0.169, 0.169, 0.169, 1)
              raycastTarget = false
            component TextMulLanguage
        object "property2"
          rect anchorMin=(0, 0.5) anchorMax=(0, 0.5) pivot=(0, 0.5) size=(148, 96) position=(0, 0)
          component UI.Image
            color = (1, 1, 1, 1)
            sprite = @"UI/look/chip_148x96"
            raycastTarget = false
          component BuildingPropertyIconItem
            itemID = 2
          object "caption"
            rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(136, 88) position=(0, 0)
            component UI.Text
              text = "270912"
              fontSize = 28
              alignment = 4
              color = (0.169, 0.169, 0.169, 1)
              raycastTarget = false
            component TextMulLanguage
        object "property3"
          rect anchorMin=(0, 0.5) anchorMax=(0, 0.5) pivot=(0, 0.5) size=(148, 96) position=(0, 0)
          component UI.Image
            color = (1, 1, 1, 1)
            sprite = @"UI/look/chip_148x96"
            raycastTarget = false
          component BuildingPropertyIconItem
            itemID = 3
          object "caption"
            rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(136, 88) position=(0, 0)
            component UI.Text
              text = "270913"
              fontSize = 28
              alignment = 4
              color = (0.169, 0.169, 0.169, 1)
              raycastTarget = false
            component TextMulLanguage
        object "property4"
          rect anchorMin=(0, 0.5) anchorMax=(0, 0.5) pivot=(0, 0.5) size=(148, 96) position=(0, 0)
          component UI.Image
            color = (1, 1, 1, 1)
            sprite = @"UI/look/chip_148x96"
            raycastTarget = false
          component BuildingPropertyIconItem
            itemID = 4
          object "caption"
            rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(136, 88) position=(0, 0)
            component UI.Text
              text = "270914"
              fontSize = 28
              alignment = 4
              color = (0.169, 0.169, 0.169, 1)
              raycastTarget = false
            component TextMulLanguage
        object "property5"
          rect anchorMin=(0, 0.5) anchorMax=(0, 0.5) pivot=(0, 0.5) size=(148, 96) position=(0, 0)
          component UI.Image
            color = (1, 1, 1, 1)
            sprite = @"UI/look/chip_148x96"
            raycastTarget = false
          component BuildingPropertyIconItem
            itemID = 5
          object "caption"
            rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(136, 88) position=(0, 0)
            component UI.Text
              text = "270915"
              fontSize = 28
              alignment = 4
              color = (0.169, 0.169, 0.169, 1)
              raycastTarget = false
            component TextMulLanguage
        object "property6"
          rect anchorMin=(0, 0.5) anchorMax=(0, 0.5) pivot=(0, 0.5) size=(148, 96) position=(0, 0)
          component UI.Image
            color = (1, 1, 1, 1)
            sprite = @"UI/look/chip_148x96"
            raycastTarget = false
          component BuildingPropertyIconItem
            itemID = 6
          object "caption"
            rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(136, 88) position=(0, 0)
            component UI.Text
              text = "270916"
              fontSize = 28
              alignment = 4
              color = (0.169, 0.169, 0.169, 1)
              raycastTarget = false
            component TextMulLanguage
      object "btnBuy"
        rect anchorMin=(0.5, 0) anchorMax=(0.5, 0) pivot=(0.5, 0) size=(520, 150) position=(0, 8)
        component UI.Image
          color = (1, 1, 1, 1)
          sprite = @"UI/look/button_primary_520x150"
        component UI.Button
        object "Text"
          rect anchorMin=(0, 0.5) anchorMax=(1, 1) pivot=(0.5, 0.5) size=(-16, -8) position=(0, -4)
          component UI.Text
            text = "270121"
            fontSize = 48
            alignment = 4
            color = (1, 1, 1, 1)
            raycastTarget = false
          component TextMulLanguage
        object "coin"
          rect anchorMin=(0.5, 0) anchorMax=(0.5, 0) pivot=(0.5, 0) size=(44, 44) position=(-110, 14)
          component UI.Image
            color = (1, 1, 1, 1)
            sprite = @"UI/look/icon_coin_44"
            raycastTarget = false
        object "txtCost1"
          rect anchorMin=(0.5, 0) anchorMax=(0.5, 0) pivot=(0, 0) size=(300, 56) position=(-80, 8)
          component UI.Text
            text = ""
            fontSize = 36
            alignment = 3
            color = (1, 1, 1, 1)
            raycastTarget = false
      object "btnBuyNo" active=false
        rect anchorMin=(0.5, 0) anchorMax=(0.5, 0) pivot=(0.5, 0) size=(520, 150) position=(0, 8)
        component UI.Image
          color = (1, 1, 1, 1)
          sprite = @"UI/look/button_disabled_520x150"
        component UI.Button
          interactable = true
        object "Text"
          rect anchorMin=(0, 0.5) anchorMax=(1, 1) pivot=(0.5, 0.5) size=(-16, -8) position=(0, -4)
          component UI.Text
            text = "270121"
            fontSize = 48
            alignment = 4
            color = (1, 1, 1, 1)
            raycastTarget = false
          component TextMulLanguage
        object "coin"
          rect anchorMin=(0.5, 0) anchorMax=(0.5, 0) pivot=(0.5, 0) size=(44, 44) position=(-110, 14)
          component UI.Image
            color = (1, 1, 1, 1)
            sprite = @"UI/look/icon_coin_44"
            raycastTarget = false
        object "txtCost2"
          rect anchorMin=(0.5, 0) anchorMax=(0.5, 0) pivot=(0, 0) size=(300, 56) position=(-80, 8)
          component UI.Text
            text = ""
            fontSize = 36
            alignment = 3
            color = (1, 1, 1, 1)
            raycastTarget = false
  object "btnBack"
    rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(88, 88) position=(444, 494)
    component UI.Image
      color = (1, 1, 1, 1)
      sprite = @"UI/look/icon_close_88"
    component UI.Button
    component Veltrix.UI.FrameCloseButton
