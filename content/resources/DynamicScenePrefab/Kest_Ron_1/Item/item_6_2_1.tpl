# Written by tools/scenegen from content/config; do not edit by hand.
# Change the generator and run: scenegen write <repository>
object "item_6_2_1"
  object "Pad"
    component MeshRenderer
      materials = [@"Materials/Scene/LvUp_White"]
      boxes = [{"center": (0, 0.03, 0), "size": (6.2, 0.06, 10.6)}]
  object "Lines"
    component MeshRenderer
      materials = [@"Materials/Scene/LvUp_Yellow"]
      boxes = [{"center": (-3.1, 0.07, 0), "size": (0.15, 0.02, 10.6)}, {"center": (3.1, 0.07, 0), "size": (0.15, 0.02, 10.6)}]
  object "FX_YanWu"
    transform position=(0, 0.2, 0) scale=(1.5, 1.5, 1.5)
  object "FX_LvUp"
    transform position=(0, 1.5, 0) scale=(1.5, 1.5, 1.5)
