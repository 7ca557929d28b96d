# Written by tools/scenegen from content/config; do not edit by hand.
# Change the generator and run: scenegen write <repository>
object "GuideCar1" tag="car"
  component Seeker
  component VoWork.VoAILerp
    AIName = 101
    AiType = 2
    CarID = 1001
    speed = 8
    rotationSpeed = 6
  component Animator
  component BoxCollider
    center = (0, 0.85, 0)
    size = (1.9, 1.7, 4.6)
  component VoWork.TapSelectableCar id=tapCar
  component TapBinding
    bindings = [{"target": &tapCar, "method": "OnTap"}]
  object "Car"
    component Animator
    object "Body" id=body
      component Animator
      component SkinnedMeshRenderer
        materials = [@"Materials/CarPaint"]
        sharedMesh = @"Prefabs/AI/Meshes/Car_suv_Body"
        bones = [&body]
      object "YQG" id=hood
        component SkinnedMeshRenderer
          materials = [@"Materials/CarPaint"]
          sharedMesh = @"Prefabs/AI/Meshes/Car_suv_Hood"
          bones = [&hood]
    object "Wheel_01"
      component Animator
      object "Wheel_01_L" id=frontTyre
        component SkinnedMeshRenderer
          color = (0.165, 0.165, 0.18, 1)
          sharedMesh = @"Prefabs/AI/Meshes/Car_suv_Tyre"
          bones = [&frontTyre]
    object "Wheel_02"
      component Animator
      object "Wheel_02_L"
        component MeshRenderer
          color = (0.165, 0.165, 0.18, 1)
          boxes = [{"center": (-0.83, 0.33, -1.472), "size": (0.28, 0.66, 0.66)}, {"center": (0.83, 0.33, -1.472), "size": (0.28, 0.66, 0.66)}]
      object "Wheel_02_L_Bad" active=false
        component MeshRenderer
          color = (0.541, 0.353, 0.169, 1)
          boxes = [{"center": (-0.83, 0.21, -1.472), "size": (0.28, 0.42, 0.8)}, {"center": (0.83, 0.21, -1.472), "size": (0.28, 0.42, 0.8)}]
  object "FX_Particle"
    object "FX_Black_Oil" active=false
      component MeshRenderer
        boxes = [{"center": (0, 0.02, 0.4), "size": (1.52, 0.02, 1.6), "color": (0.067, 0.067, 0.067, 1)}]
    object "FX_Black_Would" active=false
      component MeshRenderer
        boxes = [{"center": (0, 2.25, 1.38), "size": (0.9, 0.9, 0.9), "color": (0.333, 0.333, 0.333, 1)}]
    object "FX_Fire" active=false
      component MeshRenderer
        boxes = [{"center": (0, 1.37, 1.748), "size": (0.8, 0.7, 0.6), "color": (1, 0.416, 0, 1)}]
    object "FX_WeiQi" active=false
      component MeshRenderer
        boxes = [{"center": (0.4, 0.325, -2.65), "size": (0.35, 0.35, 0.5), "color": (0.733, 0.733, 0.733, 1)}]
    object "FX_Perfect" active=false
      component MeshRenderer
        boxes = [{"center": (0, 2.45, 0), "size": (0.7, 0.7, 0.7), "color": (1, 0.878, 0.4, 1)}]
    object "Effect"
      object "PaintMist" active=false
        component MeshRenderer
          boxes = [{"center": (0, 1.1, 0), "size": (2.7, 2.2, 5.4), "color": (0.867, 0.91, 0.941, 1)}]
  object "交互点位"
    object "Point1"
      transform position=(-1.65, 0, 2) rotation=(0, 90, 0)
      component TargetCarPoint
      component LinkCarPoint
        DelayTime = 1
      component ActionPersonMoveEnd
        TriggerTime = 1
        SpecifyAIList = [22]
    object "Point2"
      transform position=(1.65, 0, 2) rotation=(0, -90, 0)
      component TargetCarPoint
      component LinkCarPoint
        DelayTime = 1
      component ActionPersonMoveEnd
        TriggerTime = 1
        SpecifyAIList = [22]
    object "Point3"
      transform position=(-1.65, 0, 1.333) rotation=(0, 90, 0)
      component TargetCarPoint
      component LinkCarPoint
        DelayTime = 1
      component ActionPersonMoveEnd
        TriggerTime = 1
        SpecifyAIList = [22]
    object "Point4"
      transform position=(1.65, 0, 1.333) rotation=(0, -90, 0)
      component TargetCarPoint
      component LinkCarPoint
        DelayTime = 1
      component ActionPersonMoveEnd
        TriggerTime = 1
        SpecifyAIList = [22]
    object "Point5"
      transform position=(-1.65, 0, 0.667) rotation=(0, 90, 0)
      component TargetCarPoint
      component LinkCarPoint
        DelayTime = 1
      component ActionPersonMoveEnd
        TriggerTime = 1
        SpecifyAIList = [22]
    object "Point6"
      transform position=(1.65, 0, 0.667) rotation=(0, -90, 0)
      component TargetCarPoint
      component LinkCarPoint
        DelayTime = 1
      component ActionWorkerReachOrLeave
        TriggerTime = 1
      component ActionWorkerReachOrLeave
        TriggerTime = 2
        EventName = 1
    object "Point7"
      transform position=(-1.65, 0, 0) rotation=(0, 90, 0)
      component TargetCarPoint
      component LinkCarPoint
        DelayTime = 1
      component ActionPersonMoveEnd
        TriggerTime = 1
        SpecifyAIList = [22]
    object "Point8"
      transform position=(1.65, 0, 0) rotation=(0, -90, 0)
      component TargetCarPoint
      component LinkCarPoint
        DelayTime = 1
      component ActionPersonMoveEnd
        TriggerTime = 1
        SpecifyAIList = [22]
    object "Point9"
      transform position=(-1.65, 0, -0.667) rotation=(0, 90, 0)
      component TargetCarPoint
      component LinkCarPoint
        DelayTime = 1
      component ActionPersonMoveEnd
        TriggerTime = 1
        SpecifyAIList = [22]
    object "Point10"
      transform position=(1.65, 0, -0.667) rotation=(0, -90, 0)
      component TargetCarPoint
      component LinkCarPoint
        DelayTime = 1
      component ActionPersonMoveEnd
        TriggerTime = 1
        SpecifyAIList = [22]
    object "Point11"
      transform position=(-1.65, 0, -1.333) rotation=(0, 90, 0)
      component TargetCarPoint
      component LinkCarPoint
        DelayTime = 1
      component ActionPersonMoveEnd
        TriggerTime = 1
        SpecifyAIList = [22]
    object "Point12"
      transform position=(1.65, 0, -1.333) rotation=(0, -90, 0)
      component TargetCarPoint
      component LinkCarPoint
        DelayTime = 1
      component ActionPersonMoveEnd
        TriggerTime = 1
        SpecifyAIList = [22]
    object "Point13"
      transform position=(-1.65, 0, -2) rotation=(0, 90, 0)
      component TargetCarPoint
      component LinkCarPoint
        DelayTime = 1
      component ActionPersonMoveEnd
        TriggerTime = 1
        SpecifyAIList = [22]
