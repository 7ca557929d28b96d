# The view RewardUI
# Written by uigen (tools/uigen); edit the generator, not this file.
object "RewardUI"
  rect anchorMin=(0, 0) anchorMax=(1, 1) pivot=(0.5, 0.5) size=(0, 0) position=(0, 0)
  component UI.Image
    color = (0, 0, 0, 0.55)
  component RewardUI
  object "Panel"
    rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(1032, 1124) position=(0, 0)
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
          text = "270006"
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
        object "toggleLogin"
          rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(300, 90) position=(0, 0)
          component UI.Image
            color = (0.85, 0.87, 0.92, 1)
          component UI.Toggle
            graphic = &toggleLogin_mark
            isOn = false
          object "Checkmark" id=toggleLogin_mark
            rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(48, 48) position=(-110, 0)
            component UI.Image
              color = (0.2, 0.6, 0.3, 1)
              raycastTarget = false
          object "Label"
            rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(200, 90) position=(30, 0)
            component UI.Text
              text = "toggleLogin"
              fontSize = 32
              alignment = 4
              color = (0.15, 0.15, 0.2, 1)
        object "toggleOnline"
          rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(300, 90) position=(0, 0)
          component UI.Image
            color = (0.85, 0.87, 0.92, 1)
          component UI.Toggle
            graphic = &toggleOnline_mark
            isOn = false
          object "Checkmark" id=toggleOnline_mark
            rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(48, 48) position=(-110, 0)
            component UI.Image
              color = (0.2, 0.6, 0.3, 1)
              raycastTarget = false
          object "Label"
            rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(200, 90) position=(30, 0)
            component UI.Text
              text = "toggleOnline"
              fontSize = 32
              alignment = 4
              color = (0.15, 0.15, 0.2, 1)
        object "loginText"
          rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(300, 90) position=(0, 0)
          component UI.Text
            text = "loginText"
            fontSize = 32
            alignment = 4
            color = (0.15, 0.15, 0.2, 1)
        object "onlineText"
          rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(300, 90) position=(0, 0)
          component UI.Text
            text = "onlineText"
            fontSize = 32
            alignment = 4
            color = (0.15, 0.15, 0.2, 1)
        object "rewardWarningImage"
          rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(90, 90) position=(0, 0)
          component UI.Image
            color = (0.95, 0.3, 0.3, 1)
            raycastTarget = false
        object "loginUI"
          rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(300, 90) position=(0, 0)
        object "normalButton"
          rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(300, 90) position=(0, 0)
          component UI.Image
            color = (0.23, 0.55, 0.95, 1)
          component UI.Button
          object "Text"
            rect anchorMin=(0, 0) anchorMax=(1, 1) pivot=(0.5, 0.5) size=(0, 0) position=(0, 0)
            component UI.Text
              text = "normalButton"
              fontSize = 34
              alignment = 4
              color = (1, 1, 1, 1)
        object "doubleGetButton"
          rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(300, 90) position=(0, 0)
          component UI.Image
            color = (0.23, 0.55, 0.95, 1)
          component UI.Button
          object "Text"
            rect anchorMin=(0, 0) anchorMax=(1, 1) pivot=(0.5, 0.5) size=(0, 0) position=(0, 0)
            component UI.Text
              text = "doubleGetButton"
              fontSize = 34
              alignment = 4
              color = (1, 1, 1, 1)
        object "day1"
          rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(300, 90) position=(0, 0)
        object "day2"
          rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(300, 90) position=(0, 0)
        object "day3"
          rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(300, 90) position=(0, 0)
        object "day4"
          rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(300, 90) position=(0, 0)
        object "day5"
          rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(300, 90) position=(0, 0)
        object "day6"
          rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(300, 90) position=(0, 0)
        object "day7"
          rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(300, 90) position=(0, 0)
        object "moreItem"
          rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(300, 90) position=(0, 0)
        object "onlineUI"
          rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(300, 90) position=(0, 0)
        object "timeSlider"
          rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(300, 90) position=(0, 0)
          component UI.Image
            color = (0.82, 0.84, 0.88, 1)
          component UI.Slider
            fillRect = &timeSlider_fill
            value = 0.5
          object "Fill Area"
            rect anchorMin=(0, 0) anchorMax=(1, 1) pivot=(0.5, 0.5) size=(0, 0) position=(0, 0)
            object "Fill" id=timeSlider_fill
              rect anchorMin=(0, 0) anchorMax=(1, 1) pivot=(0.5, 0.5) size=(0, 0) position=(0, 0)
              component UI.Image
                color = (0.3, 0.75, 0.35, 1)
                raycastTarget = false
      object "parentTransform"
        rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(952, 270) position=(0, 0)
        component UI.Image
          color = (0.93, 0.94, 0.96, 1)
        component UI.ScrollRect
          content = &parentTransform_content
          viewport = &parentTransform_viewport
          horizontal = false
          vertical = true
        object "Viewport" id=parentTransform_viewport
          rect anchorMin=(0, 0) anchorMax=(1, 1) pivot=(0.5, 0.5) size=(0, 0) position=(0, 0)
          component UI.RectMask2D
          object "Content" id=parentTransform_content
            rect anchorMin=(0, 1) anchorMax=(1, 1) pivot=(0.5, 1) size=(0, 0) position=(0, 0)
            component UI.VerticalLayoutGroup
              spacing = 12
              childControlWidth = true
              childForceExpandWidth = true
            component UI.ContentSizeFitter
              verticalFit = 2
  object "hideButton"
    rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(88, 88) position=(444, 490)
    component UI.Image
      color = (1, 1, 1, 1)
      sprite = @"UI/look/icon_close_88"
    component UI.Button
    component Veltrix.UI.FrameCloseButton
  object "Templates" active=false
    rect anchorMin=(0, 0) anchorMax=(1, 1) pivot=(0.5, 0.5) size=(0, 0) position=(0, 0)
    object "OnlineItemUI"
      rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(900, 120) position=(0, 0)
      component UI.Image
        color = (0.97, 0.97, 0.99, 1)
      object "Text"
        rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(860, 120) position=(0, 0)
        component UI.Text
          text = "OnlineItemUI"
          fontSize = 30
          alignment = 4
          color = (0.15, 0.15, 0.2, 1)
