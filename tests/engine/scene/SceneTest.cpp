/*
 * Checks the text format for scenes and templates, and what happens to the objects made from it.
 * Text goes through SceneFile into object trees; SceneManager puts such trees into the world as
 * scenes, while Templates keeps them inert until they are instantiated. Small test components
 * write their lifecycle steps to one shared trace, and the expected strings pin the exact order of
 * waking, starting and destroying. Component types must be registered before text that names them
 * is loaded, which the fixture does for nearly all of them. Tests that need real files write them
 * to a temporary folder and point the runtime there first.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "tests/support/Trace.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "engine/io/Paths.h"
#include "engine/io/Resources.h"
#include "tests/support/TestRuntime.h"
#include "engine/object/MethodBinding.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Templates.h"
#include "engine/util/Log.h"

namespace {

using engine::Component;
using engine::GameObject;
using engine::Ref;

using testsupport::Joined;
using testsupport::Trace;

// The values have gaps on purpose of the checks: a file gives the number, so 7 must become Bus by
// value and not by position.
enum class Kind { None = 0, Car = 3, Bus = 7 };

// In a file this is written as {"coins": 30, "label": "x"}, with the keys given in Describe.
struct Reward {
    int coins = 0;
    std::string label;
    static void Describe(engine::StructSchema<Reward>& s) { s.Field("coins", &Reward::coins).Field("label", &Reward::label); }
};

// Holds a field for each kind of value the format can express. The strings in Describe are the
// names a file uses, so a field missing there cannot be set from text.
class Everything : public Component {
public:
    static constexpr std::string_view kTypeName = "Test.Everything";
    int count = 0;
    int64_t big = 0;
    float speed = 0;
    double precise = 0;
    bool flag = false;
    std::string title;
    Kind kind = Kind::None;
    engine::Vector3 offset;
    engine::Color tint;
    engine::Quaternion turn;
    std::vector<int> order;
    // Keeps entries in the order they are written, where a std::map would sort key 1 ahead of key
    // 5.
    engine::OrderedMap<int, std::vector<Ref<GameObject>>> groups;
    std::map<Kind, std::string> names;
    Reward reward;
    Ref<GameObject> door;
    Ref<Component> self;
    Ref<GameObject> prefab;
    engine::Rect rect;  // a field named like a line keyword
    static void Describe(engine::Schema& s) {
        s.Field("count", &Everything::count).Field("big", &Everything::big).Field("speed", &Everything::speed);
        s.Field("precise", &Everything::precise).Field("flag", &Everything::flag).Field("title", &Everything::title);
        s.Field("kind", &Everything::kind).Field("offset", &Everything::offset).Field("tint", &Everything::tint);
        s.Field("turn", &Everything::turn).Field("order", &Everything::order).Field("groups", &Everything::groups);
        s.Field("names", &Everything::names).Field("reward", &Everything::reward).Field("door", &Everything::door);
        s.Field("self", &Everything::self).Field("prefab", &Everything::prefab).Field("rect", &Everything::rect);
    }
};

// Writes "label:step" to the trace. The label must be filled in from the file before Awake, or the
// trace would show the default "?".
class Life : public Component {
public:
    static constexpr std::string_view kTypeName = "Test.Life";
    static constexpr int kExecutionOrder = 5;
    std::string label = "?";
    static void Describe(engine::Schema& s) { s.Field("label", &Life::label); }

protected:
    void Awake() override { Trace().push_back(label + ":Awake"); }
    void Start() override { Trace().push_back(label + ":Start"); }
    void OnDestroy() override { Trace().push_back(label + ":OnDestroy"); }
};

class Clicker : public Component {
public:
    static constexpr std::string_view kTypeName = "Test.Clicker";
    std::vector<engine::MethodBinding> onClick;
    static void Describe(engine::Schema& s) {
        // The method is registered under a name that differs from the C++ one; bindings in files
        // find it by this string.
        s.Field("onClick", &Clicker::onClick).Method("Btn_Back_Click", &Clicker::Back);
    }
    void Back() { Trace().push_back("back:" + gameObject()->name()); }
};

// Inherits the fields and trace steps of Life but hides its execution order: 1 comes before 5, so
// this component wakes and starts ahead of a Life in the same batch, even when its object sits
// deeper in the tree.
class First : public Life {
public:
    static constexpr std::string_view kTypeName = "Test.First";
    static constexpr int kExecutionOrder = 1;
};

class Loader : public Component {
public:
    static constexpr std::string_view kTypeName = "Test.Loader";
    std::shared_ptr<engine::AsyncOperation> op;
    bool sawEnvironmentAtDone = false;
    uint64_t doneFrame = 0;
    // Runs up to the co_await as soon as it is started, which is why the test can read op right
    // after StartRoutine. The lines after the wait record what the world looks like when the load
    // reports done.
    engine::Routine Run() {
        op = engine::SceneManager::LoadSceneAsync("Map");
        co_await op;
        doneFrame = engine::Time::frameCount();
        sawEnvironmentAtDone = engine::Find("Environment") != nullptr;
    }
};

class SceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The trace is shared by the tests in the process, so entries from an earlier one would
        // spoil the expected strings.
        Trace().clear();
        engine::RegisterComponent<Everything>();
        engine::RegisterComponent<Life>();
        engine::RegisterComponent<First>();
        engine::RegisterComponent<Clicker>();
    }
    testsupport::TestRuntime player;
};

TEST_F(SceneTest, FileFormatReadsEveryValueKind) {
    // Has to be registered before the scene text is loaded, as the prefab field looks it up by
    // this path.
    engine::Templates::AddFromText("Prefabs/Cone", "object \"Cone\"\n");
    const char* text = R"(# every kind of value
object "Root" id=root tag="car" layer=8
  transform position=(1, 2, 3) rotation=(0, 90, 0) scale=(2, 2, 2)
  component Test.Everything id=all
    count = -42
    big = 9007199254740993
    speed = 2.5
    precise = 0.1
    flag = true
    title = "车库 \"A\"\u00e9\ud83d\ude97"
    kind = 7
    offset = (1, -2, 0.5)
    tint = (1, 0.5, 0)
    turn = (0, 180, 0)
    order = [3, 1, 2]
    groups = {
      5: [&door, &root],
      1: [],
    }
    names = {3: "car", 7: "bus"}
    reward = {"coins": 30, "label": "x"}
    door = &door
    self = &all
    prefab = @"Prefabs/Cone"
    rect = (0, 0, 1, 2)
  object "Door" id=door active=false
  object "Panel"
    rect anchorMin=(0, 0) anchorMax=(1, 1) size=(-10, -10) position=(5, 0)
)";
    auto roots = engine::SceneFile::Load(text, "all.scene");
    ASSERT_TRUE(roots);
    ASSERT_EQ(roots->size(), 1u);
    GameObject* root = (*roots)[0].get();
    EXPECT_EQ(root->tag(), "car");
    EXPECT_EQ(root->layer(), 8);
    EXPECT_EQ(root->transform()->localPosition(), engine::Vector3(1, 2, 3));
    EXPECT_NEAR(root->transform()->localEulerAngles().y, 90, 1e-3);
    EXPECT_EQ(root->transform()->localScale(), engine::Vector3(2, 2, 2));
    auto* e = root->GetComponent<Everything>();
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->count, -42);
    // The value is 2^53 + 1. Read through a double it would turn into 9007199254740992.
    EXPECT_EQ(e->big, 9007199254740993LL);  // exact beyond double precision
    EXPECT_EQ(e->speed, 2.5f);
    EXPECT_EQ(e->precise, 0.1);
    EXPECT_TRUE(e->flag);
    EXPECT_EQ(e->title, "车库 \"A\"\xC3\xA9\xF0\x9F\x9A\x97");  // a surrogate pair makes one character
    EXPECT_EQ(e->kind, Kind::Bus);
    EXPECT_EQ(e->offset, engine::Vector3(1, -2, 0.5f));
    // The file gives three numbers, and the alpha is filled in as 1.
    EXPECT_EQ(e->tint, engine::Color(1, 0.5f, 0, 1));
    EXPECT_NEAR(e->turn.eulerAngles().y, 180, 1e-3);
    EXPECT_EQ(e->order, (std::vector<int>{3, 1, 2}));
    ASSERT_EQ(e->groups.size(), 2u);
    EXPECT_EQ(e->groups.begin()->first, 5);  // written order kept
    GameObject* door = root->FindChild("Door");
    EXPECT_EQ(e->groups.at(5)[0].Get(), door);
    EXPECT_EQ(e->groups.at(5)[1].Get(), root);
    EXPECT_EQ(e->names.at(Kind::Car), "car");
    EXPECT_EQ(e->reward.coins, 30);
    EXPECT_EQ(e->door.Get(), door);
    // An id on a component line refers to the component itself, not to its object.
    EXPECT_EQ(e->self.Get(), e);
    EXPECT_EQ(e->prefab.Get(), engine::Templates::Load("Prefabs/Cone"));
    // Inside a component, "rect" is an ordinary field with x, y, width and height; directly under
    // an object, as for "Panel", the same word sets up a rect transform.
    EXPECT_EQ(e->rect.height, 2.0f);
    EXPECT_FALSE(door->activeSelf());
    auto* panel = root->FindChild("Panel")->rectTransform();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->anchorMax(), engine::Vector2(1, 1));
    EXPECT_EQ(panel->sizeDelta(), engine::Vector2(-10, -10));
    EXPECT_EQ(panel->anchoredPosition(), engine::Vector2(5, 0));
}

// Two grades of fault. Broken syntax gives no result at all and an error with the line number.
// Well-formed text with an unknown type, field or reference, or an unsuitable value, still loads,
// with one error for each fault.
TEST_F(SceneTest, SyntaxErrorsFailTheFileWithItsLineOthersAreSkipped) {
    struct Case {
        std::string text;
        const char* message;
    };
    for (const Case& c : {Case{"object \"A\"\n  component Test.Life\n    label = [1, 2\n", "f.scene:3:"},
                          Case{"object \"A\"\n   transform position=(0,0,0)\n", "f.scene:2: indentation"},
                          Case{"  object \"A\"\n", "f.scene:1:"},
                          Case{"object \"A\"\n  component Test.Life\n    label = \"open\n", "unterminated"},
                          Case{"object \"A\" colour=3\n", "unknown object attribute"},
                          Case{"object \"A\"\n  component Test.Life\n    label = \"\\ud83d!\"\n", "f.scene:3: bad \\u"},
                          Case{"object \"A\"\n  component Test.Life\n    object \"B\" active=false\n", "f.scene:3:"},
                          // A value spread over lines reports the line the fault stands on.
                          Case{"object \"A\"\n  component Test.Life\n    label = [\n      1,\n      2 3\n    ]\n",
                               "f.scene:5:"},
                          // Nesting deep enough to exhaust the stack is refused, not followed.
                          Case{"object \"A\"\n  component Test.Life\n    label = " + std::string(200000, '[') + "\n",
                               "f.scene:3:"}}) {
        // A new capture for each case starts its count at zero. Only the first 80 characters go
        // into a failure message, since one case is over 200000 characters long.
        engine::LogCapture log;
        EXPECT_FALSE(engine::SceneFile::Load(c.text, "f.scene")) << c.text.substr(0, 80);
        EXPECT_EQ(log.Count(engine::LogLevel::Error, c.message), 1u) << c.text.substr(0, 80);
    }

    engine::LogCapture log;
    // The lines to count: the missing type is on 2, Life on 3 with fields on 4 and 5, the first
    // Everything on 6 with fields on 7 and 8, the second on 9. The list opens on 12, so its bad
    // element is reported on 14, where it stands.
    auto roots = engine::SceneFile::Load(
        "object \"A\"\n  component Test.Missing\n  component Test.Life\n    nope = 1\n    label = 3\n  "
        "component Test.Everything\n    door = &ghost\n    count = 1.5\n"
        "  component Test.Everything\n    count = 3000000000\n    kind = -5000000000\n    order = [\n      1,\n"
        "      \"x\",\n    ]\n",
        "g.scene");
    ASSERT_TRUE(roots);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "g.scene:2: unknown component type Test.Missing"), 1u);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "g.scene:4: unknown field Test.Life.nope"), 1u);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "g.scene:5: bad value for Test.Life.label"), 1u);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "g.scene:7: unknown reference &ghost"), 1u);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "g.scene:8: bad value for Test.Everything.count"), 1u);
    EXPECT_EQ((*roots)[0]->GetComponent<Life>()->label, "?");
    // A number the field cannot hold is refused, not wrapped.
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "g.scene:10: bad value for Test.Everything.count"), 1u);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "g.scene:11: bad value for Test.Everything.kind"), 1u);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "g.scene:14: bad list element \"x\""), 1u);
    auto everything = (*roots)[0]->GetComponents<Everything>();
    ASSERT_EQ(everything.size(), 2u);
    // 3000000000 is above the int limit of 2147483647 and would wrap to -1294967296. The field
    // keeps its default instead.
    EXPECT_EQ(everything[1]->count, 0);
    EXPECT_EQ(everything[1]->kind, Kind::None);
}

TEST_F(SceneTest, MethodBindingsFromFilesCallByNameAndFollowCopies) {
    GameObject* tpl = engine::Templates::AddFromText("UI/Panel", R"(object "Panel"
  component Test.Clicker id=logic
    onClick = [{"target": &logic, "method": "Btn_Back_Click"}, {"target": &logic, "method": "Nope"}]
)");
    ASSERT_NE(tpl, nullptr);
    GameObject* copy = engine::Instantiate(tpl);
    auto& bindings = copy->GetComponent<Clicker>()->onClick;
    ASSERT_EQ(bindings.size(), 2u);
    // The target was written as a reference inside the template, so the copy's binding must lead
    // to the copy's component. The "(Clone)" in the trace below confirms which object was called.
    EXPECT_EQ(bindings[0].target.Get(), copy->GetComponent<Clicker>());
    EXPECT_TRUE(bindings[0].Invoke());
    EXPECT_EQ(Joined(), "back:Panel(Clone)");
    engine::LogCapture log;
    // An unknown method name does not stop the template from loading. It shows when the binding is
    // invoked, which returns false and logs the type and the method.
    EXPECT_FALSE(bindings[1].Invoke());
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "Test.Clicker.Nope"), 1u);
}

TEST_F(SceneTest, LoadReplacesScenesKeepsSurvivorsAndWakesAsOneBatch) {
    engine::SceneManager::Register("One", R"(object "Keep"
  component Test.Life
    label = "keep"
object "Old"
  component Test.Life
    label = "old"
)");
    engine::SceneManager::Register("Two", R"(object "A"
  component Test.Life
    label = "a"
  object "Child"
    component Test.First
      label = "child-first"
object "Sleeper" active=false
  component Test.Life
    label = "sleeper"
)");
    ASSERT_TRUE(engine::SceneManager::LoadScene("One"));
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "One");
    // Must come before the next load, which removes the objects that still belong to the old
    // scene.
    engine::DontDestroyOnLoad(engine::Find("Keep"));
    // Lets the start steps of the first scene run, so that clearing the trace afterwards leaves
    // only what the second load causes.
    player.Step(0.25);
    Trace().clear();

    ASSERT_TRUE(engine::SceneManager::LoadScene("Two"));
    // Old objects go first; every wake step of the new scene runs before any start.
    EXPECT_EQ(Joined(), "old:OnDestroy child-first:Awake a:Awake");
    EXPECT_EQ(engine::Find("Old"), nullptr);
    EXPECT_NE(engine::Find("Keep"), nullptr);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Two");
    // The scene "One" is gone from the list although an object that came from it lives on.
    EXPECT_EQ(player.world().scenes().size(), 1u);
    player.Step(0.25);
    EXPECT_EQ(Joined(), "old:OnDestroy child-first:Awake a:Awake child-first:Start a:Start");

    // A pooled object moved into the scene goes with it.
    GameObject* pooled = GameObject::Create("Pooled", engine::Find("Keep"));
    // Created under a survivor, the object is outside the scene until this move. Its new parent
    // decides what happens to it on unload.
    pooled->SetParent(engine::Find("A"));
    Ref<GameObject> ref(pooled);
    Trace().clear();
    EXPECT_TRUE(engine::SceneManager::UnloadScene("Two"));
    EXPECT_FALSE(ref);
    // Here the parent's step comes before the child's, unlike waking, where the execution order
    // put the child first.
    EXPECT_EQ(Joined(), "a:OnDestroy child-first:OnDestroy");  // the sleeper never woke

    engine::LogCapture log;
    EXPECT_FALSE(engine::SceneManager::LoadScene("Nowhere"));
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "Nowhere"), 1u);
}

TEST_F(SceneTest, BackgroundLoadCompletesAfterConfiguredFramesWokenBeforeDone) {
    engine::SceneManager::Register("Map", "object \"Environment\"\n  component Test.Life\n    label = \"env\"\n");
    // Two frames are needed, so the operation must still be open after one step and done after the
    // second.
    engine::SceneManager::SetLoadFrames(2);

    engine::RegisterComponent<Loader>();
    GameObject* keeper = GameObject::Create("Loader");
    // The load replaces the current scene, and the routine waiting for it would go with its object
    // if that were not kept.
    engine::DontDestroyOnLoad(keeper);
    auto* loader = keeper->AddComponent<Loader>();
    engine::StartRoutine(loader, loader->Run());
    ASSERT_NE(loader->op, nullptr);
    EXPECT_FALSE(loader->op->isDone());
    player.Step(0.25);
    EXPECT_FALSE(loader->op->isDone());
    EXPECT_GT(loader->op->progress(), 0.0f);
    EXPECT_LT(loader->op->progress(), 1.0f);
    player.Step(0.25);
    EXPECT_TRUE(loader->op->isDone());
    // The routine resumes in the same frame in which the load completes, the second, and not a
    // frame later. The scene's objects are already findable then.
    EXPECT_EQ(loader->doneFrame, 2u);
    EXPECT_TRUE(loader->sawEnvironmentAtDone);
    // Completed at frame start: woken there, started in that frame's start pass.
    EXPECT_EQ(Joined(), "env:Awake env:Start");

    engine::LogCapture log;
    // An unknown scene gives no operation at all, so a caller has to test for null before using
    // the result.
    EXPECT_EQ(engine::SceneManager::LoadSceneAsync("Nowhere"), nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
}

TEST_F(SceneTest, TemplatesLoadFromFilesStayInertAndInstantiate) {
    // The process id in the folder name keeps test processes that run at the same time out of each
    // other's files.
    const auto root = std::filesystem::temp_directory_path() / ("sg_scene_test_" + std::to_string(::getpid()));
    std::filesystem::create_directories(root / "Prefabs");
    {
        // The stream is a temporary that closes at the end of the statement, so the text is on
        // disk before the template is loaded.
        std::ofstream(root / "Prefabs" / "Car.tpl") << "object \"Car\"\n  component Test.Life\n    label = \"car\"\n"
                                                      "  component Test.Everything\n    door = &wheel\n"
                                                      "  object \"Wheel\" id=wheel\n";
    }
    // Template paths are looked up below this root, so it has to be set before the first load.
    player.paths().SetResourceRoot(root);

    auto tpl = engine::Resources::Load<GameObject>("Prefabs/Car");
    ASSERT_TRUE(tpl);
    EXPECT_EQ(tpl.Get(), engine::Templates::Load("Prefabs/Car"));  // one cached template
    EXPECT_TRUE(tpl->isDetached());
    EXPECT_EQ(engine::Find("Car"), nullptr);
    EXPECT_EQ(engine::Templates::Load("Prefabs/Nothing"), nullptr);
    // Loading and caching a template must not run any lifecycle step.
    EXPECT_TRUE(Trace().empty());

    GameObject* copy = engine::Instantiate(tpl.Get());
    EXPECT_EQ(copy->name(), "Car(Clone)");
    EXPECT_EQ(copy->GetComponent<Life>()->label, "car");
    // "&wheel" pointed at the template's wheel; the copy must point at its own.
    EXPECT_EQ(copy->GetComponent<Everything>()->door.Get(), copy->FindChild("Wheel"));
    EXPECT_EQ(Joined(), "car:Awake");
    player.Step(0.25);
    EXPECT_EQ(Joined(), "car:Awake car:Start");  // the template itself never woke

    engine::LogCapture log;
    // A path that climbs out of the resource root is refused with an error. The capture starts
    // just above, so the earlier failed lookup does not count.
    EXPECT_EQ(engine::Templates::Load("../escape"), nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
    std::filesystem::remove_all(root);
}

// Loading Car loads Wreck, which asks for Car while that is still being loaded. The inner request
// yields null and one error, which ends the recursion.
TEST_F(SceneTest, TemplatesThatReferToEachOtherLoadWithTheLoopCut) {
    const auto root = std::filesystem::temp_directory_path() / ("sg_scene_cycle_" + std::to_string(::getpid()));
    std::filesystem::create_directories(root / "Prefabs");
    std::ofstream(root / "Prefabs" / "Car.tpl") << "object \"Car\"\n  component Test.Everything\n"
                                                  "    prefab = @\"Prefabs/Wreck\"\n";
    std::ofstream(root / "Prefabs" / "Wreck.tpl") << "object \"Wreck\"\n  component Test.Everything\n"
                                                    "    prefab = @\"Prefabs/Car\"\n";
    player.paths().SetResourceRoot(root);

    engine::LogCapture log;
    GameObject* car = engine::Templates::Load("Prefabs/Car");
    ASSERT_NE(car, nullptr);
    GameObject* wreck = car->GetComponent<Everything>()->prefab.Get();
    ASSERT_NE(wreck, nullptr);
    EXPECT_EQ(wreck->name(), "Wreck");
    EXPECT_EQ(wreck->GetComponent<Everything>()->prefab.Get(), nullptr);  // the loop back is cut
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "\"Prefabs/Car\" refers back to itself"), 1u);
    // Wreck was cached during the load of Car, so asking for it directly returns that same object,
    // with its reference back to Car still null.
    EXPECT_EQ(engine::Templates::Load("Prefabs/Wreck"), wreck);

    std::filesystem::remove_all(root);
}

// A pipe in the place of a scene would block its read for good; it, a folder
// and a missing file are refused at once, each saying what it is.
TEST_F(SceneTest, OnlyAPlainFileIsReadAsAScene) {
    const auto dir = std::filesystem::temp_directory_path() / ("sg_scene_plain_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    // An assertion, as the first case would otherwise meet a missing file and test the wrong
    // refusal.
    ASSERT_EQ(::mkfifo((dir / "Pipe.scene").c_str(), 0600), 0);
    std::filesystem::create_directory(dir / "Folder.scene");
    std::ofstream(dir / "Plain.scene") << "object \"Plain\"\n";
    engine::SceneManager::SetSceneDirectory(dir);
    // One capture serves all three cases. Each expects a different text, so a count of one also
    // shows that no case was reported in the words of another.
    engine::LogCapture log;
    const struct {
        const char* scene;
        const char* says;
    } cases[] = {
        {"Pipe", "is a named pipe, not a plain file"},
        {"Folder", "is a folder, not a plain file"},
        {"Missing", "no such scene"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scene);
        EXPECT_FALSE(engine::SceneManager::LoadScene(c.scene));
        EXPECT_EQ(log.Count(engine::LogLevel::Error, c.says), 1u);
    }
    // The refused loads before it leave the manager able to load a proper scene.
    EXPECT_TRUE(engine::SceneManager::LoadScene("Plain"));
    EXPECT_TRUE(engine::Find("Plain"));
    std::filesystem::remove_all(dir);
}

TEST_F(SceneTest, ShippedStartAndLoadingScenesParse) {
    for (const char* name : {"Start", "LoadScene"}) {
        SCOPED_TRACE(name);
        engine::LogCapture log;
        // The path starts at the source folder given by the build, so the test does not depend on
        // the working directory. A file that fails to open throws nothing and just leaves the text
        // empty, which is why the check for a non-empty result matters.
        std::ifstream in(std::filesystem::path(SG_SOURCE_DIR) / "content" / "scenes" / (std::string(name) + ".scene"));
        std::stringstream text;
        text << in.rdbuf();
        const auto specs = engine::SceneFile::Parse(text.str(), name);
        ASSERT_TRUE(specs);
        EXPECT_FALSE(specs->empty());
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
    }
}

}  // namespace
