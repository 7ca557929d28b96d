# Written by tools/scenegen (effects, signs and characters); do not edit by hand.
# Change the generator and run: scenegen write <repository>
object "obj"
  rect size=(240, 240)
  component UI.SkeletonGraphic
    color = (1, 0.878, 0.4, 1)
    raycastTarget = false
    skeletonData = @"Effects/宝箱/free/star"
