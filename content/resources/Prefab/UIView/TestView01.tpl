# The sample view TestView01
# Written by uigen (tools/uigen); edit the generator, not this file.
object "TestView01"
  rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(800, 560) position=(0, 0)
  component UI.Image
    color = (1, 1, 1, 0.97)
  component TestView01
  object "Root1"
    rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(700, 160) position=(0, 80)
    object "Text"
      rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(700, 160) position=(0, 0)
      component UI.Text
        text = "TestView01"
        fontSize = 48
        alignment = 4
        color = (0.15, 0.15, 0.2, 1)
  object "Root2"
    rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(400, 120) position=(0, -160)
    object "Button"
      rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(400, 120) position=(0, 0)
      component UI.Image
        color = (0.23, 0.55, 0.95, 1)
      component UI.Button
      object "Text"
        rect anchorMin=(0, 0) anchorMax=(1, 1) pivot=(0.5, 0.5) size=(0, 0) position=(0, 0)
        component UI.Text
          text = "关闭"
          fontSize = 34
          alignment = 4
          color = (1, 1, 1, 1)
