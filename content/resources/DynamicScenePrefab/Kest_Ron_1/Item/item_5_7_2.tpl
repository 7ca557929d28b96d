# Written by tools/scenegen from content/config; do not edit by hand.
# Change the generator and run: scenegen write <repository>
object "item_5_7_2"
  object "Cabinet"
    component MeshRenderer
      materials = [@"Materials/Scene/LvUp_Blue"]
      boxes = [{"center": (0, 0.55, 0), "size": (0.9, 1.1, 0.7)}]
  object "Screen"
    component MeshRenderer
      materials = [@"Materials/Scene/LvUp_Black"]
      boxes = [{"center": (0, 1.4, 0), "size": (0.8, 0.6, 0.1)}]
  object "Shadow"
    component MeshRenderer
      materials = [@"Materials/Scene/shadow_item"]
      boxes = [{"center": (0, 0.02, 0), "size": (2.6, 0.02, 2.6)}]
  object "FX_YanWu"
    transform position=(0, 0.2, 0) scale=(0.8, 0.8, 0.8)
  object "FX_LvUp"
    transform position=(0, 2, 0) scale=(0.8, 0.8, 0.8)
