# Written by tools/scenegen (effects, signs and characters); do not edit by hand.
# Change the generator and run: scenegen write <repository>
object "Hand_L_PQ_02"
  component MeshRenderer
    color = (0.098, 0.463, 0.824, 1)
    boxes = [{"center": (0, -0.15, 0), "size": (0.16, 0.3, 0.16)}]
  object "Band"
    component MeshRenderer
      color = (0.69, 0.478, 0.227, 1)
      boxes = [{"center": (0, -0.15, 0), "size": (0.176, 0.075, 0.176)}]
