#pragma once
// Renderers: the materials an object is drawn with and its simple geometry.
//
// Materials. A renderer holds its shared materials (loaded assets or materials
// made by code, shared with every renderer that uses them). materials() gives
// the renderer's own copies: the first call copies each shared material, names
// the copy after its source followed by " (Instance)", and puts the copies in
// the shared slots, so later calls (and sharedMaterials()) give the same copies.
// Setting shared materials drops the copies. A copy of the object shares its
// source's materials, copies included, and makes copies of its own on its first
// materials() call.
//
// Geometry. Each renderer carries a few boxes in its object's local space, each
// with a colour (alpha 0: the renderer's main colour). The main colour is the
// "_Color" of its first material, else its own `color`; a material whose shader
// has a look registered (RegisterShaderLook) is drawn in the colour its look
// makes of the material's properties. A front end draws the boxes; headless
// they give the renderer's bounds.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/io/Assets.h"
#include "engine/object/Component.h"
#include "engine/physics/Geometry.h"

namespace engine {

struct RenderBox {
    Vector3 center;
    Vector3 size = Vector3::one();
    Color color{0, 0, 0, 0};

    static void Describe(StructSchema<RenderBox>& s) {
        s.Field("center", &RenderBox::center).Field("size", &RenderBox::size).Field("color", &RenderBox::color);
    }
};

using MaterialPtr = std::shared_ptr<const Material>;

// The colour a front end draws a material of a shader in, made from the
// material's properties, by shader name. Each run has its table (its Runtime
// owns it); a renderer takes the looks of its own world's run.
using ShaderLook = Color (*)(const Material&);
class ShaderLooks {
public:
    void Register(std::string_view shader, ShaderLook look) { looks_.insert_or_assign(std::string(shader), look); }
    ShaderLook Find(std::string_view shader) const {
        auto it = looks_.find(shader);
        return it != looks_.end() ? it->second : nullptr;
    }

private:
    std::map<std::string, ShaderLook, std::less<>> looks_;
};
// Registers into the bound run's table.
void RegisterShaderLook(std::string_view shader, ShaderLook look);

class Renderer : public Component {
public:
    static constexpr std::string_view kTypeName = "Renderer";
    static void Describe(Schema& s) {
        s.Field("materials", &Renderer::shared_).Field("color", &Renderer::color).Field("boxes", &Renderer::boxes);
    }

    std::vector<RenderBox> boxes;
    Color color = Color::white();

    const std::vector<MaterialPtr>& sharedMaterials() const { return shared_; }
    void SetSharedMaterials(std::vector<MaterialPtr> materials);
    MaterialPtr sharedMaterial() const { return shared_.empty() ? nullptr : shared_.front(); }
    // Replaces the first slot (makes one when there is none).
    void SetSharedMaterial(MaterialPtr material);

    // The renderer's own copies, one per slot (null for an empty slot).
    std::vector<std::shared_ptr<Material>> materials();
    // The copy of the first slot; null when the renderer has no material.
    std::shared_ptr<Material> material();
    // Whether the slot holds this renderer's own copy.
    bool HasInstance(size_t slot) const;

    Color mainColor() const;
    // The world box around the geometry (the object's position when it has none).
    Bounds bounds() const;

private:
    std::vector<MaterialPtr> shared_;
    // The copies this renderer made, slot by slot (null where none); not copied
    // with the object, so a copy of the object makes copies of its own.
    std::vector<std::shared_ptr<Material>> instances_;
};

class MeshRenderer : public Renderer {
public:
    static constexpr std::string_view kTypeName = "MeshRenderer";
};

// Draws the particles of the ParticleSystem on its object.
class ParticleSystemRenderer : public Renderer {
public:
    static constexpr std::string_view kTypeName = "ParticleSystemRenderer";
};

}  // namespace engine
