# Written by tools/scenegen (effects, signs and characters); do not edit by hand.
# Change the generator and run: scenegen write <repository>
object "Hand_L_BJ_02"
  component MeshRenderer
    color = (0.459, 0.459, 0.459, 1)
    boxes = [{"center": (0, -0.04, 0), "size": (0.08, 0.08, 0.4)}]
  object "Band"
    component MeshRenderer
      color = (0.69, 0.478, 0.227, 1)
      boxes = [{"center": (0, -0.04, 0), "size": (0.088, 0.02, 0.44)}]
