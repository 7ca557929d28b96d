# Written by tools/scenegen from content/config; do not edit by hand.
# Change the generator and run: scenegen write <repository>
object "GuideCustomer1"
  component Seeker
  component VoWork.VoAILerp
    AIName = 104
    AiType = 3
    speed = 4
    rotationSpeed = 8
  component Animator
  component VoWork.PropertySex
    Sex = 1
  object "Model"
    component MeshRenderer
      color = (0.18, 0.525, 0.871, 1)
      boxes = [{"center": (0, 0.85, 0), "size": (0.6, 1.7, 0.4)}, {"center": (0, 1.275, 0.25), "size": (0.3, 0.2, 0.2), "color": (1, 1, 1, 1)}]
