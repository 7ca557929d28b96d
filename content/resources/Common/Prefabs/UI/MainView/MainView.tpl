# The sample view MainView
# Written by uigen (tools/uigen); edit the generator, not this file.
object "MainView"
  rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(900, 900) position=(0, 0)
  component UI.Image
    color = (1, 1, 1, 0.97)
  component Veltrix.UI.MainView
  object "Text"
    rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(800, 120) position=(0, 330)
    component UI.Text
      text = "MainView"
      fontSize = 48
      alignment = 4
      color = (0.15, 0.15, 0.2, 1)
  object "Button"
    rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(500, 110) position=(0, 170)
    component UI.Image
      color = (0.23, 0.55, 0.95, 1)
    component UI.Button
    object "Text"
      rect anchorMin=(0, 0) anchorMax=(1, 1) pivot=(0.5, 0.5) size=(0, 0) position=(0, 0)
      component UI.Text
        text = "Button"
        fontSize = 34
        alignment = 4
        color = (1, 1, 1, 1)
  object "Create"
    rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(500, 110) position=(0, 40)
    component UI.Image
      color = (0.23, 0.55, 0.95, 1)
    component UI.Button
    object "Text"
      rect anchorMin=(0, 0) anchorMax=(1, 1) pivot=(0.5, 0.5) size=(0, 0) position=(0, 0)
      component UI.Text
        text = "Create"
        fontSize = 34
        alignment = 4
        color = (1, 1, 1, 1)
  object "Temp"
    rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(500, 110) position=(0, -90)
    component UI.Image
      color = (0.23, 0.55, 0.95, 1)
    component UI.Button
    object "Text"
      rect anchorMin=(0, 0) anchorMax=(1, 1) pivot=(0.5, 0.5) size=(0, 0) position=(0, 0)
      component UI.Text
        text = "Temp"
        fontSize = 34
        alignment = 4
        color = (1, 1, 1, 1)
  object "UnTemp"
    rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(500, 110) position=(0, -220)
    component UI.Image
      color = (0.23, 0.55, 0.95, 1)
    component UI.Button
    object "Text"
      rect anchorMin=(0, 0) anchorMax=(1, 1) pivot=(0.5, 0.5) size=(0, 0) position=(0, 0)
      component UI.Text
        text = "UnTemp"
        fontSize = 34
        alignment = 4
        color = (1, 1, 1, 1)
  object "Remove"
    rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(500, 110) position=(0, -350)
    component UI.Image
      color = (0.23, 0.55, 0.95, 1)
    component UI.Button
    object "Text"
      rect anchorMin=(0, 0) anchorMax=(1, 1) pivot=(0.5, 0.5) size=(0, 0) position=(0, 0)
      component UI.Text
        text = "Remove"
        fontSize = 34
        alignment = 4
        color = (1, 1, 1, 1)
