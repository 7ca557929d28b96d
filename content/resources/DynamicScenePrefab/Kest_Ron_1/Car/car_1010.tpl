# Written by tools/scenegen from content/config; do not edit by hand.
# Change the generator and run: scenegen write <repository>
object "car_1010"
  object "Body"
    component MeshRenderer
      color = (0.933, 0.933, 0.918, 1)
      boxes = [{"center": (0, 0.79, 0), "size": (1.9, 0.88, 5.2)}, {"center": (0, 1.33, -1.56), "size": (1.9, 0.2, 1.82)}]
  object "Cabin"
    component MeshRenderer
      color = (0.498, 0.655, 0.769, 1)
      boxes = [{"center": (0, 1.415, 0.624), "size": (1.634, 0.37, 1.82)}]
  object "Wheels"
    component MeshRenderer
      color = (0.165, 0.165, 0.18, 1)
      boxes = [{"center": (-0.8, 0.35, -1.664), "size": (0.3, 0.7, 0.7)}, {"center": (-0.8, 0.35, 1.664), "size": (0.3, 0.7, 0.7)}, {"center": (0.8, 0.35, -1.664), "size": (0.3, 0.7, 0.7)}, {"center": (0.8, 0.35, 1.664), "size": (0.3, 0.7, 0.7)}]
