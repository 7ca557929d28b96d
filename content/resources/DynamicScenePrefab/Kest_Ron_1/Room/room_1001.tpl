# Written by tools/scenegen from content/config; do not edit by hand.
# Change the generator and run: scenegen write <repository>
object "room_1001"
  object "Floor"
    component MeshRenderer
      color = (0.725, 0.698, 0.627, 1)
      boxes = [{"center": (0, 0.1, 0), "size": (29.6, 0.04, 23.6)}]
  object "Markings"
    component MeshRenderer
      color = (0.878, 0.482, 0.157, 1)
      boxes = [{"center": (0, 0.13, -11.7), "size": (29.2, 0.02, 0.2)}, {"center": (0, 0.13, 11.7), "size": (29.2, 0.02, 0.2)}]
  object "Partition"
    component MeshRenderer
      color = (0.851, 0.839, 0.8, 1)
      boxes = [{"center": (-1.2, 0.6, 12), "size": (27.6, 1.2, 0.2)}]
  object "Inspection"
    component MeshRenderer
      color = (0.91, 0.765, 0.227, 1)
      boxes = [{"center": (0, 0.12, -8), "size": (28, 0.02, 0.4)}]
  object "Bays"
    component MeshRenderer
      color = (0.91, 0.765, 0.227, 1)
      boxes = [{"center": (-10.5, 0.13, -0.5), "size": (6.5, 0.02, 0.18)}, {"center": (-10.5, 0.13, 10.5), "size": (6.5, 0.02, 0.18)}, {"center": (-13.75, 0.13, 5), "size": (0.18, 0.02, 11)}, {"center": (-7.25, 0.13, 5), "size": (0.18, 0.02, 11)}, {"center": (-3.5, 0.13, -0.5), "size": (6.5, 0.02, 0.18)}, {"center": (-3.5, 0.13, 10.5), "size": (6.5, 0.02, 0.18)}, {"center": (-6.75, 0.13, 5), "size": (0.18, 0.02, 11)}, {"center": (-0.25, 0.13, 5), "size": (0.18, 0.02, 11)}, {"center": (3.5, 0.13, -0.5), "size": (6.5, 0.02, 0.18)}, {"center": (3.5, 0.13, 10.5), "size": (6.5, 0.02, 0.18)}, {"center": (0.25, 0.13, 5), "size": (0.18, 0.02, 11)}, {"center": (6.75, 0.13, 5), "size": (0.18, 0.02, 11)}, {"center": (10.5, 0.13, -0.5), "size": (6.5, 0.02, 0.18)}, {"center": (10.5, 0.13, 10.5), "size": (6.5, 0.02, 0.18)}, {"center": (7.25, 0.13, 5), "size": (0.18, 0.02, 11)}, {"center": (13.75, 0.13, 5), "size": (0.18, 0.02, 11)}]
  object "Lights"
    component MeshRenderer
      color = (1, 0.961, 0.816, 1)
      boxes = [{"center": (-7.5, 2.65, 0), "size": (0.4, 0.1, 14.4)}, {"center": (7.5, 2.65, 0), "size": (0.4, 0.1, 14.4)}]
