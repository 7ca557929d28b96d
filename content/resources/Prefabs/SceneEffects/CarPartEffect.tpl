# Written by tools/scenegen from content/config; do not edit by hand.
# Change the generator and run: scenegen write <repository>
object "CarPartEffect"
  component CarPartObject id=cardObject
    mPartical = &cardParticles
    ExTraFX = [&glow1, &glow2, &glow3, &glow4, &glow5, &glow6]
  component BoxCollider enabled=false
    center = (0, 0.8, 0)
    size = (1.4, 1.8, 0.6)
  component TapBinding
    bindings = [{"target": &cardObject, "method": "OnTap"}]
  object "Card" id=card
    component ParticleSystemRenderer id=cardRenderer
      materials = [@"Materials/Scene/CarPartCard"]
      boxes = [{"center": (0, 0.8, 0), "size": (1.2, 1.6, 0.1)}]
    component ParticleSystem id=cardParticles
      loop = true
      playOnAwake = true
  object "FX_Quality1" id=glow1 active=false
    component MeshRenderer
      color = (0.749, 0.749, 0.749, 1)
      boxes = [{"center": (0, 0.8, 0), "size": (1.6, 2, 0.05), "color": (0.749, 0.749, 0.749, 0.5)}]
  object "FX_Quality2" id=glow2 active=false
    component MeshRenderer
      color = (0.373, 0.827, 0.373, 1)
      boxes = [{"center": (0, 0.8, 0), "size": (1.6, 2, 0.05), "color": (0.373, 0.827, 0.373, 0.5)}]
  object "FX_Quality3" id=glow3 active=false
    component MeshRenderer
      color = (0.29, 0.639, 1, 1)
      boxes = [{"center": (0, 0.8, 0), "size": (1.6, 2, 0.05), "color": (0.29, 0.639, 1, 0.5)}]
  object "FX_Quality4" id=glow4 active=false
    component MeshRenderer
      color = (0.702, 0.42, 1, 1)
      boxes = [{"center": (0, 0.8, 0), "size": (1.6, 2, 0.05), "color": (0.702, 0.42, 1, 0.5)}]
  object "FX_Quality5" id=glow5 active=false
    component MeshRenderer
      color = (1, 0.627, 0.2, 1)
      boxes = [{"center": (0, 0.8, 0), "size": (1.6, 2, 0.05), "color": (1, 0.627, 0.2, 0.5)}]
  object "FX_Quality6" id=glow6 active=false
    component MeshRenderer
      color = (1, 0.302, 0.302, 1)
      boxes = [{"center": (0, 0.8, 0), "size": (1.6, 2, 0.05), "color": (1, 0.302, 0.302, 0.5)}]
