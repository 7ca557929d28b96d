# The view CoinUIInside
# Written by uigen (tools/uigen); edit the generator, not this file.
object "CoinUIInside"
  rect anchorMin=(0, 0) anchorMax=(1, 1) pivot=(0.5, 0.5) size=(0, 0) position=(0, 0)
  component CoinUIInside
  object "coinChip"
    rect anchorMin=(0, 1) anchorMax=(0, 1) pivot=(0, 1) size=(266, 80) position=(32, -44)
    component UI.Image
      color = (1, 1, 1, 1)
      sprite = @"UI/look/chip_266x80"
      raycastTarget = false
    object "icon"
      rect anchorMin=(0, 0.5) anchorMax=(0, 0.5) pivot=(0, 0.5) size=(56, 56) position=(12, 0)
      component UI.Image
        color = (1, 1, 1, 1)
        sprite = @"UI/look/icon_coin_56"
        raycastTarget = false
    object "txtCoin"
      rect anchorMin=(0, 0.5) anchorMax=(0, 0.5) pivot=(0, 0.5) size=(176, 80) position=(76, 0)
      component UI.Text
        text = ""
        fontSize = 36
        alignment = 3
        color = (0.169, 0.169, 0.169, 1)
        raycastTarget = false
    object "cashParticleSystem"
      rect anchorMin=(0, 0.5) anchorMax=(0, 0.5) pivot=(0.5, 0.5) size=(56, 56) position=(40, 0)
      component ParticleSystem
        duration = 0.6
        loop = false
        startLifetime = 0.6
        playOnAwake = false
    object "cashGlowParticleSystem"
      rect anchorMin=(0, 0.5) anchorMax=(0, 0.5) pivot=(0.5, 0.5) size=(56, 56) position=(40, 0)
      component ParticleSystem
        duration = 0.6
        loop = false
        startLifetime = 0.6
        playOnAwake = false
