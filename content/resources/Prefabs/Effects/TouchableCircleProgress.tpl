# Written by tools/scenegen (effects, signs and characters); do not edit by hand.
# Change the generator and run: scenegen write <repository>
object "TouchableCircleProgress" id=ring
  rect size=(104, 104)
  component UI.Image id=ringImg
    color = (1, 1, 1, 0.9)
    raycastTarget = true
    sprite = @"Textures/Effects/disc"
  component UIEffectCircleProgressTouchable id=widget
    Icon = &icon
    CircleImg = &ringFill
  component UI.Button
    onClick = [{"target": &widget, "method": "OnProgressTouched"}]
  object "Back"
    rect size=(96, 96)
    component UI.Image
      color = (0.122, 0.141, 0.188, 0.75)
      raycastTarget = false
      sprite = @"Textures/Effects/disc"
  object "Fill" id=ringFill
    rect size=(96, 96)
    component UI.Image id=ringFillImg
      color = (1, 0.8, 0, 1)
      raycastTarget = false
      sprite = @"Textures/Effects/ring"
      type = 3
      fillMethod = 4
      fillOrigin = 2
      fillAmount = 0
  object "Icon" id=icon
    rect size=(56, 56)
    component UI.Image id=iconImg
      color = (1, 1, 1, 1)
      raycastTarget = false
