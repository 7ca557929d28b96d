# Written by tools/scenegen from content/config; do not edit by hand.
# Change the generator and run: scenegen write <repository>
object "item_10_2_1"
  object "Desk"
    component MeshRenderer
      materials = [@"Materials/Scene/LvUp_White"]
      boxes = [{"center": (0, 0.5, 0), "size": (3.2, 1, 1.1)}]
  object "Monitor"
    component MeshRenderer
      materials = [@"Materials/Scene/LvUp_Black"]
      boxes = [{"center": (-0.6, 1.25, 0), "size": (0.7, 0.5, 0.08)}]
  object "Chair"
    component MeshRenderer
      materials = [@"Materials/Scene/LvUp_Steel"]
      boxes = [{"center": (0, 0.45, -1), "size": (0.7, 0.9, 0.7)}]
  object "Shadow"
    component MeshRenderer
      materials = [@"Materials/Scene/shadow_item"]
      boxes = [{"center": (0, 0.02, 0), "size": (3.6, 0.02, 2.6)}]
  object "FX_YanWu"
    transform position=(0, 0.2, 0) scale=(0.8, 0.8, 0.8)
  object "FX_LvUp"
    transform position=(0, 1.6, 0) scale=(0.8, 0.8, 0.8)
