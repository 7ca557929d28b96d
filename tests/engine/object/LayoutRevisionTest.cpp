/*
 * Applies a table of named changes, one after another, to a small UI tree and checks that the
 * world's layout revision grows with each. It then repeats values already set and moves a plain
 * object, and checks that the revision stands still.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/support/TestRuntime.h"
#include "engine/object/World.h"

namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

// UI layouts and hit-test caches stay valid while the revision stands still, so
// every change that can move, show, hide or reorder a rectangle must bump it.
TEST(LayoutRevision, EveryChangeThatMovesOrReordersARectBumpsIt) {
    testsupport::TestRuntime player;
    engine::World& w = player.world();
    GameObject* root = w.CreateObject("Root", nullptr, true);
    GameObject* a = w.CreateObject("A", root, true);
    GameObject* b = w.CreateObject("B", root, true);
    GameObject* solid = w.CreateObject("Solid", nullptr, false);
    auto* ra = a->rectTransform();
    EXPECT_EQ(a->world(), &w);
    EXPECT_EQ(ra->world(), &w);

    // The entries run in order on the same objects, so each builds on the state left by those
    // before it: A must be inactive before "activate" changes anything, and B must still be A's
    // sibling when the order changes. The new values have to differ from the current ones, since
    // setting an equal value does not count as a change.
    const std::vector<std::pair<std::string, std::function<void()>>> changes = {
        {"anchorMin", [&] { ra->SetAnchorMin({0, 0}); }},
        {"anchorMax", [&] { ra->SetAnchorMax({1, 1}); }},
        {"pivot", [&] { ra->SetPivot({0, 1}); }},
        {"sizeDelta", [&] { ra->SetSizeDelta({10, 20}); }},
        {"anchoredPosition", [&] { ra->SetAnchoredPosition({3, 4}); }},
        {"anchoredPosition3D", [&] { ra->SetAnchoredPosition3D({5, 6, 0}); }},
        {"offsetMin", [&] { ra->SetOffsetMin({1, 1}); }},
        {"offsetMax", [&] { ra->SetOffsetMax({-1, -1}); }},
        {"size with anchors", [&] { ra->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, 50); }},
        {"localPosition", [&] { ra->SetLocalPosition({7, 8, 0}); }},
        {"position", [&] { ra->SetPosition({1, 2, 0}); }},
        {"localScale", [&] { ra->SetLocalScale({2, 2, 1}); }},
        {"localRotation", [&] { ra->SetLocalEulerAngles({0, 0, 30}); }},
        {"rotate", [&] { ra->Rotate(Vector3{0, 0, 10}); }},
        {"deactivate", [&] { a->SetActive(false); }},
        {"activate", [&] { a->SetActive(true); }},
        {"sibling order", [&] { a->SetAsLastSibling(); }},
        {"parent", [&] { b->SetParent(a, false); }},
        {"new child", [&] { w.CreateObject("C", root, true); }},
        {"copy", [&] { w.Instantiate(a, root); }},
        {"destroy", [&] {
             // Destroy is deferred, so the flush makes the removal happen inside the measured
             // change.
             w.Destroy(b);
             w.FlushDestroys();
         }},
    };
    for (const auto& [what, change] : changes) {
        const uint64_t before = w.layoutRevision();
        change();
        // Greater, not one more: a single change may bump the revision several times. The name
        // tells which entry failed.
        EXPECT_GT(w.layoutRevision(), before) << what;
    }

    // Setting what is already there, and moving plain 3D objects, change nothing.
    const uint64_t before = w.layoutRevision();
    ra->SetSizeDelta(ra->sizeDelta());
    ra->SetAnchoredPosition(ra->anchoredPosition());
    ra->SetLocalPosition(ra->localPosition());
    ra->SetLocalScale(ra->localScale());
    a->SetActive(true);
    // The first child is already at index 0, so its order does not change.
    root->GetChild(0)->SetSiblingIndex(0);
    // These values do move and resize the object, but it has no rectangle for a layout to depend
    // on.
    solid->transform()->SetPosition({9, 9, 9});
    solid->transform()->SetLocalScale({3, 3, 3});
    EXPECT_EQ(w.layoutRevision(), before);
}

}  // namespace
