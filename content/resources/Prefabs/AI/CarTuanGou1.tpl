# Written by tools/scenegen from content/config; do not edit by hand.
# Change the generator and run: scenegen write <repository>
object "CarTuanGou1"
  component Seeker
  component VoWork.VoAILerp
    AIName = 62
    AiType = 4
    speed = 6
    rotationSpeed = 4
  component Animator
  component AIPoolCreateCar
    carParents = [&slot1, &slot2, &slot3, &slot4, &slot5]
  object "Car"
    object "Body"
      component Animator
      component MeshRenderer
        color = (0.176, 0.416, 0.31, 1)
        boxes = [{"center": (0, 1.7, 6.4), "size": (2.6, 2.4, 3.2)}, {"center": (0, 2.45, 7.7), "size": (2.34, 0.7, 0.5), "color": (0.624, 0.714, 0.784, 1)}, {"center": (0, 0.675, -1.4), "size": (2.6, 0.35, 12.4), "color": (0.424, 0.459, 0.49, 1)}]
      object "Slots"
        object "Slot1" id=slot1
          transform position=(0, 0.85, 3.1) scale=(0.45, 0.45, 0.45)
        object "Slot2" id=slot2
          transform position=(0, 0.85, 0.8) scale=(0.45, 0.45, 0.45)
        object "Slot3" id=slot3
          transform position=(0, 0.85, -1.5) scale=(0.45, 0.45, 0.45)
        object "Slot4" id=slot4
          transform position=(0, 0.85, -3.8) scale=(0.45, 0.45, 0.45)
        object "Slot5" id=slot5
          transform position=(0, 0.85, -6.1) scale=(0.45, 0.45, 0.45)
    object "Wheel"
      component Animator
      component MeshRenderer
        boxes = [{"center": (-1.15, 0.45, 6.4), "size": (0.3, 0.9, 0.9), "color": (0.165, 0.165, 0.18, 1)}, {"center": (1.15, 0.45, 6.4), "size": (0.3, 0.9, 0.9), "color": (0.165, 0.165, 0.18, 1)}, {"center": (-1.15, 0.45, -1), "size": (0.3, 0.9, 0.9), "color": (0.165, 0.165, 0.18, 1)}, {"center": (1.15, 0.45, -1), "size": (0.3, 0.9, 0.9), "color": (0.165, 0.165, 0.18, 1)}, {"center": (-1.15, 0.45, -6.5), "size": (0.3, 0.9, 0.9), "color": (0.165, 0.165, 0.18, 1)}, {"center": (1.15, 0.45, -6.5), "size": (0.3, 0.9, 0.9), "color": (0.165, 0.165, 0.18, 1)}]
  object "FX_Particle"
    object "FX_WeiQi" active=false
      component MeshRenderer
        boxes = [{"center": (0.8, 0.4, -8.4), "size": (0.4, 0.4, 0.6), "color": (0.733, 0.733, 0.733, 1)}]
