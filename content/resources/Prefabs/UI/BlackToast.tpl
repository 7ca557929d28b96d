# The toast BlackToastView
# Written by uigen (tools/uigen); edit the generator, not this file.
object "BlackToast"
  rect anchorMin=(0, 0) anchorMax=(1, 1) pivot=(0.5, 0.5) size=(0, 0) position=(0, 0)
  component BlackToastView
  object "bg"
    rect anchorMin=(0.5, 1) anchorMax=(0.5, 1) pivot=(0.5, 0.5) size=(900, 120) position=(0, -360)
    component UI.Image
      color = (0.1, 0.1, 0.12, 0.9)
      raycastTarget = false
    object "Text"
      rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(860, 110) position=(0, 0)
      component UI.Text
        text = ""
        fontSize = 38
        alignment = 4
        color = (1, 1, 1, 1)
        raycastTarget = false
