# Written by tools/scenegen (effects, signs and characters); do not edit by hand.
# Change the generator and run: scenegen write <repository>
object "MoneyBlast"
  component ParticleSystemRenderer
    color = (1, 0.835, 0.29, 1)
    boxes = [{"center": (0, 2.5, 0), "size": (0.5, 0.5, 0.12)}, {"center": (0.8, 3.2, 0.3), "size": (0.5, 0.5, 0.12)}, {"center": (-0.7, 3.6, -0.2), "size": (0.5, 0.5, 0.12)}, {"center": (0.3, 4.2, -0.5), "size": (0.5, 0.5, 0.12)}]
  component ParticleSystem
    duration = 1
    loop = false
    startLifetime = 1
    playOnAwake = true
    startColor = (1, 0.835, 0.29, 1)
  component WorldEffectMoneyBlast
