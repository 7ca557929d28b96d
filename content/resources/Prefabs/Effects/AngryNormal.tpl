# Written by tools/scenegen (effects, signs and characters); do not edit by hand.
# Change the generator and run: scenegen write <repository>
object "AngryNormal"
  component WorldEffectAngry
  object "Mark"
    component MeshRenderer
      color = (0.898, 0.224, 0.208, 1)
      boxes = [{"center": (0, 3.6, 0), "size": (0.35, 1.2, 0.35)}, {"center": (0, 2.7, 0), "size": (0.35, 0.35, 0.35)}]
