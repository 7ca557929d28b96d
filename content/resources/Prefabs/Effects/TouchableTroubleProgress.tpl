# Written by tools/scenegen (effects, signs and characters); do not edit by hand.
# Change the generator and run: scenegen write <repository>
object "TouchableTroubleProgress" id=list
  rect size=(260, 92)
  component UI.Image id=listImg
    color = (0.122, 0.141, 0.188, 0.35)
    raycastTarget = true
    sprite = @"Textures/Effects/pill"
  component TouchableTroubleProgress id=widget
    bgList = [&slot0, &slot1, &slot2]
    stateSprites = [@"Textures/Effects/mark_failed", @"Textures/Effects/mark_done"]
  component UI.Button
    onClick = [{"target": &widget, "method": "OnSignTouched"}]
  object "Slot0" id=slot0
    rect size=(78, 78) position=(-84, 0)
    component UI.Image id=slot0Img
      color = (1, 0.8, 0, 1)
      raycastTarget = false
      sprite = @"Textures/Effects/ring"
      type = 3
      fillMethod = 4
      fillOrigin = 2
      fillAmount = 0
    object "icon"
      rect size=(58, 58)
      component UI.Image
        color = (1, 1, 1, 1)
        raycastTarget = false
    object "state"
      rect size=(30, 30) position=(26, -26)
      component UI.Image
        color = (1, 1, 1, 1)
        raycastTarget = false
        sprite = @"Textures/Effects/mark_done"
  object "Slot1" id=slot1
    rect size=(78, 78)
    component UI.Image id=slot1Img
      color = (1, 0.8, 0, 1)
      raycastTarget = false
      sprite = @"Textures/Effects/ring"
      type = 3
      fillMethod = 4
      fillOrigin = 2
      fillAmount = 0
    object "icon"
      rect size=(58, 58)
      component UI.Image
        color = (1, 1, 1, 1)
        raycastTarget = false
    object "state"
      rect size=(30, 30) position=(26, -26)
      component UI.Image
        color = (1, 1, 1, 1)
        raycastTarget = false
        sprite = @"Textures/Effects/mark_done"
  object "Slot2" id=slot2
    rect size=(78, 78) position=(84, 0)
    component UI.Image id=slot2Img
      color = (1, 0.8, 0, 1)
      raycastTarget = false
      sprite = @"Textures/Effects/ring"
      type = 3
      fillMethod = 4
      fillOrigin = 2
      fillAmount = 0
    object "icon"
      rect size=(58, 58)
      component UI.Image
        color = (1, 1, 1, 1)
        raycastTarget = false
    object "state"
      rect size=(30, 30) position=(26, -26)
      component UI.Image
        color = (1, 1, 1, 1)
        raycastTarget = false
        sprite = @"Textures/Effects/mark_done"
