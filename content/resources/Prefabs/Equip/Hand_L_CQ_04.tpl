# Written by tools/scenegen (effects, signs and characters); do not edit by hand.
# Change the generator and run: scenegen write <repository>
object "Hand_L_CQ_04"
  component MeshRenderer
    color = (0.827, 0.184, 0.184, 1)
    boxes = [{"center": (0, -0.06, 0), "size": (0.12, 0.12, 0.45)}]
  object "Band"
    component MeshRenderer
      color = (0.886, 0.71, 0.231, 1)
      boxes = [{"center": (0, -0.06, 0), "size": (0.132, 0.03, 0.495)}]
