# Written by tools/scenegen from content/config; do not edit by hand.
# Change the generator and run: scenegen write <repository>
object "TuanGouMan1"
  component Seeker
  component VoWork.VoAILerp
    AIName = 26
    AiType = 3
    speed = 4
    rotationSpeed = 8
  component Animator
  object "Model"
    component MeshRenderer
      color = (0.965, 0.725, 0.231, 1)
      boxes = [{"center": (0, 0.85, 0), "size": (0.6, 1.7, 0.4)}, {"center": (0, 1.275, 0.25), "size": (0.3, 0.2, 0.2), "color": (1, 1, 1, 1)}]
