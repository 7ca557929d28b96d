/*
 * Checks camera conversions, pointer rays, materials, renderer bounds, particle and animator
 * clocks, scene loading and locale parsing. Most tests build objects in the world of a fixture's
 * TestRuntime, set public fields directly and read the derived values back, with no image drawn.
 * Time moves when a test calls Step, so particle and animator times can be stated exactly. Files
 * the tests need are written to a temporary folder that becomes the resource root before anything
 * is loaded.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "engine/io/Device.h"
#include "engine/io/Paths.h"
#include "tests/support/TestRuntime.h"
#include "engine/object/World.h"
#include "engine/render/Render.h"
#include "engine/scene/SceneFile.h"
#include "engine/util/Log.h"

namespace {

using engine::Camera;
using engine::GameObject;
using engine::Quaternion;
using engine::Vector3;

// The same absolute tolerance serves viewport fractions, world units and pixels, so in relative
// terms it is strictest for pixel values.
void ExpectNear(Vector3 a, Vector3 b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

class RenderTest : public ::testing::Test {
protected:
    GameObject* Make(const char* name, GameObject* parent = nullptr) {
        return player.world().CreateObject(name, parent, false);
    }
    // Angles are in degrees. With all angles zero the camera looks along +z.
    Camera* MakeCamera(const char* name, Vector3 pos, Vector3 euler) {
        GameObject* o = Make(name);
        o->transform()->SetLocalPosition(pos);
        o->transform()->SetLocalEulerAngles(euler);
        return o->AddComponent<Camera>();
    }
    engine::World& world() { return player.world(); }
    testsupport::TestRuntime player;
};

TEST_F(RenderTest, OrthographicConversionsOnTheScreen) {
    // Writes through the reference that Of returns, so cameras in this world see a screen 1000
    // wide and 2000 high.
    engine::Display::Of(world()) = {1000, 2000};
    Camera* cam = MakeCamera("cam", {0, 0, -10}, {0, 0, 0});
    cam->orthographic = true;
    cam->orthographicSize = 10;  // 20 units high, 10 wide at aspect 0.5
    EXPECT_FLOAT_EQ(cam->aspect(), 0.5f);
    EXPECT_EQ(cam->pixelWidth(), 1000);

    // The point is at the right and top edges, half a width of 5 and half a height of 10 from the
    // centre. The third value is the depth in front of the camera: 0 - (-10) = 10.
    ExpectNear(cam->WorldToViewportPoint({5, 10, 0}), {1, 1, 10});
    ExpectNear(cam->WorldToViewportPoint({-2.5f, 0, 3}), {0.25f, 0.5f, 13});
    // The viewport fractions 0.25 and 0.5 times 1000 and 2000 pixels. The depth passes through
    // unchanged, which lets the next line reverse the conversion.
    ExpectNear(cam->WorldToScreenPoint({-2.5f, 0, 3}), {250, 1000, 13});
    ExpectNear(cam->ScreenToWorldPoint({250, 1000, 13}), {-2.5f, 0, 3});
    ExpectNear(cam->ViewportToWorldPoint({1, 0, 10}), {5, -10, 0});

    // Rays run along the view from the near plane.
    const engine::Ray ray = cam->ScreenPointToRay({750, 500, 0});
    ExpectNear(ray.direction, {0, 0, 1});
    // Pixel (750, 500) is viewport (0.75, 0.25), so x is 0.25 * 10 = 2.5 and y is -0.25 * 20 = -5.
    ExpectNear(ray.origin, {2.5f, -5, -10 + cam->nearClipPlane});

    // A camera on the left half of the screen.
    cam->rect = {0, 0, 0.5f, 1};
    EXPECT_EQ(cam->pixelWidth(), 500);
    EXPECT_FLOAT_EQ(cam->aspect(), 0.25f);
    // Half the pixels at the same height also halve the visible width to 5 units, so x = 2.5 is
    // now the right edge, at pixel 500.
    ExpectNear(cam->WorldToScreenPoint({2.5f, 0, 0}), {500, 1000, 10});
}

TEST_F(RenderTest, TiltedCameraRayMeetsTheGroundUnderTheViewportPoint) {
    Camera* cam = MakeCamera("cam", {0, 20, -20}, {45, 0, 0});
    cam->orthographic = true;
    const engine::Plane ground(Vector3::up(), Vector3::zero());
    float enter = 0;
    // Tilted down by 45 degrees from (0, 20, -20), the view drops as fast as it advances, so its
    // centre meets the ground at the origin.
    engine::Ray centre = cam->ViewportPointToRay({0.5f, 0.5f, 0});
    ASSERT_TRUE(ground.Raycast(centre, enter));
    ExpectNear(centre.GetPoint(enter), {0, 0, 0});
    // Higher on the screen lies farther up the ground.
    engine::Ray upper = cam->ViewportPointToRay({0.5f, 0.7f, 0});
    ASSERT_TRUE(ground.Raycast(upper, enter));
    // The orthographic size is left at its default, so the test asks just for a point clearly
    // farther on, not for an exact z.
    EXPECT_GT(upper.GetPoint(enter).z, 0.5f);
    // The expected depth comes from the same call, so this line checks x and y of the round trip.
    ExpectNear(cam->WorldToViewportPoint(upper.GetPoint(enter)), {0.5f, 0.7f, cam->WorldToViewportPoint(upper.GetPoint(enter)).z});
}

TEST_F(RenderTest, PerspectiveConversions) {
    // A square screen makes the horizontal angle equal to the vertical one, so the 90 degrees hold
    // for both axes.
    engine::Display::Of(world()) = {800, 800};
    Camera* cam = MakeCamera("cam", {0, 0, 0}, {0, 0, 0});
    cam->fieldOfView = 90;  // at distance d the view spans d above and below
    ExpectNear(cam->WorldToViewportPoint({0, 4, 4}), {0.5f, 1, 4});
    // At depth 8 the half width is 8, so x = -2 lies a quarter of it left of the middle: 0.5 -
    // 0.25 / 2 = 0.375. The third value is the depth along the view, not the distance to the
    // point.
    ExpectNear(cam->WorldToViewportPoint({-2, 0, 8}), {0.375f, 0.5f, 8});
    ExpectNear(cam->ViewportToWorldPoint({0.375f, 0.5f, 8}), {-2, 0, 8});
    const engine::Ray ray = cam->ViewportPointToRay({1, 1, 0});
    ExpectNear(ray.direction, Vector3{1, 1, 1}.normalized());
}

TEST_F(RenderTest, TargetTextureSetsThePixelsAndARenderTextureLoadsFromItsFile) {
    const auto root = std::filesystem::temp_directory_path() / ("sg-render-" + std::to_string(getpid()));
    std::filesystem::create_directories(root / "RT");
    std::ofstream(root / "RT/garage.rtex") << R"({"width": 512, "height": 256, "color": [0.1, 0.2, 0.3]})";
    std::ofstream(root / "RT/bad.rtex") << R"({"width": 0, "height": 256})";
    player.paths().SetResourceRoot(root);

    // The path is given without its extension and the texture is named after the file alone. The
    // three colour numbers in the file leave alpha at 1.
    auto rt = engine::Resources::Load<engine::RenderTexture>("RT/garage");
    ASSERT_TRUE(rt);
    EXPECT_EQ(rt->Name(), "garage");
    EXPECT_EQ(rt->Width(), 512);
    EXPECT_EQ(rt->placeholderColor(), (engine::Color{0.1f, 0.2f, 0.3f, 1}));
    {
        // The capture lives just for this block. A width of 0 must give no texture and exactly one
        // error.
        engine::LogCapture log;
        EXPECT_FALSE(engine::Resources::Load<engine::RenderTexture>("RT/bad"));
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
    }
    Camera* cam = MakeCamera("render", {}, {});
    cam->targetTexture = rt;
    // Pixels and aspect now come from the texture instead of the screen: 512 / 256 = 2.
    EXPECT_EQ(cam->pixelWidth(), 512);
    EXPECT_FLOAT_EQ(cam->aspect(), 2.0f);
    std::filesystem::remove_all(root);
}

TEST_F(RenderTest, MainCameraAndPointerRaysThroughIt) {
    EXPECT_EQ(Camera::Main(world()), nullptr);
    Camera* other = MakeCamera("other", {}, {});
    Camera* main = MakeCamera("main", {0, 0, -10}, {0, 0, 0});
    main->gameObject()->SetTag("MainCamera");
    main->orthographic = true;
    EXPECT_EQ(Camera::Main(world()), main);
    main->SetEnabled(false);
    // The main camera must carry the tag and be enabled; the untagged camera does not stand in for
    // it.
    EXPECT_EQ(Camera::Main(world()), nullptr);
    main->SetEnabled(true);
    // The other camera was made first, so main can come first in the list just by its lower depth.
    other->depth = 1;
    EXPECT_EQ(Camera::All(world()).front(), main);

    GameObject* box = Make("box");
    box->AddComponent<engine::BoxCollider>();
    // Sits on the camera's object and casts through that camera. The box is at the origin, ten
    // units ahead, so the middle of the screen meets it.
    auto* caster = main->gameObject()->AddComponent<engine::PhysicsRaycaster>();
    const engine::Display d = engine::Display::Of(world());
    const engine::Vector2 centre{d.width / 2.0f, d.height / 2.0f};
    ASSERT_EQ(caster->Raycast(centre).size(), 1u);
    EXPECT_EQ(caster->Raycast(centre)[0].gameObject(), box);
    EXPECT_TRUE(caster->Raycast({centre.x + 400, centre.y}).empty());
    EXPECT_TRUE(caster->Raycast({-5, centre.y}).empty());  // off the screen
    // Clears bit 0, the layer the box is on. The caster thus follows the camera's mask, and what
    // is not drawn cannot be pointed at.
    main->cullingMask = ~1;  // the camera does not draw the box's layer
    EXPECT_TRUE(caster->Raycast(centre).empty());
}

TEST_F(RenderTest, RendererCopiesItsMaterialsOnce) {
    auto shared = std::make_shared<engine::Material>("Paint");
    shared->SetFloat("_XZ", 0.2f);
    shared->SetColor("_Color", {1, 0, 0, 1});
    GameObject* o = Make("car");
    auto* r = o->AddComponent<engine::MeshRenderer>();
    // The empty slot is kept: it stays a null entry in the copies, so slot numbers do not shift.
    r->SetSharedMaterials({shared, nullptr});
    EXPECT_FALSE(r->HasInstance(0));
    EXPECT_EQ(r->mainColor(), (engine::Color{1, 0, 0, 1}));

    // Asking for the materials is what makes the copies. They replace the shared ones in their
    // slots, so sharedMaterials returns the copies from then on.
    auto copies = r->materials();
    ASSERT_EQ(copies.size(), 2u);
    EXPECT_EQ(copies[0]->Name(), "Paint (Instance)");
    EXPECT_EQ(copies[1], nullptr);
    EXPECT_TRUE(r->HasInstance(0));
    EXPECT_EQ(r->sharedMaterials()[0].get(), copies[0].get());
    EXPECT_EQ(r->materials()[0], copies[0]);  // no second copy
    EXPECT_EQ(r->material(), copies[0]);
    copies[0]->SetFloat("_XZ", 0.7f);
    // The original keeps 0.2, so other renderers using it would not see the change.
    EXPECT_FLOAT_EQ(shared->GetFloat("_XZ"), 0.2f);

    // A copy of the object starts from the same materials and copies them itself.
    GameObject* clone = world().Instantiate(o);
    auto* cr = clone->GetComponent<engine::Renderer>();
    EXPECT_EQ(cr->sharedMaterials()[0].get(), copies[0].get());
    EXPECT_FALSE(cr->HasInstance(0));
    // The clone takes the first renderer's copy as its shared material and copies that once more,
    // hence the doubled suffix. The 0.7 set on the first copy comes along.
    EXPECT_EQ(cr->materials()[0]->Name(), "Paint (Instance) (Instance)");
    EXPECT_FLOAT_EQ(cr->material()->GetFloat("_XZ"), 0.7f);

    // Setting a shared material drops the copy, and the slot counts as not copied again.
    r->SetSharedMaterial(shared);
    EXPECT_FALSE(r->HasInstance(0));
    EXPECT_EQ(r->sharedMaterial(), shared);
}

TEST_F(RenderTest, RendererBoxesGiveItsBoundsAndColours) {
    GameObject* o = Make("lift");
    o->transform()->SetLocalPosition({10, 0, 0});
    o->transform()->SetLocalRotation(Quaternion::Euler(0, 90, 0));
    auto* r = o->AddComponent<engine::MeshRenderer>();
    // Without boxes the bounds shrink to a point at the object's position.
    ExpectNear(r->bounds().center, {10, 0, 0});
    ExpectNear(r->bounds().size(), {0, 0, 0});
    // Together the boxes span local x -2 to 2, y 0 to 3 and z -1 to 1. The turn by 90 degrees lays
    // local x along world z and local z along world x, giving x 9 to 11 and z -2 to 2.
    r->boxes = {{{0, 0.5f, 0}, {4, 1, 2}, {}}, {{1.5f, 2, 0}, {1, 2, 1}, {0, 0, 1, 1}}};
    r->color = {0, 1, 0, 1};
    const engine::Bounds b = r->bounds();
    ExpectNear(b.min(), {9, 0, -2});
    ExpectNear(b.max(), {11, 3, 2});
    // With no material set the renderer's own colour counts, not the blue of its second box.
    EXPECT_EQ(r->mainColor(), (engine::Color{0, 1, 0, 1}));
}

// A look registered in one run colours that run's renderers only: the next run
// draws the same material in its "_Color" until it registers a look of its own.
TEST(ShaderLooks, BelongToTheRunThatRegisteredThem) {
    auto paint = std::make_shared<engine::Material>("paint", "Test/Paint");
    paint->SetColor("_Color", {0, 0, 1, 1});
    // Create names no world, so the car lands in the runtime alive at the time of the call. The
    // material is captured from outside and is the same object in both runs.
    auto drawn = [&paint] {
        auto* r = engine::GameObject::Create("car")->AddComponent<engine::MeshRenderer>();
        r->SetSharedMaterial(paint);
        return r->mainColor();
    };
    {
        testsupport::TestRuntime run;
        // Ignores the material and returns red, so a blue result can just mean that the look was
        // not used.
        engine::RegisterShaderLook("Test/Paint", [](const engine::Material&) { return engine::Color{1, 0, 0, 1}; });
        EXPECT_EQ(drawn(), (engine::Color{1, 0, 0, 1}));
    }
    testsupport::TestRuntime next;
    EXPECT_EQ(drawn(), (engine::Color{0, 0, 1, 1}));
}

TEST_F(RenderTest, ParticleSystemsKeepTheirTime) {
    GameObject* o = Make("smoke");
    // Kept inactive while the fields are set, since switching the object on is what starts
    // playback.
    o->SetActive(false);
    auto* ps = o->AddComponent<engine::ParticleSystem>();
    ps->loop = false;
    ps->startDelay = 0.25f;
    ps->duration = 1;
    ps->startLifetime = 0.5f;
    EXPECT_FALSE(ps->isPlaying());
    o->SetActive(true);  // plays on awake
    EXPECT_TRUE(ps->isPlaying());
    EXPECT_FALSE(ps->isEmitting());
    // Emission runs from the delay of 0.25 s to 1.25 s, so 0.5 s is inside it.
    player.Step(0.5);
    EXPECT_TRUE(ps->isEmitting());
    player.Step(0.875);  // 1.375 s: the last particles still live
    EXPECT_TRUE(ps->isPlaying());
    EXPECT_FALSE(ps->isEmitting());
    // The last particle, born at 1.25 s, dies at 1.75 s. The step ends at 1.875 s, and that is the
    // time held, not the exact end.
    player.Step(0.5);
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_FLOAT_EQ(ps->time(), 1.875f);
    player.Step(1);
    EXPECT_FLOAT_EQ(ps->time(), 1.875f);  // held once done

    // After the stop, Play starts again from 0. The count of 2 includes the start on awake.
    ps->Stop();
    ps->Play();
    EXPECT_EQ(ps->playCount(), 2);
    EXPECT_FLOAT_EQ(ps->time(), 0);
    ps->Play();  // already playing: nothing restarts
    EXPECT_EQ(ps->playCount(), 2);
    o->SetActive(false);
    EXPECT_FALSE(ps->isPlaying());
}

TEST_F(RenderTest, AnimatorRecordsTriggersOnItsClock) {
    GameObject* o = Make("gate");
    auto* anim = o->AddComponent<engine::Animator>();
    // The animator's clock runs at speed times game time: 0.5 s gives 1.0 and a further 0.25 s
    // gives 0.5 more.
    anim->speed = 2;
    EXPECT_EQ(anim->lastTrigger(), "");
    player.Step(0.5);
    // An empty parameter list accepts any trigger. Once names are listed below, a trigger outside
    // the list is refused with a warning and is not recorded.
    EXPECT_TRUE(anim->SetTrigger("WP_DZ_ON"));
    EXPECT_EQ(anim->lastTrigger(), "WP_DZ_ON");
    EXPECT_DOUBLE_EQ(anim->triggers().back().time, 1.0);
    player.Step(0.25);
    EXPECT_DOUBLE_EQ(anim->timeSinceLastTrigger(), 0.5);
    anim->SetEnabled(false);
    player.Step(1);
    EXPECT_DOUBLE_EQ(anim->time(), 1.5);  // a disabled animator stands still

    anim->parameters = {"Open", "Close"};
    engine::LogCapture log;
    EXPECT_FALSE(anim->SetTrigger("WP_DZ_ON"));
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "does not exist"), 1u);
    EXPECT_TRUE(anim->SetTrigger("Close"));
    for (int i = 0; i < 40; ++i) anim->SetTrigger("Open");
    EXPECT_EQ(anim->triggers().size(), engine::Animator::kHistory);
    // One WP_DZ_ON, one Close and 40 Open make 42; the refused trigger is not counted. The history
    // is capped at kHistory, while the count goes on.
    EXPECT_EQ(anim->triggerCount(), 42);
}

TEST_F(RenderTest, SceneFilesMakeRenderComponents) {
    // Must come before the load, so that the component names in the text can be matched to types.
    engine::RegisterRenderComponents();
    const char* text = R"(object "Main Camera" tag="MainCamera"
  component Camera
    orthographic = true
    orthographicSize = 14
    cullingMask = -33
  component PhysicsRaycaster
object "Lift"
  component MeshRenderer
    color = (0.5, 0.5, 0.5, 1)
    boxes = [{"center": (0, 0.5, 0), "size": (4, 1, 2)}, {"size": (1, 3, 1), "color": (1, 0, 0, 1)}]
  component BoxCollider
    size = (4, 3, 2)
  component Animator
    parameters = ["WP_DZ_ON"]
  component ParticleSystem
    loop = false
    startDelay = 0.5
)";
    engine::LogCapture log;
    auto roots = engine::SceneFile::Load(text, "test.scene");
    ASSERT_TRUE(roots);
    // No errors means that the component and field names in the text were all recognised.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
    ASSERT_EQ(roots->size(), 2u);
    auto* cam = (*roots)[0]->GetComponent<Camera>();
    ASSERT_TRUE(cam);
    EXPECT_TRUE(cam->orthographic);
    EXPECT_FLOAT_EQ(cam->orthographicSize, 14);
    // The mask -33 is ~32, all bits set except bit 5.
    EXPECT_FALSE(cam->DrawsLayer(5));
    auto* r = (*roots)[1]->GetComponent<engine::Renderer>();
    ASSERT_TRUE(r);
    ASSERT_EQ(r->boxes.size(), 2u);
    // The second box gives no centre in the text and must still load with its size and colour.
    EXPECT_EQ(r->boxes[1].size, (Vector3{1, 3, 1}));
    EXPECT_EQ(r->boxes[1].color, (engine::Color{1, 0, 0, 1}));
    EXPECT_EQ((*roots)[1]->GetComponent<engine::BoxCollider>()->size, (Vector3{4, 3, 2}));
    EXPECT_FALSE((*roots)[1]->GetComponent<engine::Animator>()->HasParameter("Open"));
    EXPECT_FLOAT_EQ((*roots)[1]->GetComponent<engine::ParticleSystem>()->startDelay, 0.5f);
}

TEST(Device, LanguageFromTheLocale) {
    using engine::SystemLanguage;
    struct Case {
        const char* locale;
        SystemLanguage language;
    };
    // A script tag outranks the region: zh-Hant-CN is Traditional and zh-Hans-TW is Simplified.
    // Without a script the region decides, and without either it is plain Chinese. Encoding and
    // modifier suffixes are ignored, as is letter case. A real language not listed gives Other,
    // while C, POSIX and an empty text name no language and give Unknown.
    const Case cases[] = {
        {"en_US.UTF-8", SystemLanguage::English},  {"en", SystemLanguage::English},
        {"zh_CN.UTF-8", SystemLanguage::ChineseSimplified}, {"zh_SG", SystemLanguage::ChineseSimplified},
        {"zh-Hans", SystemLanguage::ChineseSimplified},     {"zh_TW.Big5", SystemLanguage::ChineseTraditional},
        {"zh_HK", SystemLanguage::ChineseTraditional},      {"zh-Hant-CN", SystemLanguage::ChineseTraditional},
        {"zh-Hans-TW", SystemLanguage::ChineseSimplified},  {"zh", SystemLanguage::Chinese},
        {"zh.UTF-8", SystemLanguage::Chinese},              {"ZH_cn", SystemLanguage::ChineseSimplified},
        {"de_DE@euro", SystemLanguage::Other},              {"C", SystemLanguage::Unknown},
        {"POSIX", SystemLanguage::Unknown},                 {"", SystemLanguage::Unknown},
    };
    for (const auto& c : cases) EXPECT_EQ(engine::Device::LanguageFromLocale(c.locale), c.language) << c.locale;
    // Asks just for a dot in the version text, so the test need not change with each release.
    EXPECT_EQ(std::string(engine::Device::AppVersion()).find('.') != std::string::npos, true);
}

}  // namespace
