/*
 * Builds a small object tree, dumps it with DumpTreeJson and compares the parsed JSON with what
 * was set on the objects. The checks reach objects and components by index, so they depend on the
 * order in which the test creates them.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/gestures/Gestures.h"
#include "tests/support/TestRuntime.h"
#include "engine/render/Render.h"
#include "engine/scene/TreeDump.h"

namespace {

using nlohmann::json;

TEST(TreeDump, ListsEveryObjectWithItsComponentsAndDeclaredFields) {
    testsupport::TestRuntime player;
    engine::World& w = player.world();
    engine::GameObject* root = w.CreateObject("Rig", nullptr, false);
    engine::GameObject* cam = w.CreateObject("Main Camera", root, false);
    cam->transform()->SetLocalPosition({1, 2, 3});
    auto* camera = cam->AddComponent<engine::Camera>();
    camera->orthographic = true;
    auto* drag = cam->AddComponent<engine::DragCamera>();
    drag->Camera = camera;
    drag->SetEnabled(false);
    engine::GameObject* hidden = w.CreateObject("Hidden", root, false);
    hidden->SetActive(false);
    auto* r = hidden->AddComponent<engine::MeshRenderer>();
    r->boxes = {{{0, 1, 0}, {2, 2, 2}, {1, 0, 0, 1}}};
    // The kept object goes to a scene of its own, which leaves Rig, Main Camera and Hidden as the
    // three objects of the first.
    w.DontDestroyOnLoad(w.CreateObject("Kept", nullptr, false));

    const json j = json::parse(engine::DumpTreeJson(w));
    ASSERT_EQ(j["scenes"].size(), 2u);
    const json& objects = j["scenes"][0]["objects"];
    ASSERT_EQ(objects.size(), 3u);
    EXPECT_EQ(objects[1]["path"], "/Rig/Main Camera");
    EXPECT_EQ(objects[1]["position"], json::array({1.0, 2.0, 3.0}));
    const json& comps = objects[1]["components"];
    ASSERT_EQ(comps.size(), 2u);
    EXPECT_EQ(comps[0]["type"], "Camera");
    EXPECT_EQ(comps[0]["fields"]["orthographic"], true);
    // A reference that was never set is written as null.
    EXPECT_EQ(comps[0]["fields"]["targetTexture"], nullptr);
    EXPECT_EQ(comps[1]["enabled"], false);
    // A component reference becomes text: an ampersand, the object's path, a colon and the
    // component's type.
    EXPECT_EQ(comps[1]["fields"]["Camera"], "&/Rig/Main Camera:Camera");
    // An inactive object is still listed, with its components, and just flagged.
    EXPECT_EQ(objects[2]["active"], false);
    EXPECT_EQ(objects[2]["components"][0]["fields"]["boxes"][0]["size"], json::array({2.0, 2.0, 2.0}));
    EXPECT_EQ(j["scenes"][1]["name"], "DontDestroyOnLoad");
    EXPECT_EQ(j["scenes"][1]["objects"][0]["path"], "/Kept");
}

}  // namespace
