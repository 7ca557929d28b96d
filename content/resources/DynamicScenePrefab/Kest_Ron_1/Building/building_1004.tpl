# Written by tools/scenegen from content/config; do not edit by hand.
# Change the generator and run: scenegen write <repository>
object "building_1004"
  object "Floor"
    component MeshRenderer
      color = (0.553, 0.565, 0.592, 1)
      boxes = [{"center": (0, 0.04, 0), "size": (44, 0.08, 64)}]
  object "Walls"
    component MeshRenderer
      color = (0.851, 0.839, 0.8, 1)
      boxes = [{"center": (-13.5, 1.5, -32), "size": (17, 3, 0.5)}, {"center": (13.5, 1.5, -32), "size": (17, 3, 0.5)}, {"center": (0, 1.5, 32), "size": (44, 3, 0.5)}, {"center": (-22, 1.5, 0), "size": (0.5, 3, 64)}, {"center": (22, 1.5, 0), "size": (0.5, 3, 64)}]
  object "Fascia"
    component MeshRenderer
      color = (0.753, 0.224, 0.169, 1)
      boxes = [{"center": (0, 3.3, -32), "size": (44.3, 0.6, 0.8)}, {"center": (0, 3.3, 32), "size": (44.3, 0.6, 0.8)}, {"center": (-22, 3.3, 0), "size": (0.8, 0.6, 64)}, {"center": (22, 3.3, 0), "size": (0.8, 0.6, 64)}]
  object "Pillars"
    component MeshRenderer
      color = (0.722, 0.706, 0.667, 1)
      boxes = [{"center": (-22, 1.5, -32), "size": (0.8, 3, 0.8)}, {"center": (-22, 1.5, 32), "size": (0.8, 3, 0.8)}, {"center": (22, 1.5, -32), "size": (0.8, 3, 0.8)}, {"center": (22, 1.5, 32), "size": (0.8, 3, 0.8)}]
