/*
 * Checks how a skinned mesh renderer places a mesh's boxes on bones, and how a cached projection
 * keeps step with its camera. The mesh tests build small characters in the fixture's world, hand
 * the renderer a bone list and a mesh, and read back boxes and bounds. A piece names its bone by
 * index into that list, so the order of the bones decides where each box lands. Others cover blend
 * shape weights, the JSON mesh parser with its exact messages, and bone references that a
 * template's copy must turn towards its own objects.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/TestRuntime.h"
#include "engine/object/World.h"
#include "engine/render/Projection.h"
#include "engine/render/Render.h"
#include "engine/scene/SceneFile.h"
#include "engine/util/Log.h"

namespace {

using engine::GameObject;
using engine::Mesh;
using engine::MeshPiece;
using engine::SkinnedMeshRenderer;
using engine::Transform;
using engine::Vector3;

// Compares each axis on its own, so a failure names the axis that is off. The tolerance absorbs
// rounding from adding up float offsets along the bones.
void ExpectNear(Vector3 a, Vector3 b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

// The runtime member is built before the constructor body runs, so the render components are
// registered while a runtime already exists, and before a test adds a renderer or loads one from
// text.
class SkinnedMeshTest : public ::testing::Test {
protected:
    SkinnedMeshTest() { engine::RegisterRenderComponents(); }
    GameObject* Make(const char* name, GameObject* parent = nullptr) {
        return player.world().CreateObject(name, parent, false);
    }
    // A character: "Body" (the renderer) beside the skeleton "Root" > "Hip" > "Head".
    struct Character {
        GameObject* root;
        SkinnedMeshRenderer* body;
        std::vector<Transform*> skeleton;
    };
    // Only the outermost object takes the given position. "Body" stays at its parent's origin, so
    // positions in the renderer's space are the same wherever the character stands: hip at y = 1,
    // head at y = 1 + 0.8 = 1.8.
    Character MakeCharacter(Vector3 at) {
        Character c;
        c.root = Make("Character");
        c.root->transform()->SetPosition(at);
        c.body = Make("Body", c.root)->AddComponent<SkinnedMeshRenderer>();
        GameObject* bone = Make("Root", c.root);
        GameObject* hip = Make("Hip", bone);
        hip->transform()->SetLocalPosition({0, 1, 0});
        GameObject* head = Make("Head", hip);
        head->transform()->SetLocalPosition({0, 0.8f, 0});
        // This order fixes the indices the mesh pieces use: 0 is "Root", 1 is "Hip", 2 is "Head".
        for (GameObject* o : {bone, hip, head}) c.skeleton.push_back(o->transform());
        return c;
    }
    testsupport::TestRuntime player;
};

TEST_F(SkinnedMeshTest, PiecesSitOnTheirBonesInTheRenderersSpace) {
    Character c = MakeCharacter({10, 0, 5});
    auto mesh = std::make_shared<Mesh>("m", std::vector<MeshPiece>{{1, {{0, 0.2f, 0}, {0.6f, 0.8f, 0.4f}}},
                                                                   {2, {{0, 0, 0}, {0.4f, 0.4f, 0.4f}}}});
    c.body->SetSharedMesh(mesh);
    EXPECT_TRUE(c.body->boxes.empty());  // no bones yet
    c.body->SetBones(c.skeleton);
    ASSERT_EQ(c.body->boxes.size(), 2u);
    // Hip at 1 plus the piece's own 0.2 gives 1.2. The 10 and 5 of the character do not show up
    // here, because boxes are in the renderer's space.
    ExpectNear(c.body->boxes[0].center, {0, 1.2f, 0});
    ExpectNear(c.body->boxes[1].center, {0, 1.8f, 0});
    // World bounds enclose both boxes: the hip piece spans 0.8 to 1.6 and the head piece 1.6 to
    // 2.0, so the middle is 1.4, now with the character's position added.
    ExpectNear(c.body->bounds().center, {10, 1.4f, 5});  // 0.8 to 2.0

    // A piece whose bone is gone is left out.
    player.world().DestroyImmediate(c.skeleton[2]->gameObject());
    // The dead bone keeps its place in the list as null, so the indices of the other pieces still
    // point at the right bones. Only its box is dropped.
    c.body->RefreshPieces();
    EXPECT_EQ(c.body->boxes.size(), 1u);
    EXPECT_EQ(c.body->bones()[2], nullptr);
}

TEST_F(SkinnedMeshTest, AnotherModelsMeshIsReboundToOwnBonesByName) {
    Character worker = MakeCharacter({0, 0, 0});
    // The model of the next level: the same skeleton names, the bones listed in
    // another order and one bone the worker does not have.
    Character model = MakeCharacter({50, 0, 50});
    GameObject* extra = Make("Tail", model.skeleton[0]->gameObject());
    const std::vector<Transform*> modelBones = {model.skeleton[2], extra->transform(), model.skeleton[1]};

    // The result follows the order of the first list but holds transforms from the second, so the
    // head comes first here although it is last in the worker's skeleton.
    const auto bound = SkinnedMeshRenderer::MatchBonesByName(modelBones, worker.skeleton);
    ASSERT_EQ(bound.size(), 2u);  // "Tail" has no namesake and is left out
    EXPECT_EQ(bound[0], worker.skeleton[2]);
    EXPECT_EQ(bound[1], worker.skeleton[1]);

    auto mesh = std::make_shared<Mesh>("level2", std::vector<MeshPiece>{{0, {{0, 0.1f, 0}, {0.3f, 0.3f, 0.3f}}}});
    // Bones go in before the mesh, the reverse of the first test; the boxes appear once both are
    // set. Piece 0 uses bone 0, the worker's head, at 1.8 + 0.1 = 1.9.
    worker.body->SetBones(bound);
    worker.body->SetSharedMesh(mesh);
    ASSERT_EQ(worker.body->boxes.size(), 1u);
    ExpectNear(worker.body->boxes[0].center, {0, 1.9f, 0});  // on the worker's head, not the model's
    EXPECT_EQ(worker.body->sharedMesh(), mesh);
}

TEST_F(SkinnedMeshTest, BlendShapeWeightsAreKeptPerShapeOfTheMesh) {
    auto* r = Make("Car")->AddComponent<SkinnedMeshRenderer>();
    engine::LogCapture capture;
    r->SetBlendShapeWeight(0, 50);  // no mesh: no shape
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 1u);
    r->SetSharedMesh(std::make_shared<Mesh>("body", std::vector<MeshPiece>{}, std::vector<std::string>{"Dent", "Dirt"}));
    r->SetBlendShapeWeight(1, 75);
    EXPECT_FLOAT_EQ(r->GetBlendShapeWeight(1), 75);
    EXPECT_FLOAT_EQ(r->GetBlendShapeWeight(0), 0);
    // The mesh has two shapes, so 1 is the last valid index and 2 is refused with an error, which
    // brings the count from one to two.
    r->SetBlendShapeWeight(2, 10);
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 2u);
    EXPECT_EQ(r->sharedMesh()->GetBlendShapeIndex("Dirt"), 1);
    EXPECT_EQ(r->sharedMesh()->GetBlendShapeName(5), "");
}

TEST_F(SkinnedMeshTest, MeshFilesAndTheirErrors) {
    std::string error;
    auto m = Mesh::Parse("m", R"({"pieces": [{"bone": 2, "center": [0, 1, 0], "size": [1, 2, 1],
                                              "color": [1, 0, 0]}], "blendShapes": ["Dent"]})",
                         &error);
    ASSERT_TRUE(m) << error;
    // One piece alone gives three bones: the count is the highest bone index used plus one, 2 + 1.
    EXPECT_EQ(m->boneCount(), 3);
    // A color of three numbers gets an alpha of 1.
    EXPECT_EQ(m->Pieces()[0].box.color, engine::Color(1, 0, 0, 1));
    EXPECT_EQ(m->blendShapeCount(), 1);

    const struct {
        const char* json;
        const char* error;
    } bad[] = {
        {"[]", "expected a JSON object"},
        {R"({"pieces": {}})", "\"pieces\" is a list"},
        {R"({"pieces": [{"bone": -1}]})", "piece 0: \"bone\" is an index from 0 to 4096"},
        {R"({"pieces": [{}, {"center": [1, 2]}]})", "piece 1: \"center\" is [x, y, z]"},
        {R"({"pieces": [{"color": "red"}]})", "piece 0: \"color\" is [r, g, b] or [r, g, b, a]"},
        {R"({"blendShapes": [1]})", "\"blendShapes\" is a list of names"},
    };
    // The same error string serves each case and is compared whole, so a failed parse must replace
    // the old text and not append to it. Pieces are numbered from 0, and the empty piece in the
    // "piece 1" case passes, so its keys are optional.
    for (const auto& b : bad) {
        EXPECT_FALSE(Mesh::Parse("m", b.json, &error)) << b.json;
        EXPECT_EQ(error, b.error) << b.json;
    }
}

TEST_F(SkinnedMeshTest, ATemplatesRendererNamesItsOwnBonesAndCopiesKeepThem) {
    const char* text = R"(object "Model"
  object "Body"
    component SkinnedMeshRenderer
      bones = [&hip, &head]
      rootBone = &hip
  object "Hip" id=hip
    transform position=(0, 1, 0)
    object "Head" id=head
      transform position=(0, 0.5, 0)
)";
    // The ids of hip and head are used before the lines that declare them, so references can only
    // be resolved once the objects further down are known. The result holds the loaded objects and
    // has to outlive the plain pointer taken from it.
    auto roots = engine::SceneFile::Load(text, "model.tpl");
    ASSERT_TRUE(roots && roots->size() == 1);
    GameObject* tpl = (*roots)[0].get();
    auto* r = tpl->Find("Body")->GetComponent<SkinnedMeshRenderer>();
    ASSERT_EQ(r->bones().size(), 2u);
    EXPECT_EQ(r->bones()[1]->name(), "Head");

    GameObject* copy = player.world().Instantiate(tpl);
    auto* rc = copy->Find("Body")->GetComponent<SkinnedMeshRenderer>();
    // References inside the copied tree must lead to the copy's own objects. Left on the
    // template's bones, the copy would not follow its own skeleton.
    EXPECT_EQ(rc->bones()[1], copy->Find("Hip/Head")->transform());
    EXPECT_EQ(rc->rootBone.Get(), copy->Find("Hip")->transform());
}

// The projection the overlay widgets use gives the camera's own conversion,
// and the cache follows the camera when it moves, zooms or the screen changes.
TEST_F(SkinnedMeshTest, ProjectionMatchesTheCameraAndFollowsIt) {
    engine::Display::Of(player.world()) = {1080, 1920};
    GameObject* rig = Make("Rig");
    rig->transform()->SetPosition({3, 40, -20});
    GameObject* camObject = Make("Main", rig);
    camObject->transform()->SetLocalEulerAngles({55, 20, 0});
    auto* cam = camObject->AddComponent<engine::Camera>();
    cam->orthographic = true;
    cam->orthographicSize = 22;

    engine::ProjectionCache cache;
    const Vector3 points[] = {{0, 0, 0}, {12.5f, 2.8f, -7}, {-40, 0, 33}};
    // Compares with exact equality, not a tolerance, so the cached path has to give the very same
    // floats as the camera. Three lookups in one pass cost at most one refresh.
    auto check = [&] {
        for (const Vector3& p : points) {
            const Vector3 a = cache.For(*cam).WorldToViewportPoint(p), b = cam->WorldToViewportPoint(p);
            EXPECT_EQ(a.x, b.x);
            EXPECT_EQ(a.y, b.y);
            EXPECT_EQ(a.z, b.z);
        }
    };
    check();
    EXPECT_EQ(cache.refreshes(), 1u);
    check();
    EXPECT_EQ(cache.refreshes(), 1u);  // nothing moved
    rig->transform()->SetPosition({8, 40, -20});  // a pan moves the parent
    check();
    cam->orthographicSize = 12;  // a zoom
    check();
    engine::Display::Of(player.world()) = {1920, 1080};
    check();
    // Two settings change before the next check, and together they cost one refresh. The total of
    // five is the first use, the pan, the zoom, the new screen size and this change.
    cam->orthographic = false;
    cam->fieldOfView = 40;
    check();
    EXPECT_EQ(cache.refreshes(), 5u);

    // Measured from the screen's middle: (0.75 - 0.5) * 1080 = 270 and (0.25 - 0.5) * 1920 = -480,
    // plus the offset of 10 gives -470.
    EXPECT_EQ(engine::OverlayPosition({0.75f, 0.25f, 5}, {1080, 1920}, {0, 10}), engine::Vector2(270, -470));
    // A margin of 0.2 widens the range to -0.2 up to 1.2 with both ends included, so 1.21 falls
    // just outside.
    EXPECT_TRUE(engine::ViewportContains({1.2f, -0.2f, 1}, 0.2f));
    EXPECT_FALSE(engine::ViewportContains({1.21f, 0.5f, 1}, 0.2f));
}

}  // namespace
