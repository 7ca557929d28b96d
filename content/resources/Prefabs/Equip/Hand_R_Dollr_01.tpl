# Written by tools/scenegen (effects, signs and characters); do not edit by hand.
# Change the generator and run: scenegen write <repository>
object "Hand_R_Dollr_01"
  component MeshRenderer
    color = (0.4, 0.733, 0.416, 1)
    boxes = [{"center": (0, -0.08, 0), "size": (0.3, 0.16, 0.02)}]
  object "Band"
    component MeshRenderer
      color = (0.62, 0.62, 0.62, 1)
      boxes = [{"center": (0, -0.08, 0), "size": (0.33, 0.04, 0.022)}]
