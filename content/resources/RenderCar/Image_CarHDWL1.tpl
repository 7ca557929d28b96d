# Written by tools/scenegen from content/config; do not edit by hand.
# Change the generator and run: scenegen write <repository>
object "Image_CarHDWL1" layer=10
  object "Body" layer=10
    component MeshRenderer
      color = (0.886, 0.71, 0.231, 1)
      boxes = [{"center": (0, 0.817, 0), "size": (2, 0.935, 5)}]
  object "Cabin" layer=10
    component MeshRenderer
      color = (0.498, 0.655, 0.769, 1)
      boxes = [{"center": (0, 1.493, -0.25), "size": (1.72, 0.415, 2.5)}]
  object "Wheels" layer=10
    component MeshRenderer
      color = (0.165, 0.165, 0.18, 1)
      boxes = [{"center": (-0.85, 0.35, -1.6), "size": (0.3, 0.7, 0.7)}, {"center": (-0.85, 0.35, 1.6), "size": (0.3, 0.7, 0.7)}, {"center": (0.85, 0.35, -1.6), "size": (0.3, 0.7, 0.7)}, {"center": (0.85, 0.35, 1.6), "size": (0.3, 0.7, 0.7)}]
