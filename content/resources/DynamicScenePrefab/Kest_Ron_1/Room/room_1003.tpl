# Written by tools/scenegen from content/config; do not edit by hand.
# Change the generator and run: scenegen write <repository>
object "room_1003"
  object "Floor"
    component MeshRenderer
      color = (0.604, 0.584, 0.541, 1)
      boxes = [{"center": (0, 0.1, 0), "size": (41.6, 0.04, 14.35)}]
  object "Markings"
    component MeshRenderer
      color = (0.247, 0.608, 0.341, 1)
      boxes = [{"center": (0, 0.13, -7.075), "size": (41.2, 0.02, 0.2)}, {"center": (0, 0.13, 7.075), "size": (41.2, 0.02, 0.2)}]
  object "Partition"
    component MeshRenderer
      color = (0.851, 0.839, 0.8, 1)
      boxes = [{"center": (-1.2, 0.6, 7.375), "size": (39.6, 1.2, 0.2)}]
  object "ToolArea"
    component MeshRenderer
      color = (0.69, 0.227, 0.18, 1)
      boxes = [{"center": (16.5, 0.11, 0), "size": (4, 0.02, 12.75)}]
  object "Bays"
    component MeshRenderer
      color = (0.91, 0.765, 0.227, 1)
      boxes = [{"center": (-16.375, 0.13, -5.5), "size": (7, 0.02, 0.18)}, {"center": (-16.375, 0.13, 5.5), "size": (7, 0.02, 0.18)}, {"center": (-19.875, 0.13, 0), "size": (0.18, 0.02, 11)}, {"center": (-12.875, 0.13, 0), "size": (0.18, 0.02, 11)}, {"center": (-8.125, 0.13, -5.5), "size": (7, 0.02, 0.18)}, {"center": (-8.125, 0.13, 5.5), "size": (7, 0.02, 0.18)}, {"center": (-11.625, 0.13, 0), "size": (0.18, 0.02, 11)}, {"center": (-4.625, 0.13, 0), "size": (0.18, 0.02, 11)}, {"center": (0.125, 0.13, -5.5), "size": (7, 0.02, 0.18)}, {"center": (0.125, 0.13, 5.5), "size": (7, 0.02, 0.18)}, {"center": (-3.375, 0.13, 0), "size": (0.18, 0.02, 11)}, {"center": (3.625, 0.13, 0), "size": (0.18, 0.02, 11)}, {"center": (8.375, 0.13, -5.5), "size": (7, 0.02, 0.18)}, {"center": (8.375, 0.13, 5.5), "size": (7, 0.02, 0.18)}, {"center": (4.875, 0.13, 0), "size": (0.18, 0.02, 11)}, {"center": (11.875, 0.13, 0), "size": (0.18, 0.02, 11)}]
  object "Lights"
    component MeshRenderer
      color = (1, 0.961, 0.816, 1)
      boxes = [{"center": (-10.5, 2.65, 0), "size": (0.4, 0.1, 8.85)}, {"center": (10.5, 2.65, 0), "size": (0.4, 0.1, 8.85)}]
