# Written by tools/scenegen from content/config; do not edit by hand.
# Change the generator and run: scenegen write <repository>
object "YanWu"
  component ParticleSystemRenderer
    color = (0.851, 0.851, 0.851, 1)
    boxes = [{"center": (0, 0.5, 0), "size": (1, 1, 1)}]
  component ParticleSystem
    duration = 0.6
    loop = false
    startDelay = 0
    startLifetime = 0.8
    playOnAwake = false
    startColor = (0.851, 0.851, 0.851, 1)
  object "Puff"
    transform position=(0, 0.6, 0)
    component ParticleSystemRenderer
      color = (0.749, 0.749, 0.749, 1)
      boxes = [{"center": (0, 0.5, 0), "size": (1, 1, 1)}]
    component ParticleSystem
      duration = 0.5
      loop = false
      startDelay = 0.1
      startLifetime = 0.7
      playOnAwake = false
      startColor = (0.749, 0.749, 0.749, 1)
