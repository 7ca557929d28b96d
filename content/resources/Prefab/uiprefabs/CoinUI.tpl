# The view CoinUI
# Written by uigen (tools/uigen); edit the generator, not this file.
object "CoinUI"
  rect anchorMin=(0, 0) anchorMax=(1, 1) pivot=(0.5, 0.5) size=(0, 0) position=(0, 0)
  component CoinUI
  object "Panel"
    rect anchorMin=(0.5, 1) anchorMax=(0.5, 1) pivot=(0.5, 1) size=(1040, 190) position=(0, -20)
    component UI.Image
      color = (0.1, 0.11, 0.14, 0.6)
      raycastTarget = false
    object "Body"
      rect anchorMin=(0, 0) anchorMax=(1, 1) pivot=(0.5, 0.5) size=(-40, -50) position=(0, -5)
      component UI.VerticalLayoutGroup
        spacing = 10
        childControlWidth = true
        childControlHeight = true
        childForceExpandWidth = true
      object "Controls"
        rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(960, 10) position=(0, 0)
        component UI.GridLayoutGroup
          cellSize = (235, 60)
          spacing = (10, 10)
          constraint = 1
          constraintCount = 4
          childAlignment = 1
        component UI.ContentSizeFitter
          verticalFit = 2
        object "txtCoin"
          rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(235, 60) position=(0, 0)
          component UI.Text
            text = "txtCoin"
            fontSize = 28
            alignment = 4
            color = (1, 1, 1, 1)
        object "txtDia"
          rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(235, 60) position=(0, 0)
          component UI.Text
            text = "txtDia"
            fontSize = 28
            alignment = 4
            color = (1, 1, 1, 1)
        object "carCountText"
          rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(235, 60) position=(0, 0)
          component UI.Text
            text = "carCountText"
            fontSize = 28
            alignment = 4
            color = (1, 1, 1, 1)
        object "changZhang"
          rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(235, 60) position=(0, 0)
          component UI.Image
            color = (0.23, 0.55, 0.95, 1)
          component UI.Button
          object "Text"
            rect anchorMin=(0, 0) anchorMax=(1, 1) pivot=(0.5, 0.5) size=(0, 0) position=(0, 0)
            component UI.Text
              text = "changZhang"
              fontSize = 26
              alignment = 4
              color = (1, 1, 1, 1)
        object "txtLV"
          rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(235, 60) position=(0, 0)
          component UI.Text
            text = "txtLV"
            fontSize = 28
            alignment = 4
            color = (1, 1, 1, 1)
        object "txtExp"
          rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(235, 60) position=(0, 0)
          component UI.Text
            text = "txtExp"
            fontSize = 28
            alignment = 4
            color = (1, 1, 1, 1)
        object "slider3"
          rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(235, 60) position=(0, 0)
          component UI.Image
            color = (0.82, 0.84, 0.88, 1)
          component UI.Slider
            fillRect = &slider3_fill
            value = 0.5
          object "Fill Area"
            rect anchorMin=(0, 0) anchorMax=(1, 1) pivot=(0.5, 0.5) size=(0, 0) position=(0, 0)
            object "Fill" id=slider3_fill
              rect anchorMin=(0, 0) anchorMax=(1, 1) pivot=(0.5, 0.5) size=(0, 0) position=(0, 0)
              component UI.Image
                color = (0.3, 0.75, 0.35, 1)
                raycastTarget = false
        object "starList"
          rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(235, 60) position=(0, 0)
