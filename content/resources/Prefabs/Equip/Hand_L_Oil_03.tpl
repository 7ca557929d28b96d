# Written by tools/scenegen (effects, signs and characters); do not edit by hand.
# Change the generator and run: scenegen write <repository>
object "Hand_L_Oil_03"
  component MeshRenderer
    color = (0.365, 0.251, 0.216, 1)
    boxes = [{"center": (0, -0.14, 0), "size": (0.18, 0.28, 0.18)}]
  object "Band"
    component MeshRenderer
      color = (0.784, 0.8, 0.831, 1)
      boxes = [{"center": (0, -0.14, 0), "size": (0.198, 0.07, 0.198)}]
