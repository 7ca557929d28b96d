# The view CoinUIInside
# Written by uigen (tools/uigen); edit the generator, not this file.
object "CoinUIInside"
  rect anchorMin=(0, 0) anchorMax=(1, 1) pivot=(0.5, 0.5) size=(0, 0) position=(0, 0)
  component CoinUIInside
  object "Panel"
    rect anchorMin=(0.5, 1) anchorMax=(0.5, 1) pivot=(0.5, 1) size=(1040, 120) position=(0, -20)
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
