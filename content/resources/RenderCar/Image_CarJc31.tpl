# Written by tools/scenegen from content/config; do not edit by hand.
# Change the generator and run: scenegen write <repository>
object "Image_CarJc31" layer=10
  object "Body" layer=10
    component MeshRenderer
      color = (0.169, 0.176, 0.192, 1)
      boxes = [{"center": (0, 0.735, 0), "size": (1.8, 0.77, 4.6)}]
  object "Cabin" layer=10
    component MeshRenderer
      color = (0.498, 0.655, 0.769, 1)
      boxes = [{"center": (0, 1.26, -0.23), "size": (1.548, 0.28, 2.3)}]
  object "Wheels" layer=10
    component MeshRenderer
      color = (0.165, 0.165, 0.18, 1)
      boxes = [{"center": (-0.75, 0.35, -1.472), "size": (0.3, 0.7, 0.7)}, {"center": (-0.75, 0.35, 1.472), "size": (0.3, 0.7, 0.7)}, {"center": (0.75, 0.35, -1.472), "size": (0.3, 0.7, 0.7)}, {"center": (0.75, 0.35, 1.472), "size": (0.3, 0.7, 0.7)}]
