# Written by tools/scenegen (effects, signs and characters); do not edit by hand.
# Change the generator and run: scenegen write <repository>
object "CarFllowPrice" id=price
  rect size=(180, 48)
  component UI.Image id=priceImg
    color = (0.122, 0.141, 0.188, 0.85)
    raycastTarget = false
    sprite = @"Textures/Effects/pill"
  component UIEffectCarFllowPrice
    price = &labelText
    outline = &labelOutline
  object "Price" id=label
    rect size=(170, 44)
    component UI.Text id=labelText
      color = (1, 0.878, 0.51, 1)
      text = ""
      fontSize = 28
      alignment = 4
      horizontalOverflow = 1
      verticalOverflow = 1
    component UI.Outline id=labelOutline
      effectColor = (0, 0, 0, 1)
      effectDistance = (2, -2)
