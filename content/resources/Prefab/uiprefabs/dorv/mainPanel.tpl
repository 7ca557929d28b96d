# The view MainPanelUIQ
# Written by uigen (tools/uigen); edit the generator, not this file.
object "mainPanel"
  rect anchorMin=(0, 0) anchorMax=(1, 1) pivot=(0.5, 0.5) size=(0, 0) position=(0, 0)
  component MainPanelUIQ
    btnSetting = &main_btnSetting
    btnMarket = &main_BtnPartMarket
    btnMerge = &main_BtnCarMerge
    btnCard = &main_btnCard
    btnCar = &main_btnCar
    btnReward = &main_btnReward
    btnStatistics = &main_btnStatistics
    doubleTimeObj = &main_doubleTimeObj
    doubleTimeButton = &main_doubleTimeButton
    doubleTimeText = &main_doubleTimeText
    buildButton = &main_buildButton
    carCountMaxTip = &main_carCountMaxTip
    historyItemParent = &scrollView_content
    historyItemPrefab = &main_HistoryItemUI
    scrollView = &main_scrollView
    carWarningImage = &main_carWarningImage
    rewardWarningImage = &main_rewardWarningImage
    marketRedDotObj = &main_marketRedDotObj
    TuJianRedPoint = &main_TuJianRedPoint
  component MainPanelBtnCtrl
    bottomObj = &main_bottomObj
    marketBtn = &main_BtnPartMarket
    mergerBtn = &main_BtnCarMerge
  object "scrollView" id=main_scrollView
    rect anchorMin=(0, 0) anchorMax=(0, 0) pivot=(0, 0) size=(600, 229) position=(32, 232)
    component UI.ScrollRect
      content = &scrollView_content
      viewport = &scrollView_viewport
      horizontal = false
      vertical = true
    object "Viewport" id=scrollView_viewport
      rect anchorMin=(0, 0) anchorMax=(1, 1) pivot=(0.5, 0.5) size=(0, 0) position=(0, 0)
      component UI.RectMask2D
      object "extraButton"
        rect anchorMin=(0, 0) anchorMax=(1, 1) pivot=(0.5, 0.5) size=(0, 0) position=(0, 0)
        component UI.Image
          color = (0.106, 0.122, 0.153, 0.35)
        component ExtraButton
      object "Content" id=scrollView_content
        rect anchorMin=(0, 1) anchorMax=(1, 1) pivot=(0.5, 1) size=(0, 0) position=(0, 0)
        component UI.VerticalLayoutGroup
          spacing = 4
          childControlWidth = true
          childForceExpandWidth = true
        component UI.ContentSizeFitter
          verticalFit = 2
  object "taskBar"
    rect anchorMin=(0.5, 0) anchorMax=(0.5, 0) pivot=(0.5, 0) size=(1016, 128) position=(0, 477)
    component UI.Image
      color = (1, 1, 1, 1)
      sprite = @"UI/look/strip_1016x128"
      raycastTarget = false
    component TaskCtrlBarUIQ
      doingObj = &task_doingObj
      getObj = &task_getObj
      allDoneObj = &task_allDoneObj
      btnDoing = &task_btnDoing
      btnGet = &task_btnGet
      txtDes = &task_txtDes
      txtNum = &task_txtNum
      txtGetCoinNum = &task_txtGetCoinNum
      slider = &task_taskSlider
    object "taskIcon"
      rect anchorMin=(0, 0.5) anchorMax=(0, 0.5) pivot=(0, 0.5) size=(72, 72) position=(16, 0)
      component UI.Image
        color = (1, 1, 1, 1)
        sprite = @"UI/look/icon_tasks_72"
        raycastTarget = false
    object "txtDes" id=task_txtDes
      rect anchorMin=(0, 1) anchorMax=(0, 1) pivot=(0, 1) size=(672, 76) position=(104, -8)
      component UI.Text
        text = ""
        fontSize = 28
        alignment = 3
        color = (1, 1, 1, 1)
        raycastTarget = false
    object "taskSlider" id=task_taskSlider
      rect anchorMin=(0, 0) anchorMax=(0, 0) pivot=(0, 0) size=(552, 20) position=(104, 16)
      component UI.Image
        color = (1, 1, 1, 1)
        sprite = @"UI/look/track_552x20"
        raycastTarget = false
      component UI.Slider
        fillRect = &taskSlider_fill
        value = 0
        interactable = false
      object "Fill Area"
        rect anchorMin=(0, 0) anchorMax=(1, 1) pivot=(0.5, 0.5) size=(-8, -8) position=(0, 0)
        object "Fill" id=taskSlider_fill
          rect anchorMin=(0, 0) anchorMax=(1, 1) pivot=(0.5, 0.5) size=(0, 0) position=(0, 0)
          component UI.Image
            color = (0.486, 0.784, 0.29, 1)
            raycastTarget = false
    object "txtNum" id=task_txtNum
      rect anchorMin=(0, 0) anchorMax=(0, 0) pivot=(1, 0) size=(108, 36) position=(776, 8)
      component UI.Text
        text = ""
        fontSize = 28
        alignment = 5
        color = (1, 1, 1, 1)
        raycastTarget = false
    object "doingObj" id=task_doingObj active=false
      rect anchorMin=(1, 0.5) anchorMax=(1, 0.5) pivot=(1, 0.5) size=(232, 128) position=(0, 0)
      object "btnDoing" id=task_btnDoing
        rect anchorMin=(1, 0.5) anchorMax=(1, 0.5) pivot=(1, 0.5) size=(216, 96) position=(-8, 0)
        component UI.Image
          color = (1, 1, 1, 1)
          sprite = @"UI/look/button_primary_216x96"
        component UI.Button
        object "Text"
          rect anchorMin=(0, 0) anchorMax=(1, 1) pivot=(0.5, 0.5) size=(-16, -16) position=(0, 0)
          component UI.Text
            text = "270011"
            fontSize = 48
            alignment = 4
            color = (1, 1, 1, 1)
            raycastTarget = false
          component TextMulLanguage
    object "getObj" id=task_getObj
      rect anchorMin=(1, 0.5) anchorMax=(1, 0.5) pivot=(1, 0.5) size=(232, 128) position=(0, 0)
      object "btnGet" id=task_btnGet
        rect anchorMin=(1, 0.5) anchorMax=(1, 0.5) pivot=(1, 0.5) size=(216, 96) position=(-8, 0)
        component UI.Image
          color = (1, 1, 1, 1)
          sprite = @"UI/look/button_primary_216x96"
        component UI.Button
        object "Text"
          rect anchorMin=(0, 0) anchorMax=(1, 1) pivot=(0.5, 0.5) size=(-16, -48) position=(0, 18)
          component UI.Text
            text = "270012"
            fontSize = 36
            alignment = 4
            color = (1, 1, 1, 1)
            raycastTarget = false
          component TextMulLanguage
        object "coin"
          rect anchorMin=(0, 0) anchorMax=(0, 0) pivot=(0, 0) size=(32, 32) position=(44, 6)
          component UI.Image
            color = (1, 1, 1, 1)
            sprite = @"UI/look/icon_coin_32"
            raycastTarget = false
        object "txtGetCoinNum" id=task_txtGetCoinNum
          rect anchorMin=(0, 0) anchorMax=(0, 0) pivot=(0, 0) size=(120, 36) position=(80, 4)
          component UI.Text
            text = ""
            fontSize = 28
            alignment = 3
            color = (1, 1, 1, 1)
            raycastTarget = false
    object "allDoneObj" id=task_allDoneObj active=false
      rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(968, 128) position=(0, 0)
      component UI.Text
        text = "270013"
        fontSize = 36
        alignment = 4
        color = (1, 1, 1, 1)
        raycastTarget = false
      component TextMulLanguage
  object "bottomObj" id=main_bottomObj
    rect anchorMin=(0.5, 0) anchorMax=(0.5, 0) pivot=(0.5, 0) size=(1080, 232) position=(0, 0)
    object "dockBar"
      rect anchorMin=(0.5, 0) anchorMax=(0.5, 0) pivot=(0.5, 0) size=(1048, 200) position=(0, 16)
      component UI.Image
        color = (1, 1, 1, 1)
        sprite = @"UI/look/strip_1048x200"
        raycastTarget = false
    object "btnSetting" id=main_btnSetting
      rect anchorMin=(0, 0) anchorMax=(0, 0) pivot=(0.5, 0.5) size=(128, 128) position=(104.571, 138)
      component UI.Image
        color = (1, 1, 1, 1)
        sprite = @"UI/look/icon_settings_128"
      component UI.Button
      object "Label"
        rect anchorMin=(0.5, 0) anchorMax=(0.5, 0) pivot=(0.5, 1) size=(144, 36) position=(0, -6)
        component UI.Text
          text = "270001"
          fontSize = 28
          alignment = 4
          color = (1, 1, 1, 1)
          raycastTarget = false
        component TextMulLanguage
        component UI.Outline
          effectColor = (0.106, 0.122, 0.153, 0.85)
          effectDistance = (2, -2)
    object "btnCard" id=main_btnCard
      rect anchorMin=(0, 0) anchorMax=(0, 0) pivot=(0.5, 0.5) size=(128, 128) position=(540, 138)
      component UI.Image
        color = (1, 1, 1, 1)
        sprite = @"UI/look/icon_cards_128"
      component UI.Button
      object "Label"
        rect anchorMin=(0.5, 0) anchorMax=(0.5, 0) pivot=(0.5, 1) size=(144, 36) position=(0, -6)
        component UI.Text
          text = "270004"
          fontSize = 28
          alignment = 4
          color = (1, 1, 1, 1)
          raycastTarget = false
        component TextMulLanguage
        component UI.Outline
          effectColor = (0.106, 0.122, 0.153, 0.85)
          effectDistance = (2, -2)
      object "TuJianRedPoint" id=main_TuJianRedPoint active=false
        rect anchorMin=(1, 1) anchorMax=(1, 1) pivot=(0.5, 0.5) size=(24, 24) position=(-14, -14)
        component UI.Image
          color = (1, 1, 1, 1)
          sprite = @"UI/look/reddot_24x24"
          raycastTarget = false
    object "btnCar" id=main_btnCar
      rect anchorMin=(0, 0) anchorMax=(0, 0) pivot=(0.5, 0.5) size=(128, 128) position=(685.143, 138)
      component UI.Image
        color = (1, 1, 1, 1)
        sprite = @"UI/look/icon_garage_128"
      component UI.Button
      object "Label"
        rect anchorMin=(0.5, 0) anchorMax=(0.5, 0) pivot=(0.5, 1) size=(144, 36) position=(0, -6)
        component UI.Text
          text = "270005"
          fontSize = 28
          alignment = 4
          color = (1, 1, 1, 1)
          raycastTarget = false
        component TextMulLanguage
        component UI.Outline
          effectColor = (0.106, 0.122, 0.153, 0.85)
          effectDistance = (2, -2)
      object "carWarningImage" id=main_carWarningImage active=false
        rect anchorMin=(1, 1) anchorMax=(1, 1) pivot=(0.5, 0.5) size=(24, 24) position=(-14, -14)
        component UI.Image
          color = (1, 1, 1, 1)
          sprite = @"UI/look/reddot_24x24"
          raycastTarget = false
    object "btnReward" id=main_btnReward
      rect anchorMin=(0, 0) anchorMax=(0, 0) pivot=(0.5, 0.5) size=(128, 128) position=(830.286, 138)
      component UI.Image
        color = (1, 1, 1, 1)
        sprite = @"UI/look/icon_rewards_128"
      component UI.Button
      object "Label"
        rect anchorMin=(0.5, 0) anchorMax=(0.5, 0) pivot=(0.5, 1) size=(144, 36) position=(0, -6)
        component UI.Text
          text = "270006"
          fontSize = 28
          alignment = 4
          color = (1, 1, 1, 1)
          raycastTarget = false
        component TextMulLanguage
        component UI.Outline
          effectColor = (0.106, 0.122, 0.153, 0.85)
          effectDistance = (2, -2)
      object "rewardWarningImage" id=main_rewardWarningImage active=false
        rect anchorMin=(1, 1) anchorMax=(1, 1) pivot=(0.5, 0.5) size=(24, 24) position=(-14, -14)
        component UI.Image
          color = (1, 1, 1, 1)
          sprite = @"UI/look/reddot_24x24"
          raycastTarget = false
    object "btnStatistics" id=main_btnStatistics
      rect anchorMin=(0, 0) anchorMax=(0, 0) pivot=(0.5, 0.5) size=(128, 128) position=(975.429, 138)
      component UI.Image
        color = (1, 1, 1, 1)
        sprite = @"UI/look/icon_statistics_128"
      component UI.Button
      object "Label"
        rect anchorMin=(0.5, 0) anchorMax=(0.5, 0) pivot=(0.5, 1) size=(144, 36) position=(0, -6)
        component UI.Text
          text = "270007"
          fontSize = 28
          alignment = 4
          color = (1, 1, 1, 1)
          raycastTarget = false
        component TextMulLanguage
        component UI.Outline
          effectColor = (0.106, 0.122, 0.153, 0.85)
          effectDistance = (2, -2)
  object "BtnPartMarket" id=main_BtnPartMarket
    rect anchorMin=(0, 0) anchorMax=(0, 0) pivot=(0.5, 0.5) size=(128, 128) position=(249.714, 138)
    component UI.Image
      color = (1, 1, 1, 1)
      sprite = @"UI/look/icon_market_128"
    component UI.Button
    object "Label"
      rect anchorMin=(0.5, 0) anchorMax=(0.5, 0) pivot=(0.5, 1) size=(144, 36) position=(0, -6)
      component UI.Text
        text = "270002"
        fontSize = 28
        alignment = 4
        color = (1, 1, 1, 1)
        raycastTarget = false
      component TextMulLanguage
      component UI.Outline
        effectColor = (0.106, 0.122, 0.153, 0.85)
        effectDistance = (2, -2)
    object "marketRedDotObj" id=main_marketRedDotObj active=false
      rect anchorMin=(1, 1) anchorMax=(1, 1) pivot=(0.5, 0.5) size=(24, 24) position=(-14, -14)
      component UI.Image
        color = (1, 1, 1, 1)
        sprite = @"UI/look/reddot_24x24"
        raycastTarget = false
  object "BtnCarMerge" id=main_BtnCarMerge
    rect anchorMin=(0, 0) anchorMax=(0, 0) pivot=(0.5, 0.5) size=(128, 128) position=(394.857, 138)
    component UI.Image
      color = (1, 1, 1, 1)
      sprite = @"UI/look/icon_workshop_128"
    component UI.Button
    object "Label"
      rect anchorMin=(0.5, 0) anchorMax=(0.5, 0) pivot=(0.5, 1) size=(144, 36) position=(0, -6)
      component UI.Text
        text = "270003"
        fontSize = 28
        alignment = 4
        color = (1, 1, 1, 1)
        raycastTarget = false
      component TextMulLanguage
      component UI.Outline
        effectColor = (0.106, 0.122, 0.153, 0.85)
        effectDistance = (2, -2)
  object "doubleTimeButton" id=main_doubleTimeButton
    rect anchorMin=(1, 1) anchorMax=(1, 1) pivot=(1, 1) size=(104, 104) position=(-32, -212)
    component UI.Image
      color = (1, 1, 1, 1)
      sprite = @"UI/look/icon_double_104"
    component UI.Button
  object "doubleTimeObj" id=main_doubleTimeObj active=false
    rect anchorMin=(1, 1) anchorMax=(1, 1) pivot=(1, 1) size=(300, 48) position=(-24, -324)
    component UI.Image
      color = (1, 1, 1, 1)
      sprite = @"UI/look/strip_300x48"
      raycastTarget = false
    object "doubleTimeText" id=main_doubleTimeText
      rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(284, 44) position=(0, 0)
      component UI.Text
        text = ""
        fontSize = 28
        alignment = 4
        color = (1, 1, 1, 1)
        raycastTarget = false
  object "adPopParent"
    rect anchorMin=(1, 1) anchorMax=(1, 1) pivot=(1, 1) size=(104, 344) position=(-32, -388)
    component UI.VerticalLayoutGroup
      spacing = 16
      childAlignment = 1
    component RightADPopuiq
      objADBtn = &offer_button
  object "minimap"
    rect anchorMin=(0, 1) anchorMax=(0, 1) pivot=(0, 1) size=(104, 104) position=(32, -212)
    component UI.Image
      color = (0.561, 0.749, 0.416, 1)
    component UI.RectMask2D
    component MinimapCtrl id=main_minimap_ctrl
      mOffsetPos = (0, 0)
      mBuildRoot = &main_minimap_builds
    component UI.Button
      onClick = [{"target": &main_minimap_ctrl, "method": "OnMapClick"}]
    object "Image"
      rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(0, 0) position=(0, 0)
      object "lot"
        rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(524, 364.8) position=(-258, 270.893)
        component UI.Image
          color = (0.788, 0.776, 0.741, 1)
          raycastTarget = false
      object "builds" id=main_minimap_builds
        rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(0, 0) position=(0, 0)
        object "1001"
          rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(64, 83.2) position=(-464, 245.293)
          component UI.Image
            color = (0.878, 0.482, 0.157, 1)
            raycastTarget = false
          component UI.CanvasGroup
        object "1002"
          rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(88, 204.8) position=(-376, 306.093)
          component UI.Image
            color = (0.18, 0.435, 0.71, 1)
            raycastTarget = false
          component UI.CanvasGroup
        object "1003"
          rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(88, 204.8) position=(-148, 306.093)
          component UI.Image
            color = (0.247, 0.608, 0.341, 1)
            raycastTarget = false
          component UI.CanvasGroup
        object "1004"
          rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(88, 204.8) position=(-50, 306.093)
          component UI.Image
            color = (0.753, 0.224, 0.169, 1)
            raycastTarget = false
          component UI.CanvasGroup
        object "1007"
          rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(56, 140.8) position=(-294, 274.093)
          component UI.Image
            color = (0.208, 0.714, 0.788, 1)
            raycastTarget = false
          component UI.CanvasGroup
        object "1010"
          rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(56, 51.2) position=(-294, 382.893)
          component UI.Image
            color = (0.886, 0.71, 0.231, 1)
            raycastTarget = false
          component UI.CanvasGroup
    object "icon"
      rect anchorMin=(1, 0) anchorMax=(1, 0) pivot=(1, 0) size=(36, 36) position=(-4, 4)
      component UI.Image
        color = (1, 1, 1, 1)
        sprite = @"UI/look/icon_map_36"
        raycastTarget = false
  object "buildButton" id=main_buildButton
    rect anchorMin=(0, 1) anchorMax=(0, 1) pivot=(0, 1) size=(104, 104) position=(32, -340)
    component UI.Image
      color = (1, 1, 1, 1)
      sprite = @"UI/look/icon_build_104"
    component UI.Button
  object "visitorStrip"
    rect anchorMin=(0, 1) anchorMax=(0, 1) pivot=(0, 1) size=(104, 232) position=(32, -468)
    component UI.VerticalLayoutGroup
      spacing = 24
      childAlignment = 1
    component LeftPopParentCtrl
      tuangouObj = &visitor_tuangou
      btnTuHao = &visitor_tuhao
    object "tuangouObj" id=visitor_tuangou active=false
      rect anchorMin=(0.5, 1) anchorMax=(0.5, 1) pivot=(0.5, 1) size=(104, 104) position=(0, 0)
      component UI.Image
        color = (1, 1, 1, 1)
        sprite = @"UI/look/icon_groupbuy_104"
      component UI.Button
      component BtnTuangouUIQ
        btn = &visitor_tuangou
    object "btnTuHao" id=visitor_tuhao active=false
      rect anchorMin=(0.5, 1) anchorMax=(0.5, 1) pivot=(0.5, 1) size=(104, 104) position=(0, 0)
      component UI.Image
        color = (1, 1, 1, 1)
        sprite = @"UI/look/icon_richvisitor_104"
      component UI.Button
  object "carCountMaxTip" id=main_carCountMaxTip active=false
    rect anchorMin=(0.5, 0) anchorMax=(0.5, 0) pivot=(0.5, 0) size=(560, 80) position=(0, 629)
    component UI.Image
      color = (1, 1, 1, 1)
      sprite = @"UI/look/strip_560x80"
      raycastTarget = false
    object "Text"
      rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(528, 72) position=(0, 0)
      component UI.Text
        text = "270014"
        fontSize = 36
        alignment = 4
        color = (1, 1, 1, 1)
        raycastTarget = false
      component TextMulLanguage
  object "Templates" active=false
    rect anchorMin=(0, 0) anchorMax=(1, 1) pivot=(0.5, 0.5) size=(0, 0) position=(0, 0)
    object "HistoryItemUI" id=main_HistoryItemUI
      rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(600, 52) position=(0, 0)
      component UI.Image
        color = (1, 1, 1, 1)
        sprite = @"UI/look/row_600x52"
        raycastTarget = false
      component HistoryItemUI
        icon = &main_icon
        moneyText = &main_moneyText
        typeText = &main_typeText
      object "icon" id=main_icon
        rect anchorMin=(0, 0.5) anchorMax=(0, 0.5) pivot=(0, 0.5) size=(40, 40) position=(8, 0)
        component UI.Image
          color = (1, 1, 1, 1)
          sprite = @"UI/look/neutral_40x40"
          raycastTarget = false
      object "typeText" id=main_typeText
        rect anchorMin=(0, 0.5) anchorMax=(0, 0.5) pivot=(0, 0.5) size=(300, 44) position=(60, 0)
        component UI.Text
          text = ""
          fontSize = 28
          alignment = 3
          color = (0.169, 0.169, 0.169, 1)
          raycastTarget = false
      object "moneyText" id=main_moneyText
        rect anchorMin=(1, 0.5) anchorMax=(1, 0.5) pivot=(1, 0.5) size=(228, 44) position=(-12, 0)
        component UI.Text
          text = ""
          fontSize = 28
          alignment = 5
          color = (0.169, 0.169, 0.169, 1)
          raycastTarget = false
    object "ADPopBtnADUIQ" id=offer_button
      rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(104, 104) position=(0, 0)
      component ADPopBtnADUIQ
        btnClick = &offer_btnClick
        imgIcon = &offer_imgIcon
        imgDotIcon = &offer_imgDotIcon
      object "btnClick" id=offer_btnClick
        rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(104, 104) position=(0, 0)
        component UI.Button
        object "imgIcon" id=offer_imgIcon
          rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(104, 104) position=(0, 0)
          component UI.Image
            color = (1, 1, 1, 1)
            sprite = @"弹窗广告/coin"
        object "imgDotIcon" id=offer_imgDotIcon active=false
          rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(104, 104) position=(0, 0)
          component UI.Image
            color = (1, 1, 1, 1)
            sprite = @"弹窗广告/coin点"
            raycastTarget = false
