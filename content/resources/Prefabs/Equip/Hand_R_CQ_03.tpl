# Written by tools/scenegen (effects, signs and characters); do not edit by hand.
# Change the generator and run: scenegen write <repository>
object "Hand_R_CQ_03"
  component MeshRenderer
    color = (0.827, 0.184, 0.184, 1)
    boxes = [{"center": (0, -0.06, 0), "size": (0.12, 0.12, 0.45)}]
  object "Band"
    component MeshRenderer
      color = (0.784, 0.8, 0.831, 1)
      boxes = [{"center": (0, -0.06, 0), "size": (0.132, 0.03, 0.495)}]
