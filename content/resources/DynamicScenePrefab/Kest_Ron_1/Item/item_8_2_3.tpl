# Written by tools/scenegen from content/config; do not edit by hand.
# Change the generator and run: scenegen write <repository>
object "item_8_2_3"
  object "Tank"
    component MeshRenderer
      materials = [@"Materials/Scene/LvUp_Blue"]
      boxes = [{"center": (0, 0.7, 0), "size": (1, 1.4, 1)}]
  object "Cannon"
    component MeshRenderer
      materials = [@"Materials/Scene/LvUp_White"]
      boxes = [{"center": (0, 1.525, 0.3), "size": (0.25, 0.25, 1.2)}]
  object "Boom"
    component MeshRenderer
      materials = [@"Materials/Scene/LvUp_Silver"]
      boxes = [{"center": (0, 1.7, 0), "size": (0.2, 0.2, 2.2)}]
  object "Shadow"
    component MeshRenderer
      materials = [@"Materials/Scene/shadow_item"]
      boxes = [{"center": (0, 0.02, 0), "size": (2.6, 0.02, 2.6)}]
  object "FX_YanWu"
    transform position=(0, 0.2, 0) scale=(0.8, 0.8, 0.8)
  object "FX_LvUp"
    transform position=(0, 2.4, 0) scale=(0.8, 0.8, 0.8)
