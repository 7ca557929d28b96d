# Written by tools/scenegen (effects, signs and characters); do not edit by hand.
# Change the generator and run: scenegen write <repository>
object "PropertyAlcohol" id=bar
  rect size=(140, 24)
  component UI.Image id=barImg
    color = (0.122, 0.141, 0.188, 0.85)
    raycastTarget = false
    sprite = @"Textures/Effects/bar"
  component UIEffectPropertyBar
    FillImage = &fill
    FillImagePreload = &pre
  object "Preload" id=pre
    rect size=(132, 16)
    component UI.Image id=preImg
      color = (1, 1, 1, 1)
      raycastTarget = false
      sprite = @"Textures/Effects/bar"
      type = 3
      fillMethod = 0
      fillOrigin = 0
      fillAmount = 0
      color = (1, 0.596, 0, 0.45)
  object "Fill" id=fill
    rect size=(132, 16)
    component UI.Image id=fillImg
      color = (1, 0.596, 0, 1)
      raycastTarget = false
      sprite = @"Textures/Effects/bar"
      type = 3
      fillMethod = 0
      fillOrigin = 0
      fillAmount = 0
  object "Mark"
    rect size=(28, 28) position=(-86, 0)
    component UI.Image
      color = (1, 1, 1, 1)
      raycastTarget = false
      sprite = @"Textures/Effects/alcohol"
