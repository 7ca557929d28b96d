# Written by tools/scenegen (effects, signs and characters); do not edit by hand.
# Change the generator and run: scenegen write <repository>
object "MoneyText" id=money
  rect size=(260, 60)
  component UI.Text id=moneyText
    color = (1, 0.835, 0.29, 1)
    text = "+0"
    fontSize = 40
    alignment = 4
    horizontalOverflow = 1
    verticalOverflow = 1
  component UI.Outline id=moneyOutline
    effectColor = (0.353, 0.227, 0, 1)
    effectDistance = (2, -2)
  component UIEffectMoneyText
