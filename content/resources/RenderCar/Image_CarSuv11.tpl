# Written by tools/scenegen from content/config; do not edit by hand.
# Change the generator and run: scenegen write <repository>
object "Image_CarSuv11" layer=10
  object "Body" layer=10
    component MeshRenderer
      color = (0.18, 0.435, 0.71, 1)
      boxes = [{"center": (0, 0.817, 0), "size": (1.9, 0.935, 4.6)}]
  object "Cabin" layer=10
    component MeshRenderer
      color = (0.498, 0.655, 0.769, 1)
      boxes = [{"center": (0, 1.493, -0.23), "size": (1.634, 0.415, 2.3)}]
  object "Wheels" layer=10
    component MeshRenderer
      color = (0.165, 0.165, 0.18, 1)
      boxes = [{"center": (-0.8, 0.35, -1.472), "size": (0.3, 0.7, 0.7)}, {"center": (-0.8, 0.35, 1.472), "size": (0.3, 0.7, 0.7)}, {"center": (0.8, 0.35, -1.472), "size": (0.3, 0.7, 0.7)}, {"center": (0.8, 0.35, 1.472), "size": (0.3, 0.7, 0.7)}]
