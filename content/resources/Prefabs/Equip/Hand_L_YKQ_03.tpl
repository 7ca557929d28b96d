# Written by tools/scenegen (effects, signs and characters); do not edit by hand.
# Change the generator and run: scenegen write <repository>
object "Hand_L_YKQ_03"
  component MeshRenderer
    color = (0.22, 0.557, 0.235, 1)
    boxes = [{"center": (0, -0.11, 0), "size": (0.14, 0.22, 0.06)}]
  object "Band"
    component MeshRenderer
      color = (0.784, 0.8, 0.831, 1)
      boxes = [{"center": (0, -0.11, 0), "size": (0.154, 0.055, 0.066)}]
