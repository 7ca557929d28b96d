# Written by tools/scenegen from content/config; do not edit by hand.
# Change the generator and run: scenegen write <repository>
object "item_2_3_4"
  object "Changer"
    component MeshRenderer
      materials = [@"Materials/Scene/LvUp_Red"]
      boxes = [{"center": (2.8, 0.5, -2), "size": (1.1, 1, 1.1)}, {"center": (2.8, 1.45, -2.4), "size": (0.3, 0.9, 0.3)}]
  object "Tyres"
    component MeshRenderer
      materials = [@"Materials/Scene/LvUp_Black"]
      boxes = [{"center": (-3, 0.15, 3), "size": (0.9, 0.3, 0.9)}, {"center": (-3, 0.5, 3), "size": (0.9, 0.3, 0.9)}, {"center": (-3, 0.85, 3), "size": (0.9, 0.3, 0.9)}, {"center": (-3, 1.2, 3), "size": (0.9, 0.3, 0.9)}, {"center": (-3, 1.55, 3), "size": (0.9, 0.3, 0.9)}]
  object "Balancer"
    component MeshRenderer
      materials = [@"Materials/Scene/LvUp_Gold"]
      boxes = [{"center": (2.8, 0.6, 2), "size": (1, 1.2, 0.8)}]
  object "Gauge"
    component MeshRenderer
      materials = [@"Materials/Scene/LvUp_Gold"]
      boxes = [{"center": (2.8, 1.4, 2), "size": (0.4, 0.4, 0.2)}]
  object "Shadow"
    component MeshRenderer
      materials = [@"Materials/Scene/shadow_item"]
      boxes = [{"center": (0, 0.02, 0), "size": (6.8, 0.02, 10.6)}]
  object "FX_YanWu"
    transform position=(0, 0.2, 0) scale=(1.5, 1.5, 1.5)
  object "FX_LvUp"
    transform position=(0, 3.2, 0) scale=(1.5, 1.5, 1.5)
