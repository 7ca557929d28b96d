# Written by tools/scenegen (effects, signs and characters); do not edit by hand.
# Change the generator and run: scenegen write <repository>
object "TouchableSign" id=sign
  rect size=(112, 112)
  component UI.Image id=signImg
    color = (1, 1, 1, 1)
    raycastTarget = true
    sprite = @"Textures/Effects/disc"
  component UIEffectTouchableSign id=widget
    CircleBg = &bg
    Icon = &icon
    PointList = [&point0, &point1, &point2]
  component UI.Button
    onClick = [{"target": &widget, "method": "OnSignTouched"}]
  object "CircleBg" id=bg
    rect size=(96, 96)
    component UI.Image id=bgImg
      color = (1, 1, 1, 1)
      raycastTarget = false
      sprite = @"Textures/Effects/disc"
  object "Icon" id=icon
    rect size=(60, 60)
    component UI.Image id=iconImg
      color = (1, 1, 1, 1)
      raycastTarget = false
  object "Point1" id=point0
    rect size=(18, 18) position=(-26, 0)
    component UI.Image id=point0Img
      color = (1, 1, 1, 1)
      raycastTarget = false
      sprite = @"Textures/Effects/dot"
  object "Point2" id=point1
    rect size=(18, 18)
    component UI.Image id=point1Img
      color = (1, 1, 1, 1)
      raycastTarget = false
      sprite = @"Textures/Effects/dot"
  object "Point3" id=point2
    rect size=(18, 18) position=(26, 0)
    component UI.Image id=point2Img
      color = (1, 1, 1, 1)
      raycastTarget = false
      sprite = @"Textures/Effects/dot"
