# Written by tools/scenegen (effects, signs and characters); do not edit by hand.
# Change the generator and run: scenegen write <repository>
object "Hand_L_PB_01"
  component MeshRenderer
    color = (0.565, 0.792, 0.976, 1)
    boxes = [{"center": (0, -0.02, 0), "size": (0.3, 0.04, 0.3)}]
  object "Band"
    component MeshRenderer
      color = (0.62, 0.62, 0.62, 1)
      boxes = [{"center": (0, -0.02, 0), "size": (0.33, 0.01, 0.33)}]
