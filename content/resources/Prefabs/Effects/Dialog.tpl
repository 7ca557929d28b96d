# Written by tools/scenegen (effects, signs and characters); do not edit by hand.
# Change the generator and run: scenegen write <repository>
object "Dialog" id=bubble
  rect size=(300, 96)
  component UI.Image id=bubbleImg
    color = (1, 1, 1, 1)
    raycastTarget = false
    sprite = @"Textures/Effects/bubble"
  component UIEffectDialog
    Text = &textText
    Emoji = &emoji
  object "Emoji" id=emoji
    rect size=(64, 64) position=(-108, 6)
    component UI.Image id=emojiImg
      color = (1, 1, 1, 1)
      raycastTarget = false
  object "Text" id=text
    rect size=(200, 80) position=(36, 6)
    component UI.Text id=textText
      color = (0.133, 0.133, 0.133, 1)
      text = ""
      fontSize = 24
      alignment = 4
      horizontalOverflow = 1
      verticalOverflow = 1
      horizontalOverflow = 0
