# Written by tools/scenegen (effects, signs and characters); do not edit by hand.
# Change the generator and run: scenegen write <repository>
object "Hand_L_Oil_04"
  component MeshRenderer
    color = (0.365, 0.251, 0.216, 1)
    boxes = [{"center": (0, -0.14, 0), "size": (0.18, 0.28, 0.18)}]
  object "Band"
    component MeshRenderer
      color = (0.886, 0.71, 0.231, 1)
      boxes = [{"center": (0, -0.14, 0), "size": (0.198, 0.07, 0.198)}]
