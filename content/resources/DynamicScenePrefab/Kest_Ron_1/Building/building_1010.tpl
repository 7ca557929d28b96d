# Written by tools/scenegen from content/config; do not edit by hand.
# Change the generator and run: scenegen write <repository>
object "building_1010"
  object "Floor"
    component MeshRenderer
      color = (0.847, 0.824, 0.769, 1)
      boxes = [{"center": (0, 0.04, 0), "size": (28, 0.08, 16)}]
  object "Walls"
    component MeshRenderer
      color = (0.851, 0.839, 0.8, 1)
      boxes = [{"center": (-9.333, 1.5, -8), "size": (9.333, 3, 0.5)}, {"center": (9.333, 1.5, -8), "size": (9.333, 3, 0.5)}, {"center": (0, 1.5, 8), "size": (28, 3, 0.5)}, {"center": (-14, 1.5, 0), "size": (0.5, 3, 16)}, {"center": (14, 1.5, 0), "size": (0.5, 3, 16)}]
  object "Fascia"
    component MeshRenderer
      color = (0.886, 0.71, 0.231, 1)
      boxes = [{"center": (0, 3.3, -8), "size": (28.3, 0.6, 0.8)}, {"center": (0, 3.3, 8), "size": (28.3, 0.6, 0.8)}, {"center": (-14, 3.3, 0), "size": (0.8, 0.6, 16)}, {"center": (14, 3.3, 0), "size": (0.8, 0.6, 16)}]
  object "Pillars"
    component MeshRenderer
      color = (0.722, 0.706, 0.667, 1)
      boxes = [{"center": (-14, 1.5, -8), "size": (0.8, 3, 0.8)}, {"center": (-14, 1.5, 8), "size": (0.8, 3, 0.8)}, {"center": (14, 1.5, -8), "size": (0.8, 3, 0.8)}, {"center": (14, 1.5, 8), "size": (0.8, 3, 0.8)}]
