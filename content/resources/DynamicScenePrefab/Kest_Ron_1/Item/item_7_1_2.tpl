# Written by tools/scenegen from content/config; do not edit by hand.
# Change the generator and run: scenegen write <repository>
object "item_7_1_2"
  object "Washer"
    component MeshRenderer
      materials = [@"Materials/Scene/LvUp_Cyan"]
      boxes = [{"center": (0, 0.6, 0), "size": (1.4, 1.2, 1)}]
  object "Reel"
    component MeshRenderer
      materials = [@"Materials/Scene/LvUp_Black"]
      boxes = [{"center": (0, 1.45, 0), "size": (0.8, 0.5, 0.3)}]
  object "Shadow"
    component MeshRenderer
      materials = [@"Materials/Scene/shadow_item"]
      boxes = [{"center": (0, 0.02, 0), "size": (2.6, 0.02, 2.6)}]
  object "FX_YanWu"
    transform position=(0, 0.2, 0) scale=(0.8, 0.8, 0.8)
  object "FX_LvUp"
    transform position=(0, 2.4, 0) scale=(0.8, 0.8, 0.8)
