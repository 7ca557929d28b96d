# Written by tools/scenegen from content/config; do not edit by hand.
# Change the generator and run: scenegen write <repository>
object "NpcSign"
  rect
