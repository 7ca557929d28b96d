# Written by tools/scenegen from content/config; do not edit by hand.
# Change the generator and run: scenegen write <repository>
object "building_1001"
  object "Floor"
    component MeshRenderer
      color = (0.725, 0.698, 0.627, 1)
      boxes = [{"center": (0, 0.04, 0), "size": (32, 0.08, 26)}]
  object "Walls"
    component MeshRenderer
      color = (0.851, 0.839, 0.8, 1)
      boxes = [{"center": (-10.5, 1.5, -13), "size": (11, 3, 0.5)}, {"center": (10.5, 1.5, -13), "size": (11, 3, 0.5)}, {"center": (0, 1.5, 13), "size": (32, 3, 0.5)}, {"center": (-16, 1.5, 0), "size": (0.5, 3, 26)}, {"center": (16, 1.5, 0), "size": (0.5, 3, 26)}]
  object "Fascia"
    component MeshRenderer
      color = (0.878, 0.482, 0.157, 1)
      boxes = [{"center": (0, 3.3, -13), "size": (32.3, 0.6, 0.8)}, {"center": (0, 3.3, 13), "size": (32.3, 0.6, 0.8)}, {"center": (-16, 3.3, 0), "size": (0.8, 0.6, 26)}, {"center": (16, 3.3, 0), "size": (0.8, 0.6, 26)}]
  object "Pillars"
    component MeshRenderer
      color = (0.722, 0.706, 0.667, 1)
      boxes = [{"center": (-16, 1.5, -13), "size": (0.8, 3, 0.8)}, {"center": (-16, 1.5, 13), "size": (0.8, 3, 0.8)}, {"center": (16, 1.5, -13), "size": (0.8, 3, 0.8)}, {"center": (16, 1.5, 13), "size": (0.8, 3, 0.8)}]
