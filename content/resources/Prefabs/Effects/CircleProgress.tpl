# Written by tools/scenegen (effects, signs and characters); do not edit by hand.
# Change the generator and run: scenegen write <repository>
object "CircleProgress" id=ring
  rect size=(84, 84)
  component UIEffectCircleProgress
    CircleImg = &ringFill
  object "Back"
    rect size=(84, 84)
    component UI.Image
      color = (0.122, 0.141, 0.188, 0.75)
      raycastTarget = false
      sprite = @"Textures/Effects/disc"
  object "Fill" id=ringFill
    rect size=(84, 84)
    component UI.Image id=ringFillImg
      color = (0.298, 0.851, 0.392, 1)
      raycastTarget = false
      sprite = @"Textures/Effects/ring"
      type = 3
      fillMethod = 4
      fillOrigin = 2
      fillAmount = 0
