/*
 * Checks planes, bounds, ray casts and layer names against results worked out by hand, and in one
 * test against a slow reference cast. The geometry tests work on plain values, while the fixture
 * tests put box colliders into the world of a TestRuntime and cast rays through it. Between casts
 * they move transforms, write collider fields, reparent objects or switch them off, so bounds and
 * placements cached earlier must not survive the change. The layer test runs two runtimes one
 * after the other to show that names loaded in the first stay out of the second.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <vector>
#include <filesystem>
#include <fstream>

#include "engine/io/Paths.h"

#include "tests/support/TestRuntime.h"
#include "engine/object/World.h"
#include "engine/physics/Physics.h"
#include "engine/util/Log.h"

namespace {

using engine::Affine;
using engine::Bounds;
using engine::BoxCollider;
using engine::GameObject;
using engine::Physics;
using engine::Plane;
using engine::Quaternion;
using engine::Ray;
using engine::RaycastHit;
using engine::Vector3;

// Compares axis by axis with an absolute tolerance, so a failure shows which component is off.
void ExpectNear(Vector3 a, Vector3 b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

TEST(Geometry, PlaneRaycastAheadBehindAndParallel) {
    const Plane ground(Vector3::up(), Vector3{0, 2, 0});
    struct Case {
        Ray ray;
        bool hit;
        float enter;
    };
    // The plane is y = 2. Distances count along a direction of unit length: from y = 7 the second
    // ray drops 5 while moving 5 in z, so it enters at 5 * sqrt(2), not at 5. A plane behind the
    // ray is a miss but still reports its negative distance.
    const Case cases[] = {
        {Ray({0, 12, 0}, {0, -1, 0}), true, 10},
        {Ray({3, 7, 0}, {0, -1, 1}), true, 5 * std::sqrt(2.0f)},
        {Ray({0, 12, 0}, {0, 1, 0}), false, -10},  // the plane lies behind
        {Ray({0, 12, 0}, {1, 0, 0}), false, 0},    // parallel
    };
    for (const auto& c : cases) {
        // Starts at a value no case expects, so a miss that left it unwritten would fail.
        float enter = 99;
        EXPECT_EQ(ground.Raycast(c.ray, enter), c.hit);
        EXPECT_NEAR(enter, c.enter, 1e-4f);
    }
}

TEST(Geometry, BoundsExpandEncapsulateAndRays) {
    // The second argument is the full size, not the half size: a height of 4 about y = 0 starts at
    // -2.
    Bounds b(Vector3{0, 0, 0}, Vector3{2, 4, 6});
    ExpectNear(b.min(), {-1, -2, -3});
    b.Expand(2);  // the whole size grows by 2, one on each side
    ExpectNear(b.size(), {4, 6, 8});
    ExpectNear(b.max(), {2, 3, 4});
    // Just the side that the point lies beyond moves: x max goes from 2 to 10, and the other five
    // limits stay.
    b.Encapsulate(Vector3{10, 0, 0});
    ExpectNear(b.min(), {-2, -3, -4});
    ExpectNear(b.max(), {10, 3, 4});

    const Bounds unit(Vector3{0, 0, 0}, Vector3{2, 2, 2});
    // The box spans -1 to 1 on x, so a ray from -5 enters after 4. The ray at y = 3 below passes
    // over its top at 1.
    EXPECT_NEAR(unit.IntersectRay(Ray({-5, 0, 0}, {1, 0, 0})).value(), 4, 1e-5f);
    EXPECT_EQ(unit.IntersectRay(Ray({0, 0, 0}, {1, 0, 0})), 0.0f);  // from inside
    EXPECT_FALSE(unit.IntersectRay(Ray({-5, 3, 0}, {1, 0, 0})));
    EXPECT_FALSE(unit.IntersectRay(Ray({5, 0, 0}, {1, 0, 0})));  // behind
}

class PhysicsTest : public ::testing::Test {
protected:
    GameObject* Make(const char* name, GameObject* parent = nullptr) {
        return player.world().CreateObject(name, parent, false);
    }
    // The position is local to the parent. The size is written straight to the field after the
    // component is already attached, so the collider has to pick up field writes made later.
    BoxCollider* Box(const char* name, Vector3 pos, Vector3 size = Vector3::one(), GameObject* parent = nullptr) {
        GameObject* o = Make(name, parent);
        o->transform()->SetLocalPosition(pos);
        auto* c = o->AddComponent<BoxCollider>();
        c->size = size;
        return c;
    }
    engine::World& world() { return player.world(); }
    // GoogleTest builds a new fixture for each test, so colliders made in one test cannot be hit
    // in the next.
    testsupport::TestRuntime player;
};

TEST_F(PhysicsTest, BoundsFollowRotationScaleAndParentMoves) {
    GameObject* parent = Make("parent");
    parent->transform()->SetLocalScale({2, 2, 2});
    BoxCollider* c = Box("box", {1, 0, 0}, {2, 1, 1}, parent);
    c->transform()->SetLocalRotation(Quaternion::Euler(0, 90, 0));
    c->center = {0.5f, 0, 0};
    // Local x runs along world -z after the turn; everything doubles.
    const Bounds b = c->bounds();
    // The offset (0.5, 0, 0) turns into (0, 0, -0.5), the local position makes it (1, 0, -0.5),
    // and the parent's scale doubles that to (2, 0, -1). The size (2, 1, 1) swaps x with z and
    // doubles to (2, 2, 4).
    ExpectNear(b.center, {2, 0, -1});
    ExpectNear(b.size(), {2, 2, 4});
    EXPECT_EQ(b.center, c->bounds().center);  // served from the cache

    // A move of the parent and a write to the center field both have to outdate the cached bounds.
    // The first adds 10 to z, the second takes the -1 offset away again.
    parent->transform()->SetLocalPosition({0, 0, 10});
    ExpectNear(c->bounds().center, {2, 0, 9});
    c->center = {0, 0, 0};
    ExpectNear(c->bounds().center, {2, 0, 10});

    GameObject* other = Make("other");
    other->transform()->SetLocalPosition({100, 0, 0});
    c->gameObject()->SetParent(other, false);  // local values kept, placement changes
    // The new parent has no scale of 2, so the local x of 1 lands at 101 and the size halves.
    ExpectNear(c->bounds().center, {101, 0, 0});
    ExpectNear(c->bounds().size(), {1, 1, 2});
}

TEST_F(PhysicsTest, RaycastTakesTheNearestHitWithPointAndNormal) {
    // Added before the nearer box, so returning the first collider found would fail.
    Box("far", {0, 0, 10});
    BoxCollider* near = Box("near", {0, 0, 5}, {2, 2, 2});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(world(), Ray({0, 0, 0}, {0, 0, 1}), hit));
    EXPECT_EQ(hit.collider, near);
    EXPECT_EQ(hit.gameObject()->name(), "near");
    EXPECT_NEAR(hit.distance, 4, 1e-5f);
    ExpectNear(hit.point, {0, 0, 4});
    ExpectNear(hit.normal, {0, 0, -1});

    // A box turned 45 degrees about y, hit along x: the face normal leans back.
    BoxCollider* turned = Box("turned", {10, 0, -20});
    turned->transform()->SetLocalRotation(Quaternion::Euler(0, 45, 0));
    ASSERT_TRUE(Physics::Raycast(world(), Ray({0, 0, -20}, {1, 0, 0}), hit));
    EXPECT_EQ(hit.collider, turned);
    // The ray runs into an upright edge, half a diagonal (about 0.707) before the centre, so at
    // about 9.293. Two faces meet there and either normal would do, which is why just its sign on
    // x and its length are checked.
    EXPECT_NEAR(hit.distance, 10 - std::sqrt(0.5f), 1e-4f);
    EXPECT_LT(hit.normal.x, 0);
    EXPECT_NEAR(hit.normal.magnitude(), 1, 1e-4f);
}

TEST_F(PhysicsTest, CastsSkipMaskedDisabledInactiveFarAndEnclosingColliders) {
    // Unit boxes in a row, with front faces at 4.5, 9.5 and 14.5. One after another they are taken
    // out of the cast, and the hit moves on to the next.
    BoxCollider* a = Box("a", {0, 0, 5});
    BoxCollider* b = Box("b", {0, 0, 10});
    BoxCollider* c = Box("c", {0, 0, 15});
    const Ray ray({0, 0, 0}, {0, 0, 1});
    RaycastHit hit;

    a->gameObject()->SetLayer(2);  // "Ignore Raycast": out of the default mask
    ASSERT_TRUE(Physics::Raycast(world(), ray, hit));
    EXPECT_EQ(hit.collider, b);
    ASSERT_TRUE(Physics::Raycast(world(), ray, hit, Physics::kInfinity, Physics::kAllLayers));
    EXPECT_EQ(hit.collider, a);
    // No box is on layer 7, so a mask with that bit alone finds nothing.
    EXPECT_FALSE(Physics::Raycast(world(), ray, hit, Physics::kInfinity, 1 << 7));

    b->SetEnabled(false);
    ASSERT_TRUE(Physics::Raycast(world(), ray, hit));
    EXPECT_EQ(hit.collider, c);
    c->gameObject()->SetActive(false);
    EXPECT_FALSE(Physics::Raycast(world(), ray, hit));
    c->gameObject()->SetActive(true);
    EXPECT_FALSE(Physics::Raycast(world(), ray, hit, 14));  // c begins at 14.5
    // The maximum distance is inclusive: a face at exactly 14.5 still counts.
    EXPECT_TRUE(Physics::Raycast(world(), ray, hit, 14.5f));

    // A ray that starts inside a box passes through it.
    BoxCollider* room = Box("room", {0, 0, 0}, {50, 50, 50});
    ASSERT_TRUE(Physics::Raycast(world(), ray, hit));
    EXPECT_EQ(hit.collider, c);
    // The room is in the active list, so the cast passed over it because of where the ray starts.
    // It comes last because c was switched on again before the room was made.
    EXPECT_EQ(Physics::ActiveColliders(world()).back(), room);

    // Destroyed colliders leave the casts.
    engine::GameObject* cObj = c->gameObject();
    // Nothing is left to hit after this: a is masked out by its layer, b is disabled and the room
    // encloses the ray's start.
    world().DestroyImmediate(cObj);
    EXPECT_FALSE(Physics::Raycast(world(), ray, hit));
}

TEST_F(PhysicsTest, HitBufferKeepsTheNearestInOrder) {
    // Added out of order, so a buffer that took the first three found would hold 50 and miss 20.
    // Front faces lie half a unit before the centres, hence 9.5, 19.5 and 29.5.
    for (int z : {30, 10, 50, 20, 40}) Box("b", {0, 0, static_cast<float>(z)});
    const Ray ray({0, 0, 0}, {0, 0, 1});
    RaycastHit buffer[3];
    ASSERT_EQ(Physics::RaycastNonAlloc(world(), ray, buffer), 3);
    EXPECT_NEAR(buffer[0].distance, 9.5f, 1e-4f);
    EXPECT_NEAR(buffer[1].distance, 19.5f, 1e-4f);
    EXPECT_NEAR(buffer[2].distance, 29.5f, 1e-4f);
    EXPECT_EQ(Physics::RaycastAll(world(), ray).size(), 5u);
    // An empty buffer gives 0 rather than a count of what could have been hit.
    EXPECT_EQ(Physics::RaycastNonAlloc(world(), ray, std::span<RaycastHit>()), 0);

    // Equal distances keep the order the colliders were switched on in.
    BoxCollider* first = Box("first", {5, 0, 0});
    Box("second", {5, 0, 0});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(world(), Ray({0, 0, 0}, {1, 0, 0}), hit));
    EXPECT_EQ(hit.collider, first);
}

// Casts after a move high in the tree (every placement below it stale) hit
// what casts with every placement worked out afresh hit: rotated, scaled and
// skewed boxes, a box flattened by a zero scale, boxes moved again between casts.
TEST_F(PhysicsTest, CastsAfterAnAncestorMovedHitWhatFreshPlacementsHit) {
    GameObject* root = Make("root");
    std::vector<BoxCollider*> boxes;
    for (int b = 0; b < 4; ++b) {
        GameObject* building = Make("building", root);
        building->transform()->SetLocalPosition({b * 6.0f - 9, 0, 0});
        building->transform()->SetLocalRotation(Quaternion::Euler(0, b * 30.0f, 0));
        // A scale that differs by axis above rooms turned by 45 degrees skews the boxes, which a
        // plain position, rotation and size could not describe.
        building->transform()->SetLocalScale({1, 1 + b * 0.5f, 2});
        for (int i = 0; i < 6; ++i) {
            GameObject* room = Make("room", building);
            // Two rows of three: x is -1.5, 0 or 1.5 and z is -1 or 1. Boxes are stored at index b
            // * 6 + i.
            room->transform()->SetLocalPosition({(i % 3) * 1.5f - 1.5f, 0.5f, (i / 3) * 2.0f - 1});
            room->transform()->SetLocalRotation(Quaternion::Euler(10.0f * i, 45, 0));
            BoxCollider* c = Box("box", {0, 0, 0}, {1, 0.5f, 1.2f}, room);
            c->center = {0.1f * i, 0, 0};
            boxes.push_back(c);
        }
    }
    boxes[3]->transform()->SetLocalScale({1, 0, 1});  // flat: never hit
    // The expected hits: each cast's placements worked out afresh.
    auto fresh = [&](const Ray& ray) {
        std::vector<std::pair<const BoxCollider*, float>> hits;
        for (BoxCollider* c : boxes) {
            const Affine toWorld = Affine::LocalToWorld(*c->transform());
            const auto toLocal = toWorld.Inverse();
            // The box scaled to zero height has no inverse, so it drops out of the expected hits
            // here.
            if (!toLocal) continue;
            // In local space the box is aligned to the axes. The direction is not normalized
            // again, so t stays a distance along the world ray and can be compared between boxes
            // with different scales.
            const Vector3 o = toLocal->MultiplyPoint(ray.origin), d = toLocal->MultiplyVector(ray.direction);
            const Vector3 lo = c->center - c->size * 0.5f, hi = c->center + c->size * 0.5f;
            // Slab test: near becomes the last entry over the three axes and far the first exit,
            // and the ray meets the box if near <= far.
            float near = -1e30f, far = 1e30f;
            for (int a = 0; a < 3; ++a) {
                const float oa = a == 0 ? o.x : a == 1 ? o.y : o.z, da = a == 0 ? d.x : a == 1 ? d.y : d.z;
                const float la = a == 0 ? lo.x : a == 1 ? lo.y : lo.z, ha = a == 0 ? hi.x : a == 1 ? hi.y : hi.z;
                // On an axis the ray runs parallel to, da is 0 and the division gives infinities.
                // Between the faces they have opposite signs and set no limit; outside they share
                // a sign and force a miss.
                float t0 = (la - oa) / da, t1 = (ha - oa) / da;
                if (t0 > t1) std::swap(t0, t1);
                near = std::max(near, t0);
                far = std::min(far, t1);
            }
            // A negative near means the ray starts inside the box or past it, which the engine's
            // casts skip too.
            if (near <= far && near >= 0) hits.push_back({c, near});
        }
        // Stable, so equal distances keep creation order, as the engine's casts do.
        std::stable_sort(hits.begin(), hits.end(), [](auto& a, auto& b) { return a.second < b.second; });
        return hits;
    };
    int compared = 0;
    for (int move = 0; move < 12; ++move) {
        // Only the root is touched here, so the colliders below must notice a change three levels
        // up.
        root->transform()->SetLocalPosition({move * 0.37f, 0, -move * 0.21f});
        root->transform()->SetLocalRotation(Quaternion::Euler(0, move * 7.0f, 0));
        // Box 10 hangs in the fifth room of the second building. Its room moves in the same step
        // as the root, mixing a local change with an inherited one.
        if (move == 6) boxes[10]->transform()->parent()->SetLocalPosition({5, 5, 5});  // moved on its own
        for (int k = 0; k < 40; ++k) {
            const float x = (k % 8) * 3.0f - 12, z = (k / 8) * 1.5f - 3;
            // Falling from y = 20 at half a unit of z per unit of height, the ray reaches y = 0 at
            // z - 10 + 10 = z, so the grid of 8 by 5 points lies around the buildings.
            const Ray ray({x, 20, z - 10}, {0.1f * (k % 3), -1, 0.5f});
            const auto want = fresh(ray);
            const std::vector<RaycastHit> got = Physics::RaycastAll(world(), ray);
            ASSERT_EQ(got.size(), want.size()) << "move " << move << ", ray " << k;
            for (size_t i = 0; i < got.size(); ++i) {
                EXPECT_EQ(got[i].collider, want[i].first);
                EXPECT_NEAR(got[i].distance, want[i].second, 1e-3f);
                EXPECT_NE(got[i].collider, boxes[3]);
            }
            compared += static_cast<int>(got.size());
        }
    }
    // Guards against an empty comparison: if all 480 rays missed, the equal sizes of zero would
    // pass.
    EXPECT_GT(compared, 100) << "the rays meet the boxes";
}

TEST_F(PhysicsTest, TagTestOnTheFirstHit) {
    BoxCollider* car = Box("car", {0, 0, 5});
    car->gameObject()->SetTag("car");
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(world(), Ray({0, 0, 0}, {0, 0, 1}), hit));
    EXPECT_TRUE(hit.collider->CompareTag("car"));
    EXPECT_FALSE(hit.collider->CompareTag("Untagged"));
}

TEST(Layers, NamesFromTheResourcesAndFromText) {
    // The process id keeps test processes running at the same time out of each other's folder.
    const auto root = std::filesystem::temp_directory_path() / ("sg-layers-" + std::to_string(getpid()));
    std::filesystem::create_directories(root / "Settings");
    std::ofstream(root / "Settings/Layers.txt") << "# game layers\n8 CommentStar\n";
    auto run = std::make_unique<testsupport::TestRuntime>();
    run->paths().SetResourceRoot(root);
    engine::LayerTable& layers = engine::LayerTable::Of(run->world());
    // Layers 0 and 5 have names although the file lists just layer 8. Lookups need the whole name,
    // and both an unnamed layer and a number out of range give an empty string.
    EXPECT_EQ(layers.NameToLayer("Default"), 0);
    EXPECT_EQ(layers.NameToLayer("UI"), 5);
    EXPECT_EQ(layers.NameToLayer("CommentStar"), 8);
    EXPECT_EQ(layers.NameToLayer("CommentStarFX"), -1);
    EXPECT_EQ(layers.LayerToName(3), "");
    EXPECT_EQ(layers.LayerToName(40), "");

    engine::LogCapture log;
    // Returns how many names were taken, here 9. The three errors are the number 40, the missing
    // number before Bad and the missing name after 10; the tab, the carriage return and the blank
    // line are accepted.
    EXPECT_EQ(layers.Load("9\tCommentStarFX\r\n\n40 Far\nx Bad\n10\n", "layers"), 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 3u);
    EXPECT_EQ(layers.NameToLayer("CommentStarFX"), 9);
    // The unknown name adds no bit, leaving 256 + 512.
    EXPECT_EQ(layers.GetMask({"CommentStar", "CommentStarFX", "Nothing"}), (1 << 8) | (1 << 9));
    // Each run has a table of its own.
    std::filesystem::remove_all(root);
    run.reset();
    testsupport::TestRuntime other;
    // The folder is already gone, so layer 8 cannot be read from the file again, and layer 9 came
    // from text given to the first table.
    other.paths().SetResourceRoot(root);
    EXPECT_EQ(engine::LayerTable::Of(other.world()).NameToLayer("CommentStarFX"), -1);
    EXPECT_EQ(engine::LayerTable::Of(other.world()).NameToLayer("CommentStar"), -1);
}

}  // namespace
