# Written by tools/scenegen (effects, signs and characters); do not edit by hand.
# Change the generator and run: scenegen write <repository>
object "WorkerCircleProgress" id=ring
  rect size=(96, 96)
  component UIEffectWorkerCircleProgress
    CircleImg = &ringFill
    Icon = &icon
    IconSprites = [@"Textures/Effects/check", @"Textures/Effects/wash", @"Textures/Effects/sell"]
  object "Back"
    rect size=(96, 96)
    component UI.Image
      color = (0.122, 0.141, 0.188, 0.75)
      raycastTarget = false
      sprite = @"Textures/Effects/disc"
  object "Fill" id=ringFill
    rect size=(96, 96)
    component UI.Image id=ringFillImg
      color = (0.353, 0.784, 0.98, 1)
      raycastTarget = false
      sprite = @"Textures/Effects/ring"
      type = 3
      fillMethod = 4
      fillOrigin = 2
      fillAmount = 0
  object "Icon" id=icon
    rect size=(52, 52)
    component UI.Image id=iconImg
      color = (1, 1, 1, 1)
      raycastTarget = false
      sprite = @"Textures/Effects/check"
