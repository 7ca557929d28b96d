# Written by tools/scenegen from content/config; do not edit by hand.
# Change the generator and run: scenegen write <repository>
object "Perfect"
  component ParticleSystemRenderer
    color = (1, 0.827, 0.302, 1)
    boxes = [{"center": (0, 0.5, 0), "size": (1, 1, 1)}]
  component ParticleSystem
    duration = 1
    loop = false
    startDelay = 0
    startLifetime = 0.8
    playOnAwake = false
    startColor = (1, 0.827, 0.302, 1)
  object "STAR"
    transform position=(0, 1.5, 0)
    component ParticleSystemRenderer
      color = (1, 0.941, 0.627, 1)
      boxes = [{"center": (0, 0.5, 0), "size": (1, 1, 1)}]
    component ParticleSystem
      duration = 0.8
      loop = false
      startDelay = 0.1
      startLifetime = 0.6
      playOnAwake = false
      startColor = (1, 0.941, 0.627, 1)
