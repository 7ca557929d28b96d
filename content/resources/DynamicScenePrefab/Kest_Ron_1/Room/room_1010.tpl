# Written by tools/scenegen from content/config; do not edit by hand.
# Change the generator and run: scenegen write <repository>
object "room_1010"
  object "Floor"
    component MeshRenderer
      color = (0.847, 0.824, 0.769, 1)
      boxes = [{"center": (0, 0.1, 0), "size": (25.6, 0.04, 13.6)}]
  object "Markings"
    component MeshRenderer
      color = (0.886, 0.71, 0.231, 1)
      boxes = [{"center": (0, 0.13, -6.7), "size": (25.2, 0.02, 0.2)}, {"center": (0, 0.13, 6.7), "size": (25.2, 0.02, 0.2)}]
  object "Partition"
    component MeshRenderer
      color = (0.851, 0.839, 0.8, 1)
      boxes = [{"center": (-1.2, 0.6, 7), "size": (23.6, 1.2, 0.2)}]
  object "Plinths"
    component MeshRenderer
      color = (0.941, 0.925, 0.878, 1)
      boxes = [{"center": (-6.5, 0.27, -3.5), "size": (5.5, 0.3, 3.5)}, {"center": (6.5, 0.27, -3.5), "size": (5.5, 0.3, 3.5)}]
  object "Windows"
    component MeshRenderer
      color = (0.498, 0.655, 0.769, 1)
      boxes = [{"center": (-8.333, 1, -7.3), "size": (7.333, 2, 0.1)}, {"center": (8.333, 1, -7.3), "size": (7.333, 2, 0.1)}]
  object "Lights"
    component MeshRenderer
      color = (1, 0.961, 0.816, 1)
      boxes = [{"center": (-6.5, 2.65, 0), "size": (0.4, 0.1, 8.4)}, {"center": (6.5, 2.65, 0), "size": (0.4, 0.1, 8.4)}]
