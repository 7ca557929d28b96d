# Written by tools/scenegen (effects, signs and characters); do not edit by hand.
# Change the generator and run: scenegen write <repository>
object "Hand_L_LunTai_04"
  component MeshRenderer
    color = (0.129, 0.129, 0.129, 1)
    boxes = [{"center": (0, -0.25, 0), "size": (0.5, 0.5, 0.18)}]
  object "Band"
    component MeshRenderer
      color = (0.886, 0.71, 0.231, 1)
      boxes = [{"center": (0, -0.25, 0), "size": (0.55, 0.125, 0.198)}]
