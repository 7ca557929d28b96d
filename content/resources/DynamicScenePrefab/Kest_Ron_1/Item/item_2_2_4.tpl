# Written by tools/scenegen from content/config; do not edit by hand.
# Change the generator and run: scenegen write <repository>
object "item_2_2_4"
  object "Frame"
    component MeshRenderer
      materials = [@"Materials/Scene/LvUp_White"]
      boxes = [{"center": (-3.2, 1.6, -5.2), "size": (0.3, 3.2, 0.3)}, {"center": (-3.2, 1.6, 5.2), "size": (0.3, 3.2, 0.3)}, {"center": (3.2, 1.6, -5.2), "size": (0.3, 3.2, 0.3)}, {"center": (3.2, 1.6, 5.2), "size": (0.3, 3.2, 0.3)}]
  object "Rails"
    component MeshRenderer
      materials = [@"Materials/Scene/LvUp_Gold"]
      boxes = [{"center": (0, 3.3, -5.2), "size": (6.7, 0.2, 0.3)}, {"center": (0, 3.3, 5.2), "size": (6.7, 0.2, 0.3)}, {"center": (-3.2, 3.3, 0), "size": (0.3, 0.2, 10.7)}, {"center": (3.2, 3.3, 0), "size": (0.3, 0.2, 10.7)}]
  object "Filters"
    component MeshRenderer
      materials = [@"Materials/Scene/LvUp_Blue"]
      boxes = [{"center": (0, 1.5, 5.3), "size": (6.2, 3, 0.15)}]
  object "Lights"
    component MeshRenderer
      materials = [@"Materials/Scene/LvUp_White"]
      boxes = [{"center": (-3.3, 1.8, 0), "size": (0.1, 1.6, 6)}, {"center": (3.3, 1.8, 0), "size": (0.1, 1.6, 6)}]
  object "Crest"
    component MeshRenderer
      materials = [@"Materials/Scene/LvUp_Gold"]
      boxes = [{"center": (0, 3.6, 5.2), "size": (2, 0.4, 0.2)}]
  object "Shadow"
    component MeshRenderer
      materials = [@"Materials/Scene/shadow_item"]
      boxes = [{"center": (0, 0.02, 0), "size": (6.8, 0.02, 10.6)}]
  object "FX_YanWu"
    transform position=(0, 0.2, 0) scale=(1.5, 1.5, 1.5)
  object "FX_LvUp"
    transform position=(0, 3.2, 0) scale=(1.5, 1.5, 1.5)
