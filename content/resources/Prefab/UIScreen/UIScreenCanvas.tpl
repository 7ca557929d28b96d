# The screen canvas
# Written by uigen (tools/uigen); edit the generator, not this file.
object "UIScreenCanvas"
  rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(1080, 1920) position=(0, 0)
  component UI.Canvas
    renderMode = 1
    sortingOrder = 0
  component UI.CanvasScaler
    uiScaleMode = 1
    referenceResolution = (1080, 1920)
    screenMatchMode = 1
  component UI.GraphicRaycaster
  component Veltrix.UI.Screen
  object "Root"
    rect anchorMin=(0, 0) anchorMax=(1, 1) pivot=(0.5, 0.5) size=(0, 0) position=(0, 0)
  object "UICamera"
    rect anchorMin=(0.5, 0.5) anchorMax=(0.5, 0.5) pivot=(0.5, 0.5) size=(100, 100) position=(0, 0)
    component Camera
      orthographic = true
      orthographicSize = 960
      depth = 10
