/*
 * Measures the frame rate, answers test keys and ties these tools to the check boxes of the
 * options window. `DevTools::Create` builds them on one lasting object with the switchable ones
 * off; later `Set` and `IsOn` reach them by check-box index. An enabled keyboard tool is polled
 * once a frame by `DevKeyTool::Update`, which hands the input to the tool's own `OnKeys`, and from
 * there come events, grants or views. Key handling and the frame cap test `GameConfig::isDebug`
 * themselves, since a scene can carry these components too.
 */
#include "platform/DevComponents.h"

#include <algorithm>

#include "core/EventManager.h"
#include "data/config/GameConfig.h"
#include "data/state/DataManager.h"
#include "engine/loop/Clock.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/World.h"
#include "engine/render/Camera.h"
#include "engine/util/Log.h"
#include "platform/DebugOptions.h"
#include "platform/DevActions.h"
#include "ui/SampleViews.h"
#include "ui/UIManager.h"

using engine::Key;
using Veltrix::EventManager;
using Veltrix::EventType;
using Veltrix::Data::DataManager;

// ---- ShowFPS ----

void ShowFPS::Describe(engine::Schema& s) { s.Field("updateInterval", &ShowFPS::updateInterval); }

void ShowFPS::OnEnable() {
    if (!GameConfig::isDebug) return;
    engine::Time::SetTargetFrameRate(kTargetFrameRate);
    // Remembers that this component set the cap; `Update` and `OnDisable` do nothing without it.
    capped_ = true;
    lastInterval = engine::Time::realtimeSinceStartup();
    frames = 0;
}

void ShowFPS::OnDisable() {
    // A component that never set the cap, as in a run without --dev, must leave the frame rate
    // alone.
    if (!capped_) return;
    capped_ = false;
    engine::Time::SetTargetFrameRate(-1);
}

void ShowFPS::Update() {
    if (!capped_) return;
    ++frames;
    const float now = engine::Time::realtimeSinceStartup();
    if (now < lastInterval + updateInterval) return;
    // Divides by the time that really passed, not by `updateInterval`: 6 frames in 0.6 s give 10,
    // where dividing by 0.5 would give 12. `fps` holds its last value until the next interval
    // ends.
    fps = static_cast<float>(frames) / (now - lastInterval);
    lastInterval = now;
    frames = 0;
}

// ---- the keyboard tools ----

void DevKeyTool::Update() {
    if (!GameConfig::isDebug) return;
    if (engine::World* w = world()) OnKeys(engine::Input::Of(*w));
}

void TestDorv::Describe(engine::Schema& s) {
    s.Field("coinNum", &TestDorv::coinNum)
        .Field("buildingid", &TestDorv::buildingid)
        .Field("roomid", &TestDorv::roomid)
        .Field("testLv", &TestDorv::testLv);
}

// `DevTools::Set` finds clashes from this list alone, so a key added to `OnKeys` must be added
// here too. The same holds for the other tools.
std::span<const Key> TestDorv::Keys() const {
    static constexpr Key keys[] = {Key::Alpha1, Key::Alpha2};
    return keys;
}

// Runs without --dev as well. A later instance replaces the earlier one in `Instance`, and the
// whole object it sits on survives scene loads, not just this component.
void TestDorv::Start() {
    Instance = this;
    engine::DontDestroyOnLoad(gameObject());
}

void TestDorv::OnKeys(const engine::Input& input) {
    if (input.GetKeyDown(Key::Alpha1)) {
        EventManager::Instance().Broadcast<EventType::AI_TuanGouMan_Reach>();
        // The grant passes through the action runner and can be refused, for instance with no game
        // loaded; the event above has been sent by then either way.
        Veltrix::Actions::Run(DeveloperGrant::MarketButton());
    }
    if (input.GetKeyDown(Key::Alpha2)) Veltrix::Actions::Run(DeveloperGrant::MergeButton());
}

std::span<const Key> TestADEvent_Bus::Keys() const {
    static constexpr Key keys[] = {Key::A, Key::S, Key::D};
    return keys;
}

// Serves TestADEvent_Car as well, which inherits this and `Keys()`. With both enabled each press
// would send its event twice, which the shared-key rule in `DevTools::Set` prevents for the tools
// it holds.
void TestADEvent_Bus::OnKeys(const engine::Input& input) {
    EventManager& bus = EventManager::Instance();
    if (input.GetKeyDown(Key::A)) {
        engine::Log::Error("AAA");
        bus.Broadcast<EventType::AD_TriggerAIPool_Car>();
    }
    if (input.GetKeyDown(Key::S)) {
        engine::Log::Error("SSS");
        bus.Broadcast<EventType::AD_WatchedAD_Car>(false, 0);
    }
    if (input.GetKeyDown(Key::D)) {
        engine::Log::Error("DDD");
        bus.Broadcast<EventType::AD_WatchedAD_Car>(true, 0);
    }
}

std::span<const Key> TestGame::Keys() const {
    static constexpr Key keys[] = {Key::Space, Key::A};
    return keys;
}

void TestGame::OnKeys(const engine::Input& input) {
    if (input.GetKeyDown(Key::Space))
        Veltrix::UI::UIManager::Show<TestView01>(TestView01Data{"你好", engine::Color{0, 1, 0, 1}}, {});
    if (input.GetKeyDown(Key::A)) Veltrix::UI::UIManager::Hide<TestView01>();
}

std::span<const Key> TestLvUp::Keys() const {
    static constexpr Key keys[] = {Key::A, Key::S, Key::D, Key::F};
    return keys;
}

void TestLvUp::OnKeys(const engine::Input& input) {
    static constexpr std::pair<Key, int> levels[] = {{Key::A, 1001}, {Key::S, 1002}, {Key::D, 1003}, {Key::F, 1004}};
    for (const auto& [key, id] : levels)
        if (input.GetKeyDown(key)) EventManager::Instance().Broadcast<EventType::G_Update_Item_Lv>(id);
}

// ---- DevTools ----

namespace {

// The model viewer's camera draws over the garage's while it is on.
constexpr float kViewerDepth = 50;

// Adds a component and switches it off at once, so that it waits for its check box.
template <class T>
T* Switched(engine::GameObject* object) {
    T* c = object->AddComponent<T>();
    c->SetEnabled(false);
    return c;
}

}  // namespace

DevTools* DevTools::Create() {
    if (!GameConfig::isDebug) return nullptr;
    // A repeated call returns the existing object, so there is never a second set of tools
    // answering the same keys.
    if (DevTools* d = Find()) return d;
    DebugOptions::Create();
    engine::GameObject* object = engine::GameObject::Create(std::string(kObjectName));
    engine::DontDestroyOnLoad(object);
    DevTools* tools = object->AddComponent<DevTools>();
    tools->fps_ = Switched<ShowFPS>(object);
    // The order must follow `kToggles` from its third entry on, because `Tool` finds a keyboard
    // tool by its position.
    tools->keys_ = {Switched<TestDorv>(object), Switched<TestADEvent_Bus>(object), Switched<TestADEvent_Car>(object),
                    Switched<TestGame>(object), Switched<TestLvUp>(object)};
    tools->rowpak_ = object->AddComponent<TestRowpak_Mono>();
    // Its own camera, off until its check box: the garage's camera and its control stay as they are.
    engine::GameObject* viewer = engine::GameObject::Create("ModelViewer", object);
    // Inactive before the camera is added, so the camera does not draw over the garage in the
    // meantime.
    viewer->SetActive(false);
    engine::Camera* camera = viewer->AddComponent<engine::Camera>();
    camera->depth = kViewerDepth;
    // 10 units from the origin (6 up, 8 back), the far end of the viewer's default
    // `distanceRange`.
    viewer->transform()->SetPosition({0, 6, -8});
    viewer->transform()->LookAt(engine::Vector3{0, 0, 0});
    tools->viewer_ = viewer->AddComponent<ModelViewer>();
    return tools;
}

DevTools* DevTools::Find() { return engine::FindFirstComponent<DevTools>(); }

// Maps a check box to its component: 0 is the frame rate, 1 the viewer, and 2 to 6 are `keys_[0]`
// to `keys_[4]`. The subtraction cannot wrap, as 0 and 1 have returned before it; index 7 gives 5,
// which is out of range, and so null.
engine::Component* DevTools::Tool(size_t toggle) const {
    if (toggle == 0) return fps_.Get();
    if (toggle == 1) return viewer_.Get();
    if (toggle - 2 < keys_.size()) return keys_[toggle - 2].Get();
    return nullptr;
}

bool DevTools::IsOn(size_t toggle) const {
    // The viewer goes by its object, not its enabled flag: the camera has to switch along with it,
    // and `SetCameraPos` disables the component during a tween although the viewer is still on.
    if (toggle == 1) return viewer_ && viewer_->gameObject()->activeSelf();
    const engine::Component* c = Tool(toggle);
    return c && c->enabled();
}

void DevTools::Set(size_t toggle, bool on) {
    if (!GameConfig::isDebug) return;
    if (toggle == 1) {
        if (viewer_) viewer_->gameObject()->SetActive(on);
        return;
    }
    engine::Component* c = Tool(toggle);
    if (!c) return;
    // Switching on TestADEvent_Bus (A, S, D) turns off the car, view and level tools, which share
    // A, but leaves TestDorv with its 1 and 2. Switching a tool off does not bring the others
    // back.
    if (on && toggle >= 2) {
        const auto mine = keys_[toggle - 2]->Keys();
        for (const auto& other : keys_) {
            if (!other || other.Get() == c) continue;
            const auto theirs = other->Keys();
            const bool shared = std::any_of(mine.begin(), mine.end(), [&](Key k) {
                return std::find(theirs.begin(), theirs.end(), k) != theirs.end();
            });
            if (shared) other->SetEnabled(false);
        }
    }
    c->SetEnabled(on);
}

// Has no --dev test, so the types are registered in a player's run too, where the components' own
// tests keep them idle. DevKeyTool is left out because it is abstract.
void RegisterDevComponents() {
    engine::RegisterComponent<ShowFPS>();
    engine::RegisterComponent<ModelViewer>();
    engine::RegisterComponent<TestDorv>();
    engine::RegisterComponent<TestADEvent_Bus>();
    engine::RegisterComponent<TestADEvent_Car>();
    engine::RegisterComponent<TestGame>();
    engine::RegisterComponent<TestLvUp>();
    engine::RegisterComponent<TestRowpak_Mono>();
    engine::RegisterComponent<DevTools>();
}
