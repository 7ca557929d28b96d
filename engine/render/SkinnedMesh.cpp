/*
 * Turns a JSON mesh description into a read-only list of boxes and shape names, and lays those
 * boxes out on a renderer's bones. DecodeAsset reads the bytes and hands them to Parse, which
 * yields either a whole mesh or a reason why not. On the renderer, new bones, a new mesh and
 * waking end in RefreshPieces, which empties the boxes and rebuilds them from the mesh, the bones
 * and the renderer's own transform. Blend-shape weights are stored alongside and play no part in
 * the placement.
 */
#include "engine/render/SkinnedMesh.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/util/Log.h"

namespace engine {

// ---- Mesh ----

std::string_view Mesh::GetBlendShapeName(int index) const {
    return index >= 0 && index < blendShapeCount() ? std::string_view(blendShapes_[static_cast<size_t>(index)])
                                                   : std::string_view();
}

// Exact, case-sensitive search from the front. Parse does not refuse repeated names, so with
// duplicates the first index wins.
int Mesh::GetBlendShapeIndex(std::string_view name) const {
    for (size_t i = 0; i < blendShapes_.size(); ++i)
        if (blendShapes_[i] == name) return static_cast<int>(i);
    return -1;
}

int Mesh::boneCount() const {
    int n = 0;
    // Gaps count too: pieces on bones 0 and 5 give 6. Without pieces the result stays 0.
    for (const MeshPiece& p : pieces_) n = std::max(n, p.bone + 1);
    return n;
}

std::shared_ptr<const Mesh> Mesh::Parse(std::string name, std::string_view json, std::string* error) {
    const auto fail = [&](const std::string& why) -> std::shared_ptr<const Mesh> {
        if (error) *error = why;
        return nullptr;
    };
    // With exceptions switched off, malformed text comes back as a discarded value. That is no
    // object either, so the next test catches both cases.
    const nlohmann::json doc = nlohmann::json::parse(json, nullptr, false);
    if (!doc.is_object()) return fail("expected a JSON object");
    // The length is checked before the first write, so `out` needs room for `max` floats and no
    // more. Entries the list leaves out keep the value the caller put there.
    const auto floats = [](const nlohmann::json& v, float* out, size_t min, size_t max) {
        if (!v.is_array() || v.size() < min || v.size() > max) return false;
        for (size_t i = 0; i < v.size(); ++i) {
            if (!v[i].is_number()) return false;
            out[i] = v[i].get<float>();
        }
        return true;
    };
    std::vector<MeshPiece> pieces;
    if (doc.contains("pieces")) {
        const auto& list = doc["pieces"];
        if (!list.is_array()) return fail("\"pieces\" is a list");
        for (size_t i = 0; i < list.size(); ++i) {
            const auto& p = list[i];
            const std::string where = "piece " + std::to_string(i) + ": ";
            if (!p.is_object()) return fail(where + "expected an object");
            MeshPiece piece;
            if (p.contains("bone")) {
                // The type test comes first because reading a non-number would throw. The range is
                // tested as long long, before the value is narrowed to int.
                if (!p["bone"].is_number_integer() || p["bone"].get<long long>() < 0 || p["bone"].get<long long>() > 4096)
                    return fail(where + "\"bone\" is an index from 0 to 4096");
                piece.bone = p["bone"].get<int>();
            }
            if (p.contains("center") && !floats(p["center"], &piece.box.center.x, 3, 3))
                return fail(where + "\"center\" is [x, y, z]");
            if (p.contains("size") && !floats(p["size"], &piece.box.size.x, 3, 3))
                return fail(where + "\"size\" is [x, y, z]");
            if (p.contains("color")) {
                // The 1 stays when only three numbers are given, so [0.2, 0.4, 0.8] becomes
                // opaque. A piece without "color" keeps the default of its box instead.
                float c[4] = {0, 0, 0, 1};
                if (!floats(p["color"], c, 3, 4)) return fail(where + "\"color\" is [r, g, b] or [r, g, b, a]");
                piece.box.color = {c[0], c[1], c[2], c[3]};
            }
            pieces.push_back(piece);
        }
    }
    std::vector<std::string> shapes;
    if (doc.contains("blendShapes")) {
        const auto& list = doc["blendShapes"];
        if (!list.is_array()) return fail("\"blendShapes\" is a list of names");
        for (const auto& s : list) {
            if (!s.is_string()) return fail("\"blendShapes\" is a list of names");
            shapes.push_back(s.get<std::string>());
        }
    }
    return std::make_shared<Mesh>(std::move(name), std::move(pieces), std::move(shapes));
}

std::shared_ptr<const Mesh> Mesh::DecodeAsset(const AssetFile& file) {
    const auto bytes = file.ReadBytes();
    // Unreadable bytes end here without a message from this method; only a parse failure is logged
    // below.
    if (!bytes) return nullptr;
    std::string error;
    auto mesh = Parse(file.Name(), *bytes, &error);
    if (!mesh) Log::Error("Mesh " + file.resourcePath + ": " + error);
    return mesh;
}

// ---- SkinnedMeshRenderer ----

void SkinnedMeshRenderer::SetSharedMesh(MeshPtr mesh) {
    sharedMesh_ = std::move(mesh);
    RefreshPieces();
}

std::vector<Transform*> SkinnedMeshRenderer::bones() const {
    std::vector<Transform*> out;
    out.reserve(bones_.size());
    // Dead bones stay in the list as null, so each position still matches the mesh's bone index.
    for (const auto& b : bones_) out.push_back(b.Get());
    return out;
}

void SkinnedMeshRenderer::SetBones(const std::vector<Transform*>& bones) {
    bones_.assign(bones.begin(), bones.end());
    RefreshPieces();
}

float SkinnedMeshRenderer::GetBlendShapeWeight(int index) const {
    if (!sharedMesh_ || index < 0 || index >= sharedMesh_->blendShapeCount()) return 0;
    // The weights grow only when one is set, so the list may be shorter than the mesh's shape
    // list; a shape beyond its end reads 0.
    return static_cast<size_t>(index) < weights_.size() ? weights_[static_cast<size_t>(index)] : 0;
}

void SkinnedMeshRenderer::SetBlendShapeWeight(int index, float weight) {
    if (!sharedMesh_ || index < 0 || index >= sharedMesh_->blendShapeCount()) {
        Log::Error("SkinnedMeshRenderer: blend shape index " + std::to_string(index) + " out of range", ToString());
        return;
    }
    // Setting index 3 on an empty list makes four entries, the first three 0. The weight itself is
    // stored without clamping.
    if (weights_.size() <= static_cast<size_t>(index)) weights_.resize(static_cast<size_t>(index) + 1, 0);
    weights_[static_cast<size_t>(index)] = weight;
}

void SkinnedMeshRenderer::RefreshPieces() {
    // Counted before the early returns, because emptying the boxes is also a change that caching
    // readers must notice.
    ++placements_;
    boxes.clear();
    if (!sharedMesh_ || !transform()) return;
    const auto toLocal = Affine::LocalToWorld(*transform()).Inverse();
    // A transform that cannot be inverted leaves the renderer with no boxes.
    if (!toLocal) return;
    for (const MeshPiece& p : sharedMesh_->Pieces()) {
        if (p.bone < 0 || static_cast<size_t>(p.bone) >= bones_.size()) continue;
        const Transform* bone = bones_[static_cast<size_t>(p.bone)].Get();
        if (!bone) continue;
        // Read from right to left: bone space to world, then world to the renderer's space. With
        // no rotation or scale, a renderer at x = 10 and a bone at x = 12 put a piece centred on
        // the bone at x = 2.
        const Affine boneToLocal = *toLocal * Affine::LocalToWorld(*bone);
        const Bounds b = boneToLocal.TransformBounds(Bounds(p.box.center, p.box.size));
        boxes.push_back({b.center, b.size(), p.box.color});
    }
}

std::vector<Transform*> SkinnedMeshRenderer::MatchBonesByName(const std::vector<Transform*>& source,
                                                              const std::vector<Transform*>& skeleton) {
    std::vector<Transform*> out;
    out.reserve(source.size());
    // A skipped bone moves the later ones up: if the source is Hip, Arm, Head and the skeleton has
    // no Arm, Head lands at index 1 instead of 2. Compare the sizes before relying on the mesh's
    // indices.
    for (const Transform* bone : source) {
        if (!bone) continue;
        for (Transform* t : skeleton)
            if (t && t->name() == bone->name()) {
                out.push_back(t);
                break;
            }
    }
    return out;
}

// Described fields are bound to the members directly and bypass the setters, so the pieces of a
// loaded renderer are placed here.
void SkinnedMeshRenderer::Awake() { RefreshPieces(); }

}  // namespace engine
