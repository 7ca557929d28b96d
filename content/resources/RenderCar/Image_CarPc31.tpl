# Written by tools/scenegen from content/config; do not edit by hand.
# Change the generator and run: scenegen write <repository>
object "Image_CarPc31" layer=10
  object "Body" layer=10
    component MeshRenderer
      color = (0.247, 0.608, 0.341, 1)
      boxes = [{"center": (0, 0.666, 0), "size": (1.9, 0.632, 4.4)}]
  object "Cabin" layer=10
    component MeshRenderer
      color = (0.498, 0.655, 0.769, 1)
      boxes = [{"center": (0, 1.066, -0.22), "size": (1.634, 0.167, 2.2)}]
  object "Wheels" layer=10
    component MeshRenderer
      color = (0.165, 0.165, 0.18, 1)
      boxes = [{"center": (-0.8, 0.35, -1.408), "size": (0.3, 0.7, 0.7)}, {"center": (-0.8, 0.35, 1.408), "size": (0.3, 0.7, 0.7)}, {"center": (0.8, 0.35, -1.408), "size": (0.3, 0.7, 0.7)}, {"center": (0.8, 0.35, 1.408), "size": (0.3, 0.7, 0.7)}]
