# Written by tools/scenegen from content/config; do not edit by hand.
# Change the generator and run: scenegen write <repository>
object "item_4_6_4"
  object "Bench"
    component MeshRenderer
      materials = [@"Materials/Scene/LvUp_Wood"]
      boxes = [{"center": (0, 0.96, 0), "size": (2.4, 0.12, 1)}, {"center": (-1.1, 0.45, 0), "size": (0.12, 0.9, 0.9)}, {"center": (1.1, 0.45, 0), "size": (0.12, 0.9, 0.9)}]
  object "Pegboard"
    component MeshRenderer
      materials = [@"Materials/Scene/LvUp_Gold"]
      boxes = [{"center": (0, 1.6, -0.55), "size": (2.4, 1.2, 0.08)}]
  object "Lamp"
    component MeshRenderer
      materials = [@"Materials/Scene/LvUp_Gold"]
      boxes = [{"center": (0.9, 1.27, 0.1), "size": (0.2, 0.5, 0.2)}]
  object "Shadow"
    component MeshRenderer
      materials = [@"Materials/Scene/shadow_item"]
      boxes = [{"center": (0, 0.02, 0), "size": (2.6, 0.02, 2.6)}]
  object "FX_YanWu"
    transform position=(0, 0.2, 0) scale=(0.8, 0.8, 0.8)
  object "FX_LvUp"
    transform position=(0, 2, 0) scale=(0.8, 0.8, 0.8)
