# Written by tools/scenegen (effects, signs and characters); do not edit by hand.
# Change the generator and run: scenegen write <repository>
object "FaceDrool"
  component WorldEffectFace
  object "Face"
    component MeshRenderer
      color = (1, 0.878, 0.51, 1)
      boxes = [{"center": (0, 3.4, 0), "size": (1.1, 1.1, 0.3)}]
    object "Eyes"
      component MeshRenderer
        color = (0.133, 0.133, 0.133, 1)
        boxes = [{"center": (-0.25, 3.6, -0.2), "size": (0.18, 0.18, 0.1)}, {"center": (0.25, 3.6, -0.2), "size": (0.18, 0.18, 0.1)}]
    object "Mouth"
      component MeshRenderer
        color = (0.31, 0.765, 0.969, 1)
        boxes = [{"center": (0, 3.15, -0.2), "size": (0.6, 0.14, 0.1)}]
