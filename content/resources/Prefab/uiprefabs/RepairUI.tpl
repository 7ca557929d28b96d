# The view RepairUI
# Written by uigen (tools/uigen); edit the generator, not this file.
object "RepairUI"
  rect anchorMin=(0, 0) anchorMax=(1, 1) pivot=(0.5, 0.5) size=(0, 0) position=(0, 0)
  component UI.Image
    color = (0, 0, 0, 0.55)
  component RepairUI
  object "Panel"
    rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(1032, 1242) position=(0, 0)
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
          text = "270115"
          fontSize = 48
          alignment = 4
          color = (1, 1, 1, 1)
          raycastTarget = false
        component TextMulLanguage
    object "Body"
      rect anchorMin=(0, 0) anchorMax=(1, 1) pivot=(0.5, 0.5) size=(-80, -192) position=(0, -56)
      component UI.VerticalLayoutGroup
        spacing = 14
        childControlWidth = true
        childControlHeight = true
        childForceExpandWidth = true
      object "Controls"
        rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(952, 10) position=(0, 0)
        component UI.GridLayoutGroup
          cellSize = (300, 90)
          spacing = (14, 14)
          constraint = 1
          constraintCount = 3
          childAlignment = 1
        component UI.ContentSizeFitter
          verticalFit = 2
        object "levelUpButton"
          rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(300, 90) position=(0, 0)
          component UI.Image
            color = (0.23, 0.55, 0.95, 1)
          component MyButton
          component UI.UiButtonAnimation
          object "Text"
            rect anchorMin=(0, 0) anchorMax=(1, 1) pivot=(0.5, 0.5) size=(0, 0) position=(0, 0)
            component UI.Text
              text = "levelUpButton"
              fontSize = 34
              alignment = 4
              color = (1, 1, 1, 1)
        object "maxLevelObj"
          rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(300, 90) position=(0, 0)
        object "btnEffectObj"
          rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(300, 90) position=(0, 0)
        object "roomTitle"
          rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(300, 90) position=(0, 0)
          component UI.Text
            text = "roomTitle"
            fontSize = 32
            alignment = 4
            color = (0.15, 0.15, 0.2, 1)
        object "currentRepairLevelText"
          rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(300, 90) position=(0, 0)
          component UI.Text
            text = "currentRepairLevelText"
            fontSize = 32
            alignment = 4
            color = (0.15, 0.15, 0.2, 1)
        object "levelUpButtonText"
          rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(300, 90) position=(0, 0)
          component UI.Text
            text = "levelUpButtonText"
            fontSize = 32
            alignment = 4
            color = (0.15, 0.15, 0.2, 1)
        object "costMoneyText"
          rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(300, 90) position=(0, 0)
          component UI.Text
            text = "costMoneyText"
            fontSize = 32
            alignment = 4
            color = (0.15, 0.15, 0.2, 1)
        object "titleText"
          rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(300, 90) position=(0, 0)
          component UI.Text
            text = "titleText"
            fontSize = 32
            alignment = 4
            color = (0.15, 0.15, 0.2, 1)
        object "detailedIntroductionText"
          rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(300, 90) position=(0, 0)
          component UI.Text
            text = "detailedIntroductionText"
            fontSize = 32
            alignment = 4
            color = (0.15, 0.15, 0.2, 1)
        object "allLevelPercentText"
          rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(300, 90) position=(0, 0)
          component UI.Text
            text = "allLevelPercentText"
            fontSize = 32
            alignment = 4
            color = (0.15, 0.15, 0.2, 1)
        object "allMoneyProfitText"
          rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(300, 90) position=(0, 0)
          component UI.Text
            text = "allMoneyProfitText"
            fontSize = 32
            alignment = 4
            color = (0.15, 0.15, 0.2, 1)
        object "currentLevelSlider"
          rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(300, 90) position=(0, 0)
          component UI.Image
            color = (0.82, 0.84, 0.88, 1)
          component UI.Slider
            fillRect = &currentLevelSlider_fill
            value = 0.5
          object "Fill Area"
            rect anchorMin=(0, 0) anchorMax=(1, 1) pivot=(0.5, 0.5) size=(0, 0) position=(0, 0)
            object "Fill" id=currentLevelSlider_fill
              rect anchorMin=(0, 0) anchorMax=(1, 1) pivot=(0.5, 0.5) size=(0, 0) position=(0, 0)
              component UI.Image
                color = (0.3, 0.75, 0.35, 1)
                raycastTarget = false
        object "processBar"
          rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(300, 90) position=(0, 0)
          component UI.Image
            color = (0.3, 0.75, 0.35, 1)
            type = 3
            fillMethod = 0
            raycastTarget = false
        object "allLevelSlider"
          rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(300, 90) position=(0, 0)
          component UI.Image
            color = (0.82, 0.84, 0.88, 1)
          component UI.Slider
            fillRect = &allLevelSlider_fill
            value = 0.5
          object "Fill Area"
            rect anchorMin=(0, 0) anchorMax=(1, 1) pivot=(0.5, 0.5) size=(0, 0) position=(0, 0)
            object "Fill" id=allLevelSlider_fill
              rect anchorMin=(0, 0) anchorMax=(1, 1) pivot=(0.5, 0.5) size=(0, 0) position=(0, 0)
              component UI.Image
                color = (0.3, 0.75, 0.35, 1)
                raycastTarget = false
        object "sliderEF"
          rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(300, 90) position=(0, 0)
          component UI.Image
            color = (0.75, 0.8, 0.88, 1)
            raycastTarget = false
        object "selectImage"
          rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(300, 90) position=(0, 0)
          component UI.Image
            color = (0.75, 0.8, 0.88, 1)
            raycastTarget = false
        object "icons"
          rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(300, 90) position=(0, 0)
        object "addition1"
          rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(300, 90) position=(0, 0)
        object "addition2"
          rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(300, 90) position=(0, 0)
        object "addition3"
          rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(300, 90) position=(0, 0)
        object "addition4"
          rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(300, 90) position=(0, 0)
        object "addition5"
          rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(300, 90) position=(0, 0)
        object "addition6"
          rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(300, 90) position=(0, 0)
        object "tipButton"
          rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(300, 90) position=(0, 0)
          component UI.Image
            color = (0.23, 0.55, 0.95, 1)
          component UI.Button
          object "Text"
            rect anchorMin=(0, 0) anchorMax=(1, 1) pivot=(0.5, 0.5) size=(0, 0) position=(0, 0)
            component UI.Text
              text = "tipButton"
              fontSize = 34
              alignment = 4
              color = (1, 1, 1, 1)
      object "repairItemParent"
        rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(952, 180) position=(0, 0)
        component UI.Image
          color = (0.93, 0.94, 0.96, 1)
        component UI.ScrollRect
          content = &repairItemParent_content
          viewport = &repairItemParent_viewport
          horizontal = true
          vertical = false
        object "Viewport" id=repairItemParent_viewport
          rect anchorMin=(0, 0) anchorMax=(1, 1) pivot=(0.5, 0.5) size=(0, 0) position=(0, 0)
          component UI.RectMask2D
          object "Content" id=repairItemParent_content
            rect anchorMin=(0, 0) anchorMax=(0, 1) pivot=(0, 0.5) size=(0, 0) position=(0, 0)
            component UI.HorizontalLayoutGroup
              spacing = 12
              childAlignment = 3
            component UI.ContentSizeFitter
              horizontalFit = 2
  object "hideButton"
    rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(88, 88) position=(444, 549)
    component UI.Image
      color = (1, 1, 1, 1)
      sprite = @"UI/look/icon_close_88"
    component UI.Button
    component Veltrix.UI.FrameCloseButton
  object "Templates" active=false
    rect anchorMin=(0, 0) anchorMax=(1, 1) pivot=(0.5, 0.5) size=(0, 0) position=(0, 0)
    object "RepairItemUI"
      rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(900, 120) position=(0, 0)
      component UI.Image
        color = (0.97, 0.97, 0.99, 1)
      object "Text"
        rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(860, 120) position=(0, 0)
        component UI.Text
          text = "RepairItemUI"
          fontSize = 30
          alignment = 4
          color = (0.15, 0.15, 0.2, 1)
