# Written by tools/scenegen from content/config; do not edit by hand.
# Change the generator and run: scenegen write <repository>
object "room_1007"
  object "Floor"
    component MeshRenderer
      color = (0.612, 0.765, 0.839, 1)
      boxes = [{"center": (0, 0.1, 0), "size": (25.6, 0.04, 9.35)}]
  object "Markings"
    component MeshRenderer
      color = (0.208, 0.714, 0.788, 1)
      boxes = [{"center": (0, 0.13, -4.575), "size": (25.2, 0.02, 0.2)}, {"center": (0, 0.13, 4.575), "size": (25.2, 0.02, 0.2)}]
  object "Partition"
    component MeshRenderer
      color = (0.851, 0.839, 0.8, 1)
      boxes = [{"center": (-1.2, 0.6, 4.875), "size": (23.6, 1.2, 0.2)}]
  object "Bays"
    component MeshRenderer
      color = (0.91, 0.765, 0.227, 1)
      boxes = [{"center": (0, 0.13, -3.875), "size": (14, 0.02, 0.18)}, {"center": (0, 0.13, 3.875), "size": (14, 0.02, 0.18)}, {"center": (-7, 0.13, 0), "size": (0.18, 0.02, 7.75)}, {"center": (7, 0.13, 0), "size": (0.18, 0.02, 7.75)}]
  object "Drain"
    component MeshRenderer
      color = (0.29, 0.333, 0.376, 1)
      boxes = [{"center": (0, 0.13, 0), "size": (13, 0.02, 0.6)}]
  object "Lights"
    component MeshRenderer
      color = (1, 0.961, 0.816, 1)
      boxes = [{"center": (-6.5, 2.65, 0), "size": (0.4, 0.1, 5.85)}, {"center": (6.5, 2.65, 0), "size": (0.4, 0.1, 5.85)}]
