# Written by tools/scenegen (effects, signs and characters); do not edit by hand.
# Change the generator and run: scenegen write <repository>
object "H_CZ_01"
  object "Bip001" id=mb0
    object "Bip001 Pelvis" id=mb1
      transform position=(0, 0.95, 0)
      object "Bip001 Spine" id=mb2
        transform position=(0, 0.12, 0)
        object "Bip001 Spine1" id=mb3
          transform position=(0, 0.25, 0)
          object "Bip001 Neck" id=mb4
            transform position=(0, 0.3, 0)
            object "Bip001 Head" id=mb5
              transform position=(0, 0.12, 0)
            object "Bip001 L Clavicle" id=mb6
              transform position=(-0.08, 0, 0)
              object "Bip001 L UpperArm" id=mb7
                transform position=(-0.14, -0.05, 0)
                object "Bip001 L Forearm" id=mb8
                  transform position=(0, -0.28, 0)
                  object "Bip001 L Hand" id=mb9
                    transform position=(0, -0.26, 0)
            object "Bip001 R Clavicle" id=mb10
              transform position=(0.08, 0, 0)
              object "Bip001 R UpperArm" id=mb11
                transform position=(0.14, -0.05, 0)
                object "Bip001 R Forearm" id=mb12
                  transform position=(0, -0.28, 0)
                  object "Bip001 R Hand" id=mb13
                    transform position=(0, -0.26, 0)
      object "Bip001 L Thigh" id=mb14
        transform position=(-0.1, -0.05, 0)
        object "Bip001 L Calf" id=mb15
          transform position=(0, -0.42, 0)
      object "Bip001 R Thigh" id=mb16
        transform position=(0.1, -0.05, 0)
        object "Bip001 R Calf" id=mb17
          transform position=(0, -0.42, 0)
  object "Car_LO_CHANGZHANG_01"
    component SkinnedMeshRenderer
      sharedMesh = @"Prefabs/AIModel/Meshes/Car_LO_CHANGZHANG_01"
      bones = [&mb0, &mb1, &mb2, &mb3, &mb4, &mb5, &mb6, &mb7, &mb8, &mb9, &mb10, &mb11, &mb12, &mb13, &mb14, &mb15, &mb16, &mb17]
      rootBone = &mb0
