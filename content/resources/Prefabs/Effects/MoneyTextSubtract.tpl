# Written by tools/scenegen (effects, signs and characters); do not edit by hand.
# Change the generator and run: scenegen write <repository>
object "MoneyTextSubtract" id=float
  rect size=(260, 60)
  component UIEffectText
    showText = &textText
    outline = &textOutline
  object "Text" id=text
    rect size=(260, 60)
    component UI.Text id=textText
      color = (1, 0.541, 0.502, 1)
      text = ""
      fontSize = 36
      alignment = 4
      horizontalOverflow = 1
      verticalOverflow = 1
    component UI.Outline id=textOutline
      effectColor = (0.498, 0, 0, 1)
      effectDistance = (2, -2)
