# Written by tools/scenegen (effects, signs and characters); do not edit by hand.
# Change the generator and run: scenegen write <repository>
object "Hand_L_DPWX_02"
  component MeshRenderer
    color = (0.271, 0.353, 0.392, 1)
    boxes = [{"center": (0, -0.05, 0), "size": (0.1, 0.1, 0.5)}]
  object "Band"
    component MeshRenderer
      color = (0.69, 0.478, 0.227, 1)
      boxes = [{"center": (0, -0.05, 0), "size": (0.11, 0.025, 0.55)}]
