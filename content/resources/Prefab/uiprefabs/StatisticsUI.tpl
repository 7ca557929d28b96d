# The view StatisticsUI
# Written by uigen (tools/uigen); edit the generator, not this file.
object "StatisticsUI"
  rect anchorMin=(0, 0) anchorMax=(1, 1) pivot=(0.5, 0.5) size=(0, 0) position=(0, 0)
  component UI.Image
    color = (0, 0, 0, 0.55)
  component StatisticsUI
  object "Panel"
    rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(1032, 1424) position=(0, 0)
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
          text = "270007"
          fontSize = 48
          alignment = 4
          color = (1, 1, 1, 1)
          raycastTarget = false
        component TextMulLanguage
    object "Body"
      rect anchorMin=(0, 0) anchorMax=(1, 1) pivot=(0.5, 0.5) size=(-80, -192) position=(0, -56)
      object "IncomeItemUI"
        rect anchorMin=(0.5, 1) anchorMax=(0.5, 1) pivot=(0.5, 1) size=(936, 104) position=(0, -8)
        component UI.Image
          color = (1, 1, 1, 1)
          sprite = @"UI/look/row_936x104"
          raycastTarget = false
        component IncomeItemUI
          icon = &IncomeItemUI_icon
          titleText = &IncomeItemUI_title
          contentText = &IncomeItemUI_content
        object "icon" id=IncomeItemUI_icon
          rect anchorMin=(0, 0.5) anchorMax=(0, 0.5) pivot=(0, 0.5) size=(80, 80) position=(16, 0)
          component UI.Image
            color = (1, 1, 1, 1)
            sprite = @"UI/look/icon_coin_80"
            raycastTarget = false
        object "titleText" id=IncomeItemUI_title
          rect anchorMin=(0, 0.5) anchorMax=(0, 0.5) pivot=(0, 0.5) size=(396, 56) position=(120, 0)
          component UI.Text
            text = "270721"
            fontSize = 36
            alignment = 3
            color = (0.169, 0.169, 0.169, 1)
            raycastTarget = false
          component TextMulLanguage
        object "contentText" id=IncomeItemUI_content
          rect anchorMin=(1, 0.5) anchorMax=(1, 0.5) pivot=(1, 0.5) size=(396, 56) position=(-24, 0)
          component UI.Text
            text = ""
            fontSize = 48
            alignment = 5
            color = (0.169, 0.169, 0.169, 1)
            raycastTarget = false
      object "StaffCostItemUI"
        rect anchorMin=(0.5, 1) anchorMax=(0.5, 1) pivot=(0.5, 1) size=(936, 104) position=(0, -124)
        component UI.Image
          color = (1, 1, 1, 1)
          sprite = @"UI/look/row_936x104"
          raycastTarget = false
        component StaffCostItemUI
          icon = &StaffCostItemUI_icon
          titleText = &StaffCostItemUI_title
          contentText = &StaffCostItemUI_content
        object "icon" id=StaffCostItemUI_icon
          rect anchorMin=(0, 0.5) anchorMax=(0, 0.5) pivot=(0, 0.5) size=(80, 80) position=(16, 0)
          component UI.Image
            color = (1, 1, 1, 1)
            sprite = @"UI/look/icon_portrait_80"
            raycastTarget = false
        object "titleText" id=StaffCostItemUI_title
          rect anchorMin=(0, 0.5) anchorMax=(0, 0.5) pivot=(0, 0.5) size=(396, 56) position=(120, 0)
          component UI.Text
            text = "270722"
            fontSize = 36
            alignment = 3
            color = (0.169, 0.169, 0.169, 1)
            raycastTarget = false
          component TextMulLanguage
        object "contentText" id=StaffCostItemUI_content
          rect anchorMin=(1, 0.5) anchorMax=(1, 0.5) pivot=(1, 0.5) size=(396, 56) position=(-24, 0)
          component UI.Text
            text = ""
            fontSize = 48
            alignment = 5
            color = (0.169, 0.169, 0.169, 1)
            raycastTarget = false
      object "CarCountItemUI"
        rect anchorMin=(0.5, 1) anchorMax=(0.5, 1) pivot=(0.5, 1) size=(936, 104) position=(0, -240)
        component UI.Image
          color = (1, 1, 1, 1)
          sprite = @"UI/look/row_936x104"
          raycastTarget = false
        component CarCountItemUI
          icon = &CarCountItemUI_icon
          titleText = &CarCountItemUI_title
          contentText = &CarCountItemUI_content
        object "icon" id=CarCountItemUI_icon
          rect anchorMin=(0, 0.5) anchorMax=(0, 0.5) pivot=(0, 0.5) size=(80, 80) position=(16, 0)
          component UI.Image
            color = (1, 1, 1, 1)
            sprite = @"UI/look/icon_garage_80"
            raycastTarget = false
        object "titleText" id=CarCountItemUI_title
          rect anchorMin=(0, 0.5) anchorMax=(0, 0.5) pivot=(0, 0.5) size=(396, 56) position=(120, 0)
          component UI.Text
            text = "270723"
            fontSize = 36
            alignment = 3
            color = (0.169, 0.169, 0.169, 1)
            raycastTarget = false
          component TextMulLanguage
        object "contentText" id=CarCountItemUI_content
          rect anchorMin=(1, 0.5) anchorMax=(1, 0.5) pivot=(1, 0.5) size=(396, 56) position=(-24, 0)
          component UI.Text
            text = ""
            fontSize = 48
            alignment = 5
            color = (0.169, 0.169, 0.169, 1)
            raycastTarget = false
      object "DayStatisticsUI"
        rect anchorMin=(0.5, 1) anchorMax=(0.5, 1) pivot=(0.5, 1) size=(936, 150) position=(0, -356)
        component UI.Image
          color = (1, 1, 1, 1)
          sprite = @"UI/look/row_936x150"
          raycastTarget = false
        component DayStatisticsUI
          icon = &DayStatisticsUI_icon
          titleText = &DayStatisticsUI_title
          contentText = &DayStatisticsUI_content
        object "icon" id=DayStatisticsUI_icon
          rect anchorMin=(0, 1) anchorMax=(0, 1) pivot=(0, 0.5) size=(80, 80) position=(16, -56)
          component UI.Image
            color = (1, 1, 1, 1)
            sprite = @"UI/look/icon_tasks_80"
            raycastTarget = false
        object "titleText" id=DayStatisticsUI_title
          rect anchorMin=(0, 1) anchorMax=(0, 1) pivot=(0, 1) size=(792, 48) position=(120, -14)
          component UI.Text
            text = "270724"
            fontSize = 36
            alignment = 3
            color = (0.169, 0.169, 0.169, 1)
            raycastTarget = false
          component TextMulLanguage
        object "contentText" id=DayStatisticsUI_content
          rect anchorMin=(0, 1) anchorMax=(0, 1) pivot=(0, 1) size=(792, 76) position=(120, -66)
          component UI.Text
            text = ""
            fontSize = 28
            alignment = 0
            color = (0.169, 0.169, 0.169, 1)
            raycastTarget = false
      object "PartsStatisticsUI"
        rect anchorMin=(0.5, 1) anchorMax=(0.5, 1) pivot=(0.5, 1) size=(936, 200) position=(0, -518)
        component UI.Image
          color = (1, 1, 1, 1)
          sprite = @"UI/look/row_936x200"
          raycastTarget = false
        component PartsStatisticsUI
          icon = &PartsStatisticsUI_icon
          titleText = &PartsStatisticsUI_title
          contentText = &PartsStatisticsUI_content
          lunTaiText = &PartsStatisticsUI_lunTaiText
          neiShiText = &PartsStatisticsUI_neiShiText
          yinQinText = &PartsStatisticsUI_yinQinText
          diPanText = &PartsStatisticsUI_diPanText
          teShuText = &PartsStatisticsUI_teShuText
        object "icon" id=PartsStatisticsUI_icon
          rect anchorMin=(0, 1) anchorMax=(0, 1) pivot=(0, 0.5) size=(80, 80) position=(16, -56)
          component UI.Image
            color = (1, 1, 1, 1)
            sprite = @"UI/look/icon_market_80"
            raycastTarget = false
        object "titleText" id=PartsStatisticsUI_title
          rect anchorMin=(0, 1) anchorMax=(0, 1) pivot=(0, 1) size=(792, 48) position=(120, -14)
          component UI.Text
            text = "270725"
            fontSize = 36
            alignment = 3
            color = (0.169, 0.169, 0.169, 1)
            raycastTarget = false
          component TextMulLanguage
        object "contentText" id=PartsStatisticsUI_content
          rect anchorMin=(0, 1) anchorMax=(0, 1) pivot=(0, 1) size=(792, 44) position=(120, -66)
          component UI.Text
            text = ""
            fontSize = 28
            alignment = 0
            color = (0.169, 0.169, 0.169, 1)
            raycastTarget = false
        object "kind1"
          rect anchorMin=(0, 0) anchorMax=(0, 0) pivot=(0, 0) size=(152, 84) position=(120, 12)
          object "name"
            rect anchorMin=(0.5, 1) anchorMax=(0.5, 1) pivot=(0.5, 1) size=(152, 36) position=(0, 0)
            component UI.Text
              text = "270711"
              fontSize = 28
              alignment = 4
              color = (0.169, 0.169, 0.169, 1)
              raycastTarget = false
            component TextMulLanguage
          object "lunTaiText" id=PartsStatisticsUI_lunTaiText
            rect anchorMin=(0.5, 0) anchorMax=(0.5, 0) pivot=(0.5, 0) size=(152, 48) position=(0, 0)
            component UI.Text
              text = ""
              fontSize = 48
              alignment = 4
              color = (0.169, 0.169, 0.169, 1)
              raycastTarget = false
        object "kind2"
          rect anchorMin=(0, 0) anchorMax=(0, 0) pivot=(0, 0) size=(152, 84) position=(280, 12)
          object "name"
            rect anchorMin=(0.5, 1) anchorMax=(0.5, 1) pivot=(0.5, 1) size=(152, 36) position=(0, 0)
            component UI.Text
              text = "270712"
              fontSize = 28
              alignment = 4
              color = (0.169, 0.169, 0.169, 1)
              raycastTarget = false
            component TextMulLanguage
          object "neiShiText" id=PartsStatisticsUI_neiShiText
            rect anchorMin=(0.5, 0) anchorMax=(0.5, 0) pivot=(0.5, 0) size=(152, 48) position=(0, 0)
            component UI.Text
              text = ""
              fontSize = 48
              alignment = 4
              color = (0.169, 0.169, 0.169, 1)
              raycastTarget = false
        object "kind3"
          rect anchorMin=(0, 0) anchorMax=(0, 0) pivot=(0, 0) size=(152, 84) position=(440, 12)
          object "name"
            rect anchorMin=(0.5, 1) anchorMax=(0.5, 1) pivot=(0.5, 1) size=(152, 36) position=(0, 0)
            component UI.Text
              text = "270713"
              fontSize = 28
              alignment = 4
              color = (0.169, 0.169, 0.169, 1)
              raycastTarget = false
            component TextMulLanguage
          object "yinQinText" id=PartsStatisticsUI_yinQinText
            rect anchorMin=(0.5, 0) anchorMax=(0.5, 0) pivot=(0.5, 0) size=(152, 48) position=(0, 0)
            component UI.Text
              text = ""
              fontSize = 48
              alignment = 4
              color = (0.169, 0.169, 0.169, 1)
              raycastTarget = false
        object "kind4"
          rect anchorMin=(0, 0) anchorMax=(0, 0) pivot=(0, 0) size=(152, 84) position=(600, 12)
          object "name"
            rect anchorMin=(0.5, 1) anchorMax=(0.5, 1) pivot=(0.5, 1) size=(152, 36) position=(0, 0)
            component UI.Text
              text = "270714"
              fontSize = 28
              alignment = 4
              color = (0.169, 0.169, 0.169, 1)
              raycastTarget = false
            component TextMulLanguage
          object "diPanText" id=PartsStatisticsUI_diPanText
            rect anchorMin=(0.5, 0) anchorMax=(0.5, 0) pivot=(0.5, 0) size=(152, 48) position=(0, 0)
            component UI.Text
              text = ""
              fontSize = 48
              alignment = 4
              color = (0.169, 0.169, 0.169, 1)
              raycastTarget = false
        object "kind5"
          rect anchorMin=(0, 0) anchorMax=(0, 0) pivot=(0, 0) size=(152, 84) position=(760, 12)
          object "name"
            rect anchorMin=(0.5, 1) anchorMax=(0.5, 1) pivot=(0.5, 1) size=(152, 36) position=(0, 0)
            component UI.Text
              text = "270715"
              fontSize = 28
              alignment = 4
              color = (0.169, 0.169, 0.169, 1)
              raycastTarget = false
            component TextMulLanguage
          object "teShuText" id=PartsStatisticsUI_teShuText
            rect anchorMin=(0.5, 0) anchorMax=(0.5, 0) pivot=(0.5, 0) size=(152, 48) position=(0, 0)
            component UI.Text
              text = ""
              fontSize = 48
              alignment = 4
              color = (0.169, 0.169, 0.169, 1)
              raycastTarget = false
      object "RepairCarStatisticsUI"
        rect anchorMin=(0.5, 1) anchorMax=(0.5, 1) pivot=(0.5, 1) size=(936, 150) position=(0, -730)
        component UI.Image
          color = (1, 1, 1, 1)
          sprite = @"UI/look/row_936x150"
          raycastTarget = false
        component RepairCarStatisticsUI
          icon = &RepairCarStatisticsUI_icon
          titleText = &RepairCarStatisticsUI_title
          contentText = &RepairCarStatisticsUI_content
        object "icon" id=RepairCarStatisticsUI_icon
          rect anchorMin=(0, 1) anchorMax=(0, 1) pivot=(0, 0.5) size=(80, 80) position=(16, -56)
          component UI.Image
            color = (1, 1, 1, 1)
            sprite = @"UI/look/icon_workshop_80"
            raycastTarget = false
        object "titleText" id=RepairCarStatisticsUI_title
          rect anchorMin=(0, 1) anchorMax=(0, 1) pivot=(0, 1) size=(792, 48) position=(120, -14)
          component UI.Text
            text = "270726"
            fontSize = 36
            alignment = 3
            color = (0.169, 0.169, 0.169, 1)
            raycastTarget = false
          component TextMulLanguage
        object "contentText" id=RepairCarStatisticsUI_content
          rect anchorMin=(0, 1) anchorMax=(0, 1) pivot=(0, 1) size=(792, 76) position=(120, -66)
          component UI.Text
            text = ""
            fontSize = 28
            alignment = 0
            color = (0.169, 0.169, 0.169, 1)
            raycastTarget = false
      object "SaleCarStatisticsUI"
        rect anchorMin=(0.5, 1) anchorMax=(0.5, 1) pivot=(0.5, 1) size=(936, 150) position=(0, -892)
        component UI.Image
          color = (1, 1, 1, 1)
          sprite = @"UI/look/row_936x150"
          raycastTarget = false
        component SaleCarStatisticsUI
          icon = &SaleCarStatisticsUI_icon
          titleText = &SaleCarStatisticsUI_title
          contentText = &SaleCarStatisticsUI_content
        object "icon" id=SaleCarStatisticsUI_icon
          rect anchorMin=(0, 1) anchorMax=(0, 1) pivot=(0, 0.5) size=(80, 80) position=(16, -56)
          component UI.Image
            color = (1, 1, 1, 1)
            sprite = @"UI/look/icon_car_80"
            raycastTarget = false
        object "titleText" id=SaleCarStatisticsUI_title
          rect anchorMin=(0, 1) anchorMax=(0, 1) pivot=(0, 1) size=(792, 48) position=(120, -14)
          component UI.Text
            text = "270727"
            fontSize = 36
            alignment = 3
            color = (0.169, 0.169, 0.169, 1)
            raycastTarget = false
          component TextMulLanguage
        object "contentText" id=SaleCarStatisticsUI_content
          rect anchorMin=(0, 1) anchorMax=(0, 1) pivot=(0, 1) size=(792, 76) position=(120, -66)
          component UI.Text
            text = ""
            fontSize = 28
            alignment = 0
            color = (0.169, 0.169, 0.169, 1)
            raycastTarget = false
      object "UnlockCarStatisticsUI"
        rect anchorMin=(0.5, 1) anchorMax=(0.5, 1) pivot=(0.5, 1) size=(936, 150) position=(0, -1054)
        component UI.Image
          color = (1, 1, 1, 1)
          sprite = @"UI/look/row_936x150"
          raycastTarget = false
        component UnlockCarStatisticsUI
          icon = &UnlockCarStatisticsUI_icon
          titleText = &UnlockCarStatisticsUI_title
          contentText = &UnlockCarStatisticsUI_content
        object "icon" id=UnlockCarStatisticsUI_icon
          rect anchorMin=(0, 1) anchorMax=(0, 1) pivot=(0, 0.5) size=(80, 80) position=(16, -56)
          component UI.Image
            color = (1, 1, 1, 1)
            sprite = @"UI/look/icon_cards_80"
            raycastTarget = false
        object "titleText" id=UnlockCarStatisticsUI_title
          rect anchorMin=(0, 1) anchorMax=(0, 1) pivot=(0, 1) size=(792, 48) position=(120, -14)
          component UI.Text
            text = "270728"
            fontSize = 36
            alignment = 3
            color = (0.169, 0.169, 0.169, 1)
            raycastTarget = false
          component TextMulLanguage
        object "contentText" id=UnlockCarStatisticsUI_content
          rect anchorMin=(0, 1) anchorMax=(0, 1) pivot=(0, 1) size=(792, 76) position=(120, -66)
          component UI.Text
            text = ""
            fontSize = 28
            alignment = 0
            color = (0.169, 0.169, 0.169, 1)
            raycastTarget = false
  object "hideButton"
    rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(88, 88) position=(444, 640)
    component UI.Image
      color = (1, 1, 1, 1)
      sprite = @"UI/look/icon_close_88"
    component UI.Button
    component Veltrix.UI.FrameCloseButton
