/*
 * Manages a renderer's material slots and works out its main colour and world bounds. A slot
 * counts as the renderer's own copy only while shared_ and instances_ point to the same material
 * there, so code that changes one list must keep the other in step.
 */
#include "engine/render/Renderer.h"

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/World.h"

namespace engine {

void Renderer::SetSharedMaterials(std::vector<MaterialPtr> materials) {
    shared_ = std::move(materials);
    instances_.clear();
}

void Renderer::SetSharedMaterial(MaterialPtr material) {
    if (shared_.empty()) shared_.push_back(std::move(material));
    else shared_.front() = std::move(material);
    // Only the first slot's copy is dropped; the other slots keep theirs.
    if (!instances_.empty()) instances_.front().reset();
}

bool Renderer::HasInstance(size_t slot) const {
    return slot < instances_.size() && slot < shared_.size() && instances_[slot] &&
           shared_[slot].get() == instances_[slot].get();
}

std::vector<std::shared_ptr<Material>> Renderer::materials() {
    instances_.resize(shared_.size());
    for (size_t i = 0; i < shared_.size(); ++i) {
        // Own copies and empty slots are passed over, so repeated calls make no further copies.
        if (HasInstance(i) || !shared_[i]) {
            if (!shared_[i]) instances_[i].reset();
            continue;
        }
        auto copy = std::make_shared<Material>(*shared_[i]);
        copy->SetName(shared_[i]->Name() + " (Instance)");
        instances_[i] = copy;
        // Storing the copy in both lists is what makes HasInstance true for this slot next time.
        shared_[i] = copy;
    }
    return instances_;
}

std::shared_ptr<Material> Renderer::material() {
    if (shared_.empty()) return nullptr;
    // This copies the materials of all slots, not just the first.
    return materials().front();
}

void RegisterShaderLook(std::string_view shader, ShaderLook look) { Bound<ShaderLooks>().Register(shader, look); }

Color Renderer::mainColor() const {
    const MaterialPtr& m = sharedMaterial();
    if (m && !m->Shader().empty())
        if (const World* w = world())
            if (const ShaderLooks* looks = w->FindPart<ShaderLooks>())
                if (ShaderLook look = looks->Find(m->Shader())) return look(*m);
    if (m && m->HasColor("_Color")) {
        const auto c = m->GetColor("_Color");
        return {c[0], c[1], c[2], c[3]};
    }
    return color;
}

Bounds Renderer::bounds() const {
    const Affine m = Affine::LocalToWorld(*transform());
    // Without boxes the result is a zero-size box at the object's position.
    if (boxes.empty()) return Bounds(m.translation, Vector3::zero());
    Bounds b = m.TransformBounds(Bounds(boxes.front().center, boxes.front().size));
    // Boxes are transformed before they are joined, which fits a rotated object more closely than
    // transforming their union.
    for (size_t i = 1; i < boxes.size(); ++i) b.Encapsulate(m.TransformBounds(Bounds(boxes[i].center, boxes[i].size)));
    return b;
}

}  // namespace engine
