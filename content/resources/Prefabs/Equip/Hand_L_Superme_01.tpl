# Written by tools/scenegen (effects, signs and characters); do not edit by hand.
# Change the generator and run: scenegen write <repository>
object "Hand_L_Superme_01"
  component MeshRenderer
    color = (0.671, 0.278, 0.737, 1)
    boxes = [{"center": (0, -0.1, 0), "size": (0.2, 0.2, 0.2)}]
  object "Band"
    component MeshRenderer
      color = (0.62, 0.62, 0.62, 1)
      boxes = [{"center": (0, -0.1, 0), "size": (0.22, 0.05, 0.22)}]
