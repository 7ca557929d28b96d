# Written by tools/scenegen from content/config; do not edit by hand.
# Change the generator and run: scenegen write <repository>
object "ItemSign" id=sign
  rect size=(96, 96)
  component UI.Image id=signImg
    color = (1, 1, 1, 0.95)
    raycastTarget = true
    sprite = @"Textures/Effects/disc"
  component SceneItemTouchableSign id=widget
    icon = &icon
    bg = &bg
    image = &sign
    signSprites = [@"Textures/Effects/sign_unlock", @"Textures/Effects/sign_lvup"]
  component UI.Button
    onClick = [{"target": &widget, "method": "OnSignTouched"}]
  object "Bg" id=bg
    rect size=(84, 84)
    component UI.Image id=bgImg
      color = (0.341, 0.259, 1, 1)
      raycastTarget = false
      sprite = @"Textures/Effects/disc"
  object "Icon" id=icon
    rect size=(56, 56)
    component UI.Image id=iconImg
      color = (1, 1, 1, 1)
      raycastTarget = false
      sprite = @"Textures/Effects/sign_unlock"
