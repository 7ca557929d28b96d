# Written by tools/scenegen (effects, signs and characters); do not edit by hand.
# Change the generator and run: scenegen write <repository>
object "Hand_R_PM_03"
  component MeshRenderer
    color = (0.984, 0.753, 0.176, 1)
    boxes = [{"center": (0, -0.07, 0), "size": (0.2, 0.14, 0.2)}]
  object "Band"
    component MeshRenderer
      color = (0.784, 0.8, 0.831, 1)
      boxes = [{"center": (0, -0.07, 0), "size": (0.22, 0.035, 0.22)}]
