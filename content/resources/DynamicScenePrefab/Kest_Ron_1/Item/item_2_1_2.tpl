# Written by tools/scenegen from content/config; do not edit by hand.
# Change the generator and run: scenegen write <repository>
object "item_2_1_2"
  object "Plates"
    component MeshRenderer
      materials = [@"Materials/Scene/LvUp_Steel"]
      boxes = [{"center": (-2.6, 0.075, 0), "size": (0.9, 0.15, 4)}, {"center": (2.6, 0.075, 0), "size": (0.9, 0.15, 4)}]
  object "Posts"
    component MeshRenderer
      materials = [@"Materials/Scene/LvUp_Yellow"]
      boxes = [{"center": (-3, 1.5, 0), "size": (0.45, 3, 0.45)}, {"center": (3, 1.5, 0), "size": (0.45, 3, 0.45)}]
  object "Arms"
    component MeshRenderer
      materials = [@"Materials/Scene/LvUp_Black"]
      boxes = [{"center": (-2.2, 0.575, -1), "size": (1.6, 0.15, 0.25)}, {"center": (2.2, 0.575, -1), "size": (1.6, 0.15, 0.25)}, {"center": (-2.2, 0.575, 1), "size": (1.6, 0.15, 0.25)}, {"center": (2.2, 0.575, 1), "size": (1.6, 0.15, 0.25)}]
  object "Shadow"
    component MeshRenderer
      materials = [@"Materials/Scene/shadow_item"]
      boxes = [{"center": (0, 0.02, 0), "size": (6.8, 0.02, 10.6)}]
  object "FX_YanWu"
    transform position=(0, 0.2, 0) scale=(1.5, 1.5, 1.5)
  object "FX_LvUp"
    transform position=(0, 3.2, 0) scale=(1.5, 1.5, 1.5)
