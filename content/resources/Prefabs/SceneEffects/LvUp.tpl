# Written by tools/scenegen from content/config; do not edit by hand.
# Change the generator and run: scenegen write <repository>
object "LvUp"
  object "BOXLINE"
    component ParticleSystemRenderer
      color = (0.486, 0.949, 0.604, 1)
      boxes = [{"center": (0, 0.5, 0), "size": (1, 1, 1)}]
    component ParticleSystem
      duration = 1.2
      loop = false
      startDelay = 0
      startLifetime = 0.6
      playOnAwake = false
      startColor = (0.486, 0.949, 0.604, 1)
  object "STAR"
    transform position=(0, 1, 0)
    component ParticleSystemRenderer
      color = (1, 0.878, 0.4, 1)
      boxes = [{"center": (0, 0.5, 0), "size": (1, 1, 1)}]
    component ParticleSystem
      duration = 1
      loop = false
      startDelay = 0.2
      startLifetime = 0.8
      playOnAwake = false
      startColor = (1, 0.878, 0.4, 1)
  object "Glow"
    component ParticleSystemRenderer
      color = (1, 0.953, 0.69, 1)
      boxes = [{"center": (0, 0.5, 0), "size": (1, 1, 1)}]
    component ParticleSystem
      duration = 2.5
      loop = false
      startDelay = 0
      startLifetime = 1
      playOnAwake = false
      startColor = (1, 0.953, 0.69, 1)
