# Written by tools/scenegen from content/config; do not edit by hand.
# Change the generator and run: scenegen write <repository>
object "item_3_5_2"
  object "Cart"
    component MeshRenderer
      materials = [@"Materials/Scene/LvUp_Red"]
      boxes = [{"center": (0, 0.7, 0), "size": (1.6, 1, 0.8)}]
  object "Drawers"
    component MeshRenderer
      materials = [@"Materials/Scene/LvUp_Bronze"]
      boxes = [{"center": (0, 0.55, 0.41), "size": (1.4, 0.1, 0.02)}, {"center": (0, 0.85, 0.41), "size": (1.4, 0.1, 0.02)}]
  object "Shadow"
    component MeshRenderer
      materials = [@"Materials/Scene/shadow_item"]
      boxes = [{"center": (0, 0.02, 0), "size": (2.6, 0.02, 2.6)}]
  object "FX_YanWu"
    transform position=(0, 0.2, 0) scale=(0.8, 0.8, 0.8)
  object "FX_LvUp"
    transform position=(0, 2, 0) scale=(0.8, 0.8, 0.8)
