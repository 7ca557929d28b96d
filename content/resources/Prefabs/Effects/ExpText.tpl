# Written by tools/scenegen (effects, signs and characters); do not edit by hand.
# Change the generator and run: scenegen write <repository>
object "ExpText" id=float
  rect size=(260, 60)
  component UIEffectText
    showText = &textText
    outline = &textOutline
  object "Text" id=text
    rect size=(260, 60)
    component UI.Text id=textText
      color = (0.506, 0.831, 0.98, 1)
      text = ""
      fontSize = 36
      alignment = 4
      horizontalOverflow = 1
      verticalOverflow = 1
    component UI.Outline id=textOutline
      effectColor = (0.004, 0.341, 0.608, 1)
      effectDistance = (2, -2)
