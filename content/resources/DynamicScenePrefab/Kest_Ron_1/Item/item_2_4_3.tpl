# Written by tools/scenegen from content/config; do not edit by hand.
# Change the generator and run: scenegen write <repository>
object "item_2_4_3"
  object "Ramps"
    component MeshRenderer
      materials = [@"Materials/Scene/LvUp_Steel"]
      boxes = [{"center": (-1.1, 0.2, 0), "size": (1, 0.4, 6)}, {"center": (1.1, 0.2, 0), "size": (1, 0.4, 6)}]
  object "Console"
    component MeshRenderer
      materials = [@"Materials/Scene/LvUp_Blue"]
      boxes = [{"center": (0, 0.65, -4.2), "size": (1.4, 1.3, 0.6)}]
  object "Cameras"
    component MeshRenderer
      materials = [@"Materials/Scene/LvUp_Silver"]
      boxes = [{"center": (-2.6, 1.2, -4.2), "size": (0.25, 2.4, 0.25)}, {"center": (2.6, 1.2, -4.2), "size": (0.25, 2.4, 0.25)}]
  object "Shadow"
    component MeshRenderer
      materials = [@"Materials/Scene/shadow_item"]
      boxes = [{"center": (0, 0.02, 0), "size": (6.8, 0.02, 10.6)}]
  object "FX_YanWu"
    transform position=(0, 0.2, 0) scale=(1.5, 1.5, 1.5)
  object "FX_LvUp"
    transform position=(0, 3.2, 0) scale=(1.5, 1.5, 1.5)
