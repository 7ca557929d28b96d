# Written by tools/scenegen from content/config; do not edit by hand.
# Change the generator and run: scenegen write <repository>
object "ChangZhang1"
  component Seeker
  component VoWork.VoAILerp
    AIName = 24
    AiType = 1
    speed = 5
    rotationSpeed = 8
  component Animator
  component SkinManager id=skin
    aiName = 24
  object "Bip001" id=cb0
    object "Bip001 Pelvis" id=cb1
      transform position=(0, 0.95, 0)
      object "Bip001 Spine" id=cb2
        transform position=(0, 0.12, 0)
        object "Bip001 Spine1" id=cb3
          transform position=(0, 0.25, 0)
          object "Bip001 Neck" id=cb4
            transform position=(0, 0.3, 0)
            object "Bip001 Head" id=cb5
              transform position=(0, 0.12, 0)
            object "Bip001 L Clavicle" id=cb6
              transform position=(-0.08, 0, 0)
              object "Bip001 L UpperArm" id=cb7
                transform position=(-0.14, -0.05, 0)
                object "Bip001 L Forearm" id=cb8
                  transform position=(0, -0.28, 0)
                  object "Bip001 L Hand" id=cb9
                    transform position=(0, -0.26, 0)
            object "Bip001 R Clavicle" id=cb10
              transform position=(0.08, 0, 0)
              object "Bip001 R UpperArm" id=cb11
                transform position=(0.14, -0.05, 0)
                object "Bip001 R Forearm" id=cb12
                  transform position=(0, -0.28, 0)
                  object "Bip001 R Hand" id=cb13
                    transform position=(0, -0.26, 0)
      object "Bip001 L Thigh" id=cb14
        transform position=(-0.1, -0.05, 0)
        object "Bip001 L Calf" id=cb15
          transform position=(0, -0.42, 0)
      object "Bip001 R Thigh" id=cb16
        transform position=(0.1, -0.05, 0)
        object "Bip001 R Calf" id=cb17
          transform position=(0, -0.42, 0)
  object "Car_LO_CHANGZHANG_01"
    component SkinnedMeshRenderer
      materials = [@"Materials/Characters/Body"]
      sharedMesh = @"Prefabs/AIModel/Meshes/Car_LO_CHANGZHANG_01"
      bones = [&cb0, &cb1, &cb2, &cb3, &cb4, &cb5, &cb6, &cb7, &cb8, &cb9, &cb10, &cb11, &cb12, &cb13, &cb14, &cb15, &cb16, &cb17]
      rootBone = &cb0
  object "BUFF"
    transform position=(0, 2.3, 0)
    component BoxCollider
      center = (0, 0.4, 0)
      size = (1, 1, 1)
    component TapBinding
      bindings = [{"target": &skin, "method": "ShowTianFuPanel"}]
    object "Money"
      component MeshRenderer
        color = (1, 0.835, 0.29, 1)
        boxes = [{"center": (0, 0.4, 0), "size": (0.6, 0.6, 0.12)}]
    object "LvUpEffect"
      component ParticleSystemRenderer
        color = (0.486, 0.949, 0.604, 1)
        boxes = [{"center": (0, 0.5, 0), "size": (0.8, 0.8, 0.8)}]
      component ParticleSystem
        duration = 1
        loop = false
        startLifetime = 0.6
        playOnAwake = false
    object "TapMoney"
      component ParticleSystemRenderer
        color = (1, 0.835, 0.29, 1)
        boxes = [{"center": (0, 0.5, 0), "size": (0.8, 0.8, 0.8)}]
      component ParticleSystem
        duration = 1
        loop = false
        startLifetime = 0.6
        playOnAwake = false
