# Written by tools/scenegen from content/config; do not edit by hand.
# Change the generator and run: scenegen write <repository>
object "CommentStar" layer=8
  component CommentStar
    trailGo = &starTrail
  component BoxCollider
    center = (0, 0, 0)
    size = (1.3, 1.3, 1.3)
  object "Model" layer=8
    component MeshRenderer
      color = (1, 0.788, 0.157, 1)
      boxes = [{"center": (0, 0, 0), "size": (0.5, 0.5, 0.25)}, {"center": (0, 0.45, 0), "size": (0.22, 0.5, 0.2)}, {"center": (-0.42, 0.12, 0), "size": (0.45, 0.2, 0.2)}, {"center": (0.42, 0.12, 0), "size": (0.45, 0.2, 0.2)}, {"center": (-0.26, -0.38, 0), "size": (0.2, 0.42, 0.2)}, {"center": (0.26, -0.38, 0), "size": (0.2, 0.42, 0.2)}]
  object "Trail" id=starTrail layer=8 active=false
    component MeshRenderer
      color = (1, 0.953, 0.69, 1)
      boxes = [{"center": (0, -0.9, 0), "size": (0.16, 1.2, 0.16), "color": (1, 0.953, 0.69, 0.6)}, {"center": (0, -1.8, 0), "size": (0.1, 0.8, 0.1), "color": (1, 0.953, 0.69, 0.35)}]
