#pragma once
// Skinned meshes: characters whose look is a mesh bound to a skeleton of bone
// transforms, both replaceable while the game runs (a worker puts on the model
// of his new level by taking another model's mesh and binding it to his own
// bones, matched by name).
//
// A Mesh is an asset: "<path>.mesh", a JSON object
//     {"pieces": [{"bone": 0, "center": [0, 0.9, 0], "size": [0.5, 0.8, 0.3],
//                  "color": [0.2, 0.4, 0.8, 1]}],
//      "blendShapes": ["Dent"]}
// Each piece is a box in the space of the renderer's bone at that index (its
// colour optional: alpha 0 takes the renderer's main colour). Headless nothing
// is drawn; the renderer keeps the pieces, placed on its bones, as its boxes in
// its own object's space, which front ends draw and bounds() reads.
//
// SkinnedMeshRenderer: `bones` are the transforms the mesh's bone indices name;
// setting the bones or the mesh places the pieces again (so does waking; code
// that moves bones against the renderer calls RefreshPieces). A piece whose
// bone index has no live bone is left out. Blend-shape weights (0 to 100 by convention)
// are kept per shape of the mesh; an index the mesh does not have is refused
// with an error log.
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/render/Renderer.h"

namespace engine {

struct MeshPiece {
    int bone = 0;
    RenderBox box;  // in the bone's space
};

class Mesh {
public:
    Mesh(std::string name, std::vector<MeshPiece> pieces, std::vector<std::string> blendShapes = {})
        : name_(std::move(name)), pieces_(std::move(pieces)), blendShapes_(std::move(blendShapes)) {}

    const std::string& Name() const { return name_; }
    const std::vector<MeshPiece>& Pieces() const { return pieces_; }
    int blendShapeCount() const { return static_cast<int>(blendShapes_.size()); }
    // "" for an index it does not have.
    std::string_view GetBlendShapeName(int index) const;
    // -1 when it has no such shape.
    int GetBlendShapeIndex(std::string_view name) const;
    // The highest bone index its pieces use, plus one.
    int boneCount() const;

    static constexpr std::array<std::string_view, 1> kAssetExtensions{".mesh"};
    static std::shared_ptr<const Mesh> DecodeAsset(const AssetFile& file);
    // Reads the JSON form; none with `error` set when it is malformed.
    static std::shared_ptr<const Mesh> Parse(std::string name, std::string_view json, std::string* error = nullptr);

private:
    std::string name_;
    std::vector<MeshPiece> pieces_;
    std::vector<std::string> blendShapes_;
};

using MeshPtr = std::shared_ptr<const Mesh>;

class SkinnedMeshRenderer : public Renderer {
public:
    static constexpr std::string_view kTypeName = "SkinnedMeshRenderer";
    static void Describe(Schema& s) {
        Renderer::Describe(s);
        s.Field("sharedMesh", &SkinnedMeshRenderer::sharedMesh_)
            .Field("bones", &SkinnedMeshRenderer::bones_)
            .Field("rootBone", &SkinnedMeshRenderer::rootBone)
            .Field("blendShapeWeights", &SkinnedMeshRenderer::weights_);
    }

    // The bone the skeleton hangs from (kept for readers; placement uses `bones`).
    Ref<Transform> rootBone;

    const MeshPtr& sharedMesh() const { return sharedMesh_; }
    void SetSharedMesh(MeshPtr mesh);

    // The bones in mesh order; a destroyed one reads null.
    std::vector<Transform*> bones() const;
    void SetBones(const std::vector<Transform*>& bones);

    float GetBlendShapeWeight(int index) const;
    void SetBlendShapeWeight(int index, float weight);

    // Places the pieces on the bones again (into `boxes`).
    void RefreshPieces();
    // How many times the pieces were placed, for readers that cache drawings.
    uint64_t placements() const { return placements_; }

    // For every bone of `source`, in order, the first transform of `skeleton`
    // with the same name; a bone without a namesake is left out, so the list
    // may be shorter than the source's.
    static std::vector<Transform*> MatchBonesByName(const std::vector<Transform*>& source,
                                                    const std::vector<Transform*>& skeleton);

protected:
    void Awake() override;

private:
    MeshPtr sharedMesh_;
    std::vector<Ref<Transform>> bones_;
    std::vector<float> weights_;
    uint64_t placements_ = 0;
};

}  // namespace engine
