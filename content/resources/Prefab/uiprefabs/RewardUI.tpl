# The view RewardUI
# Written by uigen (tools/uigen); edit the generator, not this file.
object "RewardUI"
  rect anchorMin=(0, 0) anchorMax=(1, 1) pivot=(0.5, 0.5) size=(0, 0) position=(0, 0)
  component UI.Image
    color = (0, 0, 0, 0.55)
  component RewardUI
    minuetList = [&reward_minute1, &reward_minute2, &reward_minute3, &reward_minute4, &reward_minute5]
  object "Panel"
    rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(1032, 1352) position=(0, 0)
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
    object "Body" id=reward_body
      rect anchorMin=(0, 0) anchorMax=(1, 1) pivot=(0.5, 0.5) size=(-80, -192) position=(0, -56)
      component UI.ToggleGroup
      object "toggleLogin"
        rect anchorMin=(0, 1) anchorMax=(0, 1) pivot=(0, 1) size=(320, 88) position=(144, 0)
        component UI.Image
          color = (1, 1, 1, 1)
          sprite = @"UI/look/chip_320x88"
        component UI.Toggle
          graphic = &reward_toggleLogin_mark
          group = &reward_body
          isOn = true
        object "Checkmark" id=reward_toggleLogin_mark
          rect anchorMin=(0.5, 0) anchorMax=(0.5, 0) pivot=(0.5, 0) size=(272, 10) position=(0, 6)
          component UI.Image
            color = (1, 1, 1, 1)
            sprite = @"UI/look/badge_272x10"
            raycastTarget = false
        object "loginText"
          rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(296, 72) position=(0, 4)
          component UI.Text
            text = "271921"
            fontSize = 36
            alignment = 4
            color = (0.153, 0.2, 0.667, 1)
            raycastTarget = false
          component TextMulLanguage
      object "toggleOnline"
        rect anchorMin=(0, 1) anchorMax=(0, 1) pivot=(0, 1) size=(320, 88) position=(488, 0)
        component UI.Image
          color = (1, 1, 1, 1)
          sprite = @"UI/look/chip_320x88"
        component UI.Toggle
          graphic = &reward_toggleOnline_mark
          group = &reward_body
          isOn = false
        object "Checkmark" id=reward_toggleOnline_mark
          rect anchorMin=(0.5, 0) anchorMax=(0.5, 0) pivot=(0.5, 0) size=(272, 10) position=(0, 6)
          component UI.Image
            color = (1, 1, 1, 1)
            sprite = @"UI/look/badge_272x10"
            raycastTarget = false
        object "onlineText"
          rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(296, 72) position=(0, 4)
          component UI.Text
            text = "271922"
            fontSize = 36
            alignment = 4
            color = (0.153, 0.2, 0.667, 1)
            raycastTarget = false
          component TextMulLanguage
        object "rewardWarningImage" active=false
          rect anchorMin=(1, 1) anchorMax=(1, 1) pivot=(0.5, 0.5) size=(32, 32) position=(-14, -14)
          component UI.Image
            color = (1, 1, 1, 1)
            sprite = @"UI/look/reddot_24x24"
            raycastTarget = false
      object "loginUI"
        rect anchorMin=(0, 1) anchorMax=(0, 1) pivot=(0, 1) size=(952, 1048) position=(0, -112)
        component LoginUI
          loginItemUIs = [&reward_item1, &reward_item2, &reward_item3, &reward_item4, &reward_item5, &reward_item6, &reward_item7]
          moreItem = &reward_more
          normalButton = &reward_normal
          doubleGetButton = &reward_double
        object "day1" id=reward_item1
          rect anchorMin=(0, 1) anchorMax=(0, 1) pivot=(0, 1) size=(226, 280) position=(0, -20)
          component LoginItemUI
            isGetIamge = &reward_day1_tick
            isCurrentDay = &reward_day1_today
          object "BG"
            rect anchorMin=(0, 0) anchorMax=(1, 1) pivot=(0, 1) size=(0, 0) position=(0, 0)
            component UI.Image
              color = (1, 1, 1, 1)
              sprite = @"UI/look/row_226x280"
              raycastTarget = false
          object "dayText" id=reward_day1_day
            rect anchorMin=(0, 1) anchorMax=(0, 1) pivot=(0, 1) size=(210, 52) position=(8, -22)
            component UI.Text
              text = "271901"
              fontSize = 36
              alignment = 4
              color = (0.271, 0.337, 0.863, 1)
              raycastTarget = false
            component TextMulLanguage
          object "icon"
            rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(104, 104) position=(0, 8)
            component UI.Image
              color = (1, 1, 1, 1)
              sprite = @"UI/look/icon_coin_104"
              raycastTarget = false
          object "amount"
            rect anchorMin=(0.5, 0) anchorMax=(0.5, 0) pivot=(0.5, 0) size=(206, 64) position=(0, 12)
            component UI.Image
              color = (1, 1, 1, 1)
              sprite = @"UI/look/chip_206x64"
              raycastTarget = false
            object "Text" id=reward_day1_amount
              rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(194, 56) position=(0, 0)
              component UI.Text
                text = "1000"
                fontSize = 28
                alignment = 4
                color = (0.169, 0.169, 0.169, 1)
                raycastTarget = false
          object "isGetIamge" id=reward_day1_tick active=false
            rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(162, 56) position=(0, 8)
            component UI.Image
              color = (1, 1, 1, 1)
              sprite = @"UI/look/badge_162x56"
              raycastTarget = false
            object "Text"
              rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(154, 52) position=(0, 0)
              component UI.Text
                text = "271923"
                fontSize = 28
                alignment = 4
                color = (1, 1, 1, 1)
                raycastTarget = false
              component TextMulLanguage
          object "isCurrentDay" id=reward_day1_today active=false
            rect anchorMin=(0, 0) anchorMax=(1, 1) pivot=(0, 1) size=(12, 12) position=(0, 0)
            object "ring"
              rect anchorMin=(0, 0) anchorMax=(1, 1) pivot=(0, 1) size=(0, 0) position=(0, 0)
              component UI.Image
                color = (1, 1, 1, 1)
                sprite = @"RewardUI/today_frame"
                raycastTarget = false
            object "tag"
              rect anchorMin=(0.5, 1) anchorMax=(0.5, 1) pivot=(0.5, 0.5) size=(136, 44) position=(0, -6)
              component UI.Image
                color = (0.949, 0.718, 0.0196, 1)
                sprite = @"UI/look/chip_136x44"
                raycastTarget = false
              object "Text"
                rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(128, 40) position=(0, 0)
                component UI.Text
                  text = "271925"
                  fontSize = 28
                  alignment = 4
                  color = (0.169, 0.169, 0.169, 1)
                  raycastTarget = false
                component TextMulLanguage
        object "day2" id=reward_item2
          rect anchorMin=(0, 1) anchorMax=(0, 1) pivot=(0, 1) size=(226, 280) position=(242, -20)
          component LoginItemUI
            isGetIamge = &reward_day2_tick
            isCurrentDay = &reward_day2_today
          object "BG"
            rect anchorMin=(0, 0) anchorMax=(1, 1) pivot=(0, 1) size=(0, 0) position=(0, 0)
            component UI.Image
              color = (1, 1, 1, 1)
              sprite = @"UI/look/row_226x280"
              raycastTarget = false
          object "dayText" id=reward_day2_day
            rect anchorMin=(0, 1) anchorMax=(0, 1) pivot=(0, 1) size=(210, 52) position=(8, -22)
            component UI.Text
              text = "271902"
              fontSize = 36
              alignment = 4
              color = (0.271, 0.337, 0.863, 1)
              raycastTarget = false
            component TextMulLanguage
          object "icon"
            rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(104, 104) position=(0, 8)
            component UI.Image
              color = (1, 1, 1, 1)
              sprite = @"UI/look/icon_cards_104"
              raycastTarget = false
          object "amount"
            rect anchorMin=(0.5, 0) anchorMax=(0.5, 0) pivot=(0.5, 0) size=(206, 64) position=(0, 12)
            component UI.Image
              color = (1, 1, 1, 1)
              sprite = @"UI/look/chip_206x64"
              raycastTarget = false
            object "Text" id=reward_day2_amount
              rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(194, 56) position=(0, 0)
              component UI.Text
                text = "271914"
                fontSize = 28
                alignment = 4
                color = (0.169, 0.169, 0.169, 1)
                raycastTarget = false
              component TextMulLanguage
          object "isGetIamge" id=reward_day2_tick active=false
            rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(162, 56) position=(0, 8)
            component UI.Image
              color = (1, 1, 1, 1)
              sprite = @"UI/look/badge_162x56"
              raycastTarget = false
            object "Text"
              rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(154, 52) position=(0, 0)
              component UI.Text
                text = "271923"
                fontSize = 28
                alignment = 4
                color = (1, 1, 1, 1)
                raycastTarget = false
              component TextMulLanguage
          object "isCurrentDay" id=reward_day2_today active=false
            rect anchorMin=(0, 0) anchorMax=(1, 1) pivot=(0, 1) size=(12, 12) position=(0, 0)
            object "ring"
              rect anchorMin=(0, 0) anchorMax=(1, 1) pivot=(0, 1) size=(0, 0) position=(0, 0)
              component UI.Image
                color = (1, 1, 1, 1)
                sprite = @"RewardUI/today_frame"
                raycastTarget = false
            object "tag"
              rect anchorMin=(0.5, 1) anchorMax=(0.5, 1) pivot=(0.5, 0.5) size=(136, 44) position=(0, -6)
              component UI.Image
                color = (0.949, 0.718, 0.0196, 1)
                sprite = @"UI/look/chip_136x44"
                raycastTarget = false
              object "Text"
                rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(128, 40) position=(0, 0)
                component UI.Text
                  text = "271925"
                  fontSize = 28
                  alignment = 4
                  color = (0.169, 0.169, 0.169, 1)
                  raycastTarget = false
                component TextMulLanguage
        object "day3" id=reward_item3
          rect anchorMin=(0, 1) anchorMax=(0, 1) pivot=(0, 1) size=(226, 280) position=(484, -20)
          component LoginItemUI
            isGetIamge = &reward_day3_tick
            isCurrentDay = &reward_day3_today
          object "BG"
            rect anchorMin=(0, 0) anchorMax=(1, 1) pivot=(0, 1) size=(0, 0) position=(0, 0)
            component UI.Image
              color = (1, 1, 1, 1)
              sprite = @"UI/look/row_226x280"
              raycastTarget = false
          object "dayText" id=reward_day3_day
            rect anchorMin=(0, 1) anchorMax=(0, 1) pivot=(0, 1) size=(210, 52) position=(8, -22)
            component UI.Text
              text = "271903"
              fontSize = 36
              alignment = 4
              color = (0.271, 0.337, 0.863, 1)
              raycastTarget = false
            component TextMulLanguage
          object "icon"
            rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(104, 104) position=(0, 8)
            component UI.Image
              color = (1, 1, 1, 1)
              sprite = @"UI/look/icon_coin_104"
              raycastTarget = false
          object "amount"
            rect anchorMin=(0.5, 0) anchorMax=(0.5, 0) pivot=(0.5, 0) size=(206, 64) position=(0, 12)
            component UI.Image
              color = (1, 1, 1, 1)
              sprite = @"UI/look/chip_206x64"
              raycastTarget = false
            object "Text" id=reward_day3_amount
              rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(194, 56) position=(0, 0)
              component UI.Text
                text = "271911"
                fontSize = 28
                alignment = 4
                color = (0.169, 0.169, 0.169, 1)
                raycastTarget = false
              component TextMulLanguage
          object "isGetIamge" id=reward_day3_tick active=false
            rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(162, 56) position=(0, 8)
            component UI.Image
              color = (1, 1, 1, 1)
              sprite = @"UI/look/badge_162x56"
              raycastTarget = false
            object "Text"
              rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(154, 52) position=(0, 0)
              component UI.Text
                text = "271923"
                fontSize = 28
                alignment = 4
                color = (1, 1, 1, 1)
                raycastTarget = false
              component TextMulLanguage
          object "isCurrentDay" id=reward_day3_today active=false
            rect anchorMin=(0, 0) anchorMax=(1, 1) pivot=(0, 1) size=(12, 12) position=(0, 0)
            object "ring"
              rect anchorMin=(0, 0) anchorMax=(1, 1) pivot=(0, 1) size=(0, 0) position=(0, 0)
              component UI.Image
                color = (1, 1, 1, 1)
                sprite = @"RewardUI/today_frame"
                raycastTarget = false
            object "tag"
              rect anchorMin=(0.5, 1) anchorMax=(0.5, 1) pivot=(0.5, 0.5) size=(136, 44) position=(0, -6)
              component UI.Image
                color = (0.949, 0.718, 0.0196, 1)
                sprite = @"UI/look/chip_136x44"
                raycastTarget = false
              object "Text"
                rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(128, 40) position=(0, 0)
                component UI.Text
                  text = "271925"
                  fontSize = 28
                  alignment = 4
                  color = (0.169, 0.169, 0.169, 1)
                  raycastTarget = false
                component TextMulLanguage
        object "day4" id=reward_item4
          rect anchorMin=(0, 1) anchorMax=(0, 1) pivot=(0, 1) size=(226, 280) position=(726, -20)
          component LoginItemUI
            isGetIamge = &reward_day4_tick
            isCurrentDay = &reward_day4_today
          object "BG"
            rect anchorMin=(0, 0) anchorMax=(1, 1) pivot=(0, 1) size=(0, 0) position=(0, 0)
            component UI.Image
              color = (1, 1, 1, 1)
              sprite = @"UI/look/row_226x280"
              raycastTarget = false
          object "dayText" id=reward_day4_day
            rect anchorMin=(0, 1) anchorMax=(0, 1) pivot=(0, 1) size=(210, 52) position=(8, -22)
            component UI.Text
              text = "271904"
              fontSize = 36
              alignment = 4
              color = (0.271, 0.337, 0.863, 1)
              raycastTarget = false
            component TextMulLanguage
          object "icon"
            rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(104, 104) position=(0, 8)
            component UI.Image
              color = (1, 1, 1, 1)
              sprite = @"UI/look/icon_cards_104"
              raycastTarget = false
          object "amount"
            rect anchorMin=(0.5, 0) anchorMax=(0.5, 0) pivot=(0.5, 0) size=(206, 64) position=(0, 12)
            component UI.Image
              color = (1, 1, 1, 1)
              sprite = @"UI/look/chip_206x64"
              raycastTarget = false
            object "Text" id=reward_day4_amount
              rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(194, 56) position=(0, 0)
              component UI.Text
                text = "271914"
                fontSize = 28
                alignment = 4
                color = (0.169, 0.169, 0.169, 1)
                raycastTarget = false
              component TextMulLanguage
          object "isGetIamge" id=reward_day4_tick active=false
            rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(162, 56) position=(0, 8)
            component UI.Image
              color = (1, 1, 1, 1)
              sprite = @"UI/look/badge_162x56"
              raycastTarget = false
            object "Text"
              rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(154, 52) position=(0, 0)
              component UI.Text
                text = "271923"
                fontSize = 28
                alignment = 4
                color = (1, 1, 1, 1)
                raycastTarget = false
              component TextMulLanguage
          object "isCurrentDay" id=reward_day4_today active=false
            rect anchorMin=(0, 0) anchorMax=(1, 1) pivot=(0, 1) size=(12, 12) position=(0, 0)
            object "ring"
              rect anchorMin=(0, 0) anchorMax=(1, 1) pivot=(0, 1) size=(0, 0) position=(0, 0)
              component UI.Image
                color = (1, 1, 1, 1)
                sprite = @"RewardUI/today_frame"
                raycastTarget = false
            object "tag"
              rect anchorMin=(0.5, 1) anchorMax=(0.5, 1) pivot=(0.5, 0.5) size=(136, 44) position=(0, -6)
              component UI.Image
                color = (0.949, 0.718, 0.0196, 1)
                sprite = @"UI/look/chip_136x44"
                raycastTarget = false
              object "Text"
                rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(128, 40) position=(0, 0)
                component UI.Text
                  text = "271925"
                  fontSize = 28
                  alignment = 4
                  color = (0.169, 0.169, 0.169, 1)
                  raycastTarget = false
                component TextMulLanguage
        object "day5" id=reward_item5
          rect anchorMin=(0, 1) anchorMax=(0, 1) pivot=(0, 1) size=(226, 280) position=(0, -324)
          component LoginItemUI
            isGetIamge = &reward_day5_tick
            isCurrentDay = &reward_day5_today
          object "BG"
            rect anchorMin=(0, 0) anchorMax=(1, 1) pivot=(0, 1) size=(0, 0) position=(0, 0)
            component UI.Image
              color = (1, 1, 1, 1)
              sprite = @"UI/look/row_226x280"
              raycastTarget = false
          object "dayText" id=reward_day5_day
            rect anchorMin=(0, 1) anchorMax=(0, 1) pivot=(0, 1) size=(210, 52) position=(8, -22)
            component UI.Text
              text = "271905"
              fontSize = 36
              alignment = 4
              color = (0.271, 0.337, 0.863, 1)
              raycastTarget = false
            component TextMulLanguage
          object "icon"
            rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(104, 104) position=(0, 8)
            component UI.Image
              color = (1, 1, 1, 1)
              sprite = @"UI/look/icon_coin_104"
              raycastTarget = false
          object "amount"
            rect anchorMin=(0.5, 0) anchorMax=(0.5, 0) pivot=(0.5, 0) size=(206, 64) position=(0, 12)
            component UI.Image
              color = (1, 1, 1, 1)
              sprite = @"UI/look/chip_206x64"
              raycastTarget = false
            object "Text" id=reward_day5_amount
              rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(194, 56) position=(0, 0)
              component UI.Text
                text = "271912"
                fontSize = 28
                alignment = 4
                color = (0.169, 0.169, 0.169, 1)
                raycastTarget = false
              component TextMulLanguage
          object "isGetIamge" id=reward_day5_tick active=false
            rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(162, 56) position=(0, 8)
            component UI.Image
              color = (1, 1, 1, 1)
              sprite = @"UI/look/badge_162x56"
              raycastTarget = false
            object "Text"
              rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(154, 52) position=(0, 0)
              component UI.Text
                text = "271923"
                fontSize = 28
                alignment = 4
                color = (1, 1, 1, 1)
                raycastTarget = false
              component TextMulLanguage
          object "isCurrentDay" id=reward_day5_today active=false
            rect anchorMin=(0, 0) anchorMax=(1, 1) pivot=(0, 1) size=(12, 12) position=(0, 0)
            object "ring"
              rect anchorMin=(0, 0) anchorMax=(1, 1) pivot=(0, 1) size=(0, 0) position=(0, 0)
              component UI.Image
                color = (1, 1, 1, 1)
                sprite = @"RewardUI/today_frame"
                raycastTarget = false
            object "tag"
              rect anchorMin=(0.5, 1) anchorMax=(0.5, 1) pivot=(0.5, 0.5) size=(136, 44) position=(0, -6)
              component UI.Image
                color = (0.949, 0.718, 0.0196, 1)
                sprite = @"UI/look/chip_136x44"
                raycastTarget = false
              object "Text"
                rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(128, 40) position=(0, 0)
                component UI.Text
                  text = "271925"
                  fontSize = 28
                  alignment = 4
                  color = (0.169, 0.169, 0.169, 1)
                  raycastTarget = false
                component TextMulLanguage
        object "day6" id=reward_item6
          rect anchorMin=(0, 1) anchorMax=(0, 1) pivot=(0, 1) size=(226, 280) position=(242, -324)
          component LoginItemUI
            isGetIamge = &reward_day6_tick
            isCurrentDay = &reward_day6_today
          object "BG"
            rect anchorMin=(0, 0) anchorMax=(1, 1) pivot=(0, 1) size=(0, 0) position=(0, 0)
            component UI.Image
              color = (1, 1, 1, 1)
              sprite = @"UI/look/row_226x280"
              raycastTarget = false
          object "dayText" id=reward_day6_day
            rect anchorMin=(0, 1) anchorMax=(0, 1) pivot=(0, 1) size=(210, 52) position=(8, -22)
            component UI.Text
              text = "271906"
              fontSize = 36
              alignment = 4
              color = (0.271, 0.337, 0.863, 1)
              raycastTarget = false
            component TextMulLanguage
          object "icon"
            rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(104, 104) position=(0, 8)
            component UI.Image
              color = (1, 1, 1, 1)
              sprite = @"UI/look/icon_cards_104"
              raycastTarget = false
          object "amount"
            rect anchorMin=(0.5, 0) anchorMax=(0.5, 0) pivot=(0.5, 0) size=(206, 64) position=(0, 12)
            component UI.Image
              color = (1, 1, 1, 1)
              sprite = @"UI/look/chip_206x64"
              raycastTarget = false
            object "Text" id=reward_day6_amount
              rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(194, 56) position=(0, 0)
              component UI.Text
                text = "271914"
                fontSize = 28
                alignment = 4
                color = (0.169, 0.169, 0.169, 1)
                raycastTarget = false
              component TextMulLanguage
          object "isGetIamge" id=reward_day6_tick active=false
            rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(162, 56) position=(0, 8)
            component UI.Image
              color = (1, 1, 1, 1)
              sprite = @"UI/look/badge_162x56"
              raycastTarget = false
            object "Text"
              rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(154, 52) position=(0, 0)
              component UI.Text
                text = "271923"
                fontSize = 28
                alignment = 4
                color = (1, 1, 1, 1)
                raycastTarget = false
              component TextMulLanguage
          object "isCurrentDay" id=reward_day6_today active=false
            rect anchorMin=(0, 0) anchorMax=(1, 1) pivot=(0, 1) size=(12, 12) position=(0, 0)
            object "ring"
              rect anchorMin=(0, 0) anchorMax=(1, 1) pivot=(0, 1) size=(0, 0) position=(0, 0)
              component UI.Image
                color = (1, 1, 1, 1)
                sprite = @"RewardUI/today_frame"
                raycastTarget = false
            object "tag"
              rect anchorMin=(0.5, 1) anchorMax=(0.5, 1) pivot=(0.5, 0.5) size=(136, 44) position=(0, -6)
              component UI.Image
                color = (0.949, 0.718, 0.0196, 1)
                sprite = @"UI/look/chip_136x44"
                raycastTarget = false
              object "Text"
                rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(128, 40) position=(0, 0)
                component UI.Text
                  text = "271925"
                  fontSize = 28
                  alignment = 4
                  color = (0.169, 0.169, 0.169, 1)
                  raycastTarget = false
                component TextMulLanguage
        object "day7" id=reward_item7
          rect anchorMin=(0, 1) anchorMax=(0, 1) pivot=(0, 1) size=(226, 280) position=(484, -324)
          component LoginItemUI
            isGetIamge = &reward_day7_tick
            isCurrentDay = &reward_day7_today
          object "BG"
            rect anchorMin=(0, 0) anchorMax=(1, 1) pivot=(0, 1) size=(0, 0) position=(0, 0)
            component UI.Image
              color = (1, 1, 1, 1)
              sprite = @"UI/look/row_226x280"
              raycastTarget = false
          object "dayText" id=reward_day7_day
            rect anchorMin=(0, 1) anchorMax=(0, 1) pivot=(0, 1) size=(210, 52) position=(8, -22)
            component UI.Text
              text = "271907"
              fontSize = 36
              alignment = 4
              color = (0.271, 0.337, 0.863, 1)
              raycastTarget = false
            component TextMulLanguage
          object "icon"
            rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(104, 104) position=(0, 8)
            component UI.Image
              color = (1, 1, 1, 1)
              sprite = @"UI/look/icon_car_104"
              raycastTarget = false
          object "amount"
            rect anchorMin=(0.5, 0) anchorMax=(0.5, 0) pivot=(0.5, 0) size=(206, 64) position=(0, 12)
            component UI.Image
              color = (1, 1, 1, 1)
              sprite = @"UI/look/chip_206x64"
              raycastTarget = false
            object "Text" id=reward_day7_amount
              rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(194, 56) position=(0, 0)
              component UI.Text
                text = "271915"
                fontSize = 28
                alignment = 4
                color = (0.169, 0.169, 0.169, 1)
                raycastTarget = false
              component TextMulLanguage
          object "isGetIamge" id=reward_day7_tick active=false
            rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(162, 56) position=(0, 8)
            component UI.Image
              color = (1, 1, 1, 1)
              sprite = @"UI/look/badge_162x56"
              raycastTarget = false
            object "Text"
              rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(154, 52) position=(0, 0)
              component UI.Text
                text = "271923"
                fontSize = 28
                alignment = 4
                color = (1, 1, 1, 1)
                raycastTarget = false
              component TextMulLanguage
          object "isCurrentDay" id=reward_day7_today active=false
            rect anchorMin=(0, 0) anchorMax=(1, 1) pivot=(0, 1) size=(12, 12) position=(0, 0)
            object "ring"
              rect anchorMin=(0, 0) anchorMax=(1, 1) pivot=(0, 1) size=(0, 0) position=(0, 0)
              component UI.Image
                color = (1, 1, 1, 1)
                sprite = @"RewardUI/today_frame"
                raycastTarget = false
            object "tag"
              rect anchorMin=(0.5, 1) anchorMax=(0.5, 1) pivot=(0.5, 0.5) size=(136, 44) position=(0, -6)
              component UI.Image
                color = (0.949, 0.718, 0.0196, 1)
                sprite = @"UI/look/chip_136x44"
                raycastTarget = false
              object "Text"
                rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(128, 40) position=(0, 0)
                component UI.Text
                  text = "271925"
                  fontSize = 28
                  alignment = 4
                  color = (0.169, 0.169, 0.169, 1)
                  raycastTarget = false
                component TextMulLanguage
        object "moreItem" id=reward_more
          rect anchorMin=(0, 1) anchorMax=(0, 1) pivot=(0, 1) size=(226, 280) position=(726, -324)
          component LoginItemExtraUI
            isGetIamge = &reward_day8_tick
            isCurrentDay = &reward_day8_today
            carText = &reward_day8_every
            profitText = &reward_day8_amount
          object "BG"
            rect anchorMin=(0, 0) anchorMax=(1, 1) pivot=(0, 1) size=(0, 0) position=(0, 0)
            component UI.Image
              color = (1, 1, 1, 1)
              sprite = @"RepairUI/27未选中背景"
              raycastTarget = false
          object "dayText" id=reward_day8_day
            rect anchorMin=(0, 1) anchorMax=(0, 1) pivot=(0, 1) size=(210, 52) position=(8, -22)
            component UI.Text
              text = "271908"
              fontSize = 36
              alignment = 4
              color = (0.271, 0.337, 0.863, 1)
              raycastTarget = false
            component TextMulLanguage
          object "icon"
            rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(84, 84) position=(0, 20)
            component UI.Image
              color = (1, 1, 1, 1)
              sprite = @"UI/look/icon_coin_84"
              raycastTarget = false
          object "carText" id=reward_day8_every
            rect anchorMin=(0, 1) anchorMax=(0, 1) pivot=(0, 1) size=(210, 36) position=(8, -166)
            component UI.Text
              text = "271916"
              fontSize = 28
              alignment = 4
              color = (0.2, 0.2, 0.2, 1)
              raycastTarget = false
            component TextMulLanguage
          object "amount"
            rect anchorMin=(0.5, 0) anchorMax=(0.5, 0) pivot=(0.5, 0) size=(206, 64) position=(0, 12)
            component UI.Image
              color = (1, 1, 1, 1)
              sprite = @"UI/look/chip_206x64"
              raycastTarget = false
            object "profitText" id=reward_day8_amount
              rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(194, 56) position=(0, 0)
              component UI.Text
                text = "271913"
                fontSize = 28
                alignment = 4
                color = (0.169, 0.169, 0.169, 1)
                raycastTarget = false
              component TextMulLanguage
          object "isGetIamge" id=reward_day8_tick active=false
            rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(162, 56) position=(0, 8)
            component UI.Image
              color = (1, 1, 1, 1)
              sprite = @"UI/look/badge_162x56"
              raycastTarget = false
            object "Text"
              rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(154, 52) position=(0, 0)
              component UI.Text
                text = "271923"
                fontSize = 28
                alignment = 4
                color = (1, 1, 1, 1)
                raycastTarget = false
              component TextMulLanguage
          object "isCurrentDay" id=reward_day8_today active=false
            rect anchorMin=(0, 0) anchorMax=(1, 1) pivot=(0, 1) size=(12, 12) position=(0, 0)
            object "ring"
              rect anchorMin=(0, 0) anchorMax=(1, 1) pivot=(0, 1) size=(0, 0) position=(0, 0)
              component UI.Image
                color = (1, 1, 1, 1)
                sprite = @"RewardUI/today_frame"
                raycastTarget = false
            object "tag"
              rect anchorMin=(0.5, 1) anchorMax=(0.5, 1) pivot=(0.5, 0.5) size=(136, 44) position=(0, -6)
              component UI.Image
                color = (0.949, 0.718, 0.0196, 1)
                sprite = @"UI/look/chip_136x44"
                raycastTarget = false
              object "Text"
                rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(128, 40) position=(0, 0)
                component UI.Text
                  text = "271925"
                  fontSize = 28
                  alignment = 4
                  color = (0.169, 0.169, 0.169, 1)
                  raycastTarget = false
                component TextMulLanguage
        object "how"
          rect anchorMin=(0, 1) anchorMax=(0, 1) pivot=(0, 1) size=(952, 56) position=(0, -648)
          component UI.Text
            text = "271924"
            fontSize = 36
            alignment = 4
            color = (0.169, 0.169, 0.169, 1)
            raycastTarget = false
          component TextMulLanguage
        object "normalButton" id=reward_normal
          rect anchorMin=(0, 1) anchorMax=(0, 1) pivot=(0, 1) size=(420, 130) position=(32, -878)
          component UI.Image
            color = (1, 1, 1, 1)
            sprite = @"UI/look/button_primary_420x130"
          component UI.Button
          object "Text"
            rect anchorMin=(0, 0) anchorMax=(1, 1) pivot=(0.5, 0.5) size=(-16, -16) position=(0, 0)
            component UI.Text
              text = "270012"
              fontSize = 48
              alignment = 4
              color = (1, 1, 1, 1)
              raycastTarget = false
            component TextMulLanguage
        object "doubleGetButton" id=reward_double
          rect anchorMin=(0, 1) anchorMax=(0, 1) pivot=(0, 1) size=(420, 130) position=(500, -878)
          component UI.Image
            color = (1, 1, 1, 1)
            sprite = @"UI/look/button_reward_420x130"
          component UI.Button
          object "Text"
            rect anchorMin=(0, 0) anchorMax=(1, 1) pivot=(0.5, 0.5) size=(-81, -16) position=(32.5, 0)
            component UI.Text
              text = "270701"
              fontSize = 48
              alignment = 4
              color = (1, 1, 1, 1)
              raycastTarget = false
            component TextMulLanguage
      object "onlineUI" active=false
        rect anchorMin=(0, 1) anchorMax=(0, 1) pivot=(0, 1) size=(952, 1048) position=(0, -112)
        component OnlineUI
          item = &reward_online_row
          parentTransform = &reward_content
          timeSlider = &reward_time
        object "tick1"
          rect anchorMin=(0, 1) anchorMax=(0, 1) pivot=(0, 1) size=(6, 48) position=(121.444, -12)
          component UI.Image
            color = (1, 1, 1, 1)
            sprite = @"UI/look/track_6x48"
            raycastTarget = false
        object "minute5" id=reward_minute1
          rect anchorMin=(0, 1) anchorMax=(0, 1) pivot=(0, 1) size=(150, 48) position=(49.4444, -64)
          component UI.Text
            text = ""
            fontSize = 28
            alignment = 4
            color = (0.169, 0.169, 0.169, 1)
            raycastTarget = false
        object "tick2"
          rect anchorMin=(0, 1) anchorMax=(0, 1) pivot=(0, 1) size=(6, 48) position=(221.889, -12)
          component UI.Image
            color = (1, 1, 1, 1)
            sprite = @"UI/look/track_6x48"
            raycastTarget = false
        object "minute10" id=reward_minute2
          rect anchorMin=(0, 1) anchorMax=(0, 1) pivot=(0, 1) size=(150, 48) position=(149.889, -64)
          component UI.Text
            text = ""
            fontSize = 28
            alignment = 4
            color = (0.169, 0.169, 0.169, 1)
            raycastTarget = false
        object "tick3"
          rect anchorMin=(0, 1) anchorMax=(0, 1) pivot=(0, 1) size=(6, 48) position=(322.333, -12)
          component UI.Image
            color = (1, 1, 1, 1)
            sprite = @"UI/look/track_6x48"
            raycastTarget = false
        object "minute15" id=reward_minute3
          rect anchorMin=(0, 1) anchorMax=(0, 1) pivot=(0, 1) size=(150, 48) position=(250.333, -64)
          component UI.Text
            text = ""
            fontSize = 28
            alignment = 4
            color = (0.169, 0.169, 0.169, 1)
            raycastTarget = false
        object "tick4"
          rect anchorMin=(0, 1) anchorMax=(0, 1) pivot=(0, 1) size=(6, 48) position=(623.667, -12)
          component UI.Image
            color = (1, 1, 1, 1)
            sprite = @"UI/look/track_6x48"
            raycastTarget = false
        object "minute30" id=reward_minute4
          rect anchorMin=(0, 1) anchorMax=(0, 1) pivot=(0, 1) size=(150, 48) position=(551.667, -64)
          component UI.Text
            text = ""
            fontSize = 28
            alignment = 4
            color = (0.169, 0.169, 0.169, 1)
            raycastTarget = false
        object "tick5"
          rect anchorMin=(0, 1) anchorMax=(0, 1) pivot=(0, 1) size=(6, 48) position=(925, -12)
          component UI.Image
            color = (1, 1, 1, 1)
            sprite = @"UI/look/track_6x48"
            raycastTarget = false
        object "minute45" id=reward_minute5
          rect anchorMin=(0, 1) anchorMax=(0, 1) pivot=(0, 1) size=(150, 48) position=(802, -64)
          component UI.Text
            text = ""
            fontSize = 28
            alignment = 5
            color = (0.169, 0.169, 0.169, 1)
            raycastTarget = false
        object "timeSlider" id=reward_time
          rect anchorMin=(0, 1) anchorMax=(0, 1) pivot=(0, 1) size=(904, 32) position=(24, -20)
          component UI.Image
            color = (1, 1, 1, 1)
            sprite = @"UI/look/track_904x32"
            raycastTarget = false
          component UI.Slider
            fillRect = &reward_time_fill
            value = 0
            interactable = false
          object "Fill Area"
            rect anchorMin=(0, 0) anchorMax=(1, 1) pivot=(0.5, 0.5) size=(-8, -8) position=(0, 0)
            object "Fill" id=reward_time_fill
              rect anchorMin=(0, 0) anchorMax=(1, 1) pivot=(0.5, 0.5) size=(0, 0) position=(0, 0)
              component UI.Image
                color = (0.949, 0.718, 0.0196, 1)
                raycastTarget = false
        object "parentTransform"
          rect anchorMin=(0, 1) anchorMax=(0, 1) pivot=(0, 1) size=(952, 916) position=(0, -132)
          component UI.Image
            color = (0.106, 0.122, 0.153, 0.06)
          component UI.ScrollRect
            content = &reward_content
            viewport = &reward_viewport
            horizontal = false
            vertical = true
          object "Viewport" id=reward_viewport
            rect anchorMin=(0, 0) anchorMax=(1, 1) pivot=(0.5, 0.5) size=(-16, -16) position=(0, 0)
            component UI.RectMask2D
            object "Content" id=reward_content
              rect anchorMin=(0, 1) anchorMax=(1, 1) pivot=(0.5, 1) size=(0, 0) position=(0, 0)
              component UI.VerticalLayoutGroup
                padding = {"left": 4, "right": 4, "top": 4, "bottom": 4}
                spacing = 12
                childControlWidth = true
                childForceExpandWidth = true
              component UI.ContentSizeFitter
                verticalFit = 2
  object "hideButton"
    rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(88, 88) position=(444, 604)
    component UI.Image
      color = (1, 1, 1, 1)
      sprite = @"UI/look/icon_close_88"
    component UI.Button
    component Veltrix.UI.FrameCloseButton
  object "Templates" active=false
    rect anchorMin=(0, 0) anchorMax=(1, 1) pivot=(0, 1) size=(0, 0) position=(0, 0)
    object "OnlineItemUI" id=reward_online_row
      rect anchorMin=(0.5, 1) anchorMax=(0.5, 1) pivot=(0.5, 1) size=(928, 160) position=(0, 0)
      component OnlineItemUI
        timeText = &reward_row_time
        getButton = &reward_row_get
        timeImage = &reward_row_wait
        hasGetImage = &reward_row_got
        canGetImageBG = &reward_row_can
        canNotGetImageBG = &reward_row_cannot
        titleText = &reward_row_titleText
        nameText = &reward_row_nameText
        rewardText = &reward_row_rewardText
        iconImage = &reward_row_icon
        rewardImage = &reward_row_picture
        countText = &reward_row_countText
      object "canGetImageBG" id=reward_row_can
        rect anchorMin=(0, 0) anchorMax=(1, 1) pivot=(0, 1) size=(0, 0) position=(0, 0)
        component UI.Image
          color = (1, 1, 1, 1)
          sprite = @"UI/look/button_primary_928x160"
          raycastTarget = false
      object "canNotGetImageBG" id=reward_row_cannot
        rect anchorMin=(0, 0) anchorMax=(1, 1) pivot=(0, 1) size=(0, 0) position=(0, 0)
        component UI.Image
          color = (1, 1, 1, 1)
          sprite = @"UI/look/row_928x160"
          raycastTarget = false
      object "iconImage" id=reward_row_icon
        rect anchorMin=(0, 1) anchorMax=(0, 1) pivot=(0, 1) size=(120, 120) position=(20, -20)
        component UI.Image
          color = (1, 1, 1, 1)
          raycastTarget = false
          preserveAspect = true
      object "titleText" id=reward_row_titleText
        rect anchorMin=(0, 1) anchorMax=(0, 1) pivot=(0, 1) size=(420, 60) position=(164, -16)
        component UI.Text
          text = ""
          fontSize = 48
          alignment = 3
          color = (0.2, 0.2, 0.2, 1)
          raycastTarget = false
      object "rewardText" id=reward_row_rewardText
        rect anchorMin=(0, 1) anchorMax=(0, 1) pivot=(0, 1) size=(120, 52) position=(164, -88)
        component UI.Text
          text = ""
          fontSize = 28
          alignment = 3
          color = (0.2, 0.2, 0.2, 1)
          raycastTarget = false
      object "rewardImage" id=reward_row_picture
        rect anchorMin=(0, 1) anchorMax=(0, 1) pivot=(0, 1) size=(56, 56) position=(288, -86)
        component UI.Image
          color = (1, 1, 1, 1)
          raycastTarget = false
          preserveAspect = true
      object "nameText" id=reward_row_nameText
        rect anchorMin=(0, 1) anchorMax=(0, 1) pivot=(0, 1) size=(120, 52) position=(352, -88)
        component UI.Text
          text = ""
          fontSize = 28
          alignment = 3
          color = (0.2, 0.2, 0.2, 1)
          raycastTarget = false
      object "countText" id=reward_row_countText
        rect anchorMin=(0, 1) anchorMax=(0, 1) pivot=(0, 1) size=(200, 52) position=(476, -88)
        component UI.Text
          text = ""
          fontSize = 28
          alignment = 3
          color = (0.2, 0.2, 0.2, 1)
          raycastTarget = false
      object "getButton" id=reward_row_get active=false
        rect anchorMin=(1, 0.5) anchorMax=(1, 0.5) pivot=(1, 0.5) size=(230, 110) position=(-24, 0)
        component UI.Image
          color = (1, 1, 1, 1)
          sprite = @"UI/look/button_primary_230x110"
        component UI.Button
        object "Text"
          rect anchorMin=(0, 0) anchorMax=(1, 1) pivot=(0.5, 0.5) size=(-16, -16) position=(0, 0)
          component UI.Text
            text = "270012"
            fontSize = 48
            alignment = 4
            color = (1, 1, 1, 1)
            raycastTarget = false
          component TextMulLanguage
      object "timeImage" id=reward_row_wait
        rect anchorMin=(1, 0.5) anchorMax=(1, 0.5) pivot=(1, 0.5) size=(230, 110) position=(-24, 0)
        component UI.Image
          color = (1, 1, 1, 1)
          sprite = @"UI/look/chip_230x110"
          raycastTarget = false
        object "timeText" id=reward_row_time
          rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(210, 64) position=(0, 0)
          component UI.Text
            text = ""
            fontSize = 48
            alignment = 4
            color = (0.169, 0.169, 0.169, 1)
            raycastTarget = false
      object "hasGetImage" id=reward_row_got active=false
        rect anchorMin=(1, 0.5) anchorMax=(1, 0.5) pivot=(1, 0.5) size=(230, 110) position=(-24, 0)
        component UI.Image
          color = (1, 1, 1, 1)
          sprite = @"UI/look/badge_230x110"
          raycastTarget = false
        object "Text"
          rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(210, 64) position=(0, 0)
          component UI.Text
            text = "271923"
            fontSize = 36
            alignment = 4
            color = (1, 1, 1, 1)
            raycastTarget = false
          component TextMulLanguage
