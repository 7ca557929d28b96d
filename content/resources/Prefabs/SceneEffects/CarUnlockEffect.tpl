# Written by tools/scenegen from content/config; do not edit by hand.
# Change the generator and run: scenegen write <repository>
object "CarUnlockEffect"
  component ParticleSystemRenderer
    color = (0.608, 0.906, 1, 1)
    boxes = [{"center": (0, 0.5, 0), "size": (1, 1, 1)}]
  component ParticleSystem
    duration = 1.5
    loop = false
    startDelay = 0
    startLifetime = 1
    playOnAwake = false
    startColor = (0.608, 0.906, 1, 1)
  object "Ring"
    component ParticleSystemRenderer
      color = (1, 1, 1, 1)
      boxes = [{"center": (0, 0.5, 0), "size": (1, 1, 1)}]
    component ParticleSystem
      duration = 1.2
      loop = false
      startDelay = 0
      startLifetime = 0.8
      playOnAwake = false
      startColor = (1, 1, 1, 1)
