# Written by tools/scenegen from content/config; do not edit by hand.
# Change the generator and run: scenegen write <repository>
object "item_6_1_4"
  object "Pad"
    component MeshRenderer
      materials = [@"Materials/Scene/LvUp_Steel"]
      boxes = [{"center": (0, 0.03, 0), "size": (6.2, 0.06, 10.6)}]
  object "Lines"
    component MeshRenderer
      materials = [@"Materials/Scene/LvUp_Yellow"]
      boxes = [{"center": (-3.1, 0.07, 0), "size": (0.15, 0.02, 10.6)}, {"center": (3.1, 0.07, 0), "size": (0.15, 0.02, 10.6)}]
  object "Ramps"
    component MeshRenderer
      materials = [@"Materials/Scene/LvUp_Black"]
      boxes = [{"center": (-1, 0.185, 1), "size": (0.8, 0.25, 4)}, {"center": (1, 0.185, 1), "size": (0.8, 0.25, 4)}]
  object "Lamp"
    component MeshRenderer
      materials = [@"Materials/Scene/LvUp_Silver"]
      boxes = [{"center": (-3.4, 1.4, -4.8), "size": (0.2, 2.8, 0.2)}, {"center": (-2.8, 2.875, -4.8), "size": (1.4, 0.15, 0.3)}]
  object "Desk"
    component MeshRenderer
      materials = [@"Materials/Scene/LvUp_Gold"]
      boxes = [{"center": (2.6, 0.5, -4.8), "size": (1.2, 1, 0.6)}]
  object "FX_YanWu"
    transform position=(0, 0.2, 0) scale=(1.5, 1.5, 1.5)
  object "FX_LvUp"
    transform position=(0, 1.5, 0) scale=(1.5, 1.5, 1.5)
