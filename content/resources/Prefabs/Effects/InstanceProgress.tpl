# Written by tools/scenegen (effects, signs and characters); do not edit by hand.
# Change the generator and run: scenegen write <repository>
object "InstanceProgress"
  component WorldEffectInstanceProgress
  object "Marker"
    component MeshRenderer
      color = (0.259, 0.647, 0.961, 1)
      boxes = [{"center": (0, 0.05, 0), "size": (1.6, 0.1, 1.6)}, {"center": (0, 0.12, 0), "size": (1, 0.06, 1)}]
