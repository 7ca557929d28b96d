/*
 * Checks how views are shown and hidden through the static UIManager calls and through the Screen
 * they work on. Tests show or hide views, let the animations finish with Run, and then compare
 * view state, the per-layer count of showing views, the open-view list and a shared trace. The
 * fixture feeds that trace from two events, so one string comparison covers both which events
 * fired and in what order. Two small views declared here cover failed bindings and per-frame
 * updates.
 */
#include "tests/ui/UiFixture.h"

#include <string>
#include <vector>

#include "core/GameLoop.h"
#include "data/state/DataManager.h"
#include "engine/object/World.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/util/Log.h"
#include "tests/support/Trace.h"
#include "ui/SampleViews.h"
#include "ui/Toasts.h"
#include "world/MinimapCtrl.h"

namespace {

using testsupport::Joined;
using testsupport::Trace;
using Veltrix::EventType;
using Veltrix::UI::UIManager;
using Veltrix::UI::ViewBase;
using uitest::GameUi;

// Returns the live list by reference, so each call sees the current entries, duplicates included.
std::vector<std::string>& OpenList() { return Veltrix::Data::DataManager::Instance()->uiviewNameList; }
// A layer with no entry in the dictionary counts as 0, so callers need not care whether anything
// was ever shown there.
int Showing(const std::string& layer) {
    const int* n = UIManager::ShowingLayerViewCountDic().get(layer);
    return n ? *n : 0;
}

// Its two bindings fail in different ways against the template used below: "Missing" has no node
// at all, while "Plain" exists but carries no Text component.
class Broken : public ViewBase {
public:
    static constexpr std::string_view kTypeName = "Test.Broken";
    static void DescribeBindings(Veltrix::ViewBindings<Broken>& b) {
        b.Path("Missing", &Broken::missing).Path("Plain", &Broken::plainText);
    }
    engine::Ref<engine::ui::Text> missing;
    engine::Ref<engine::ui::Text> plainText;

protected:
    void OnAwake(const std::any&) override {}
    void OnShow(const std::any&) override {}
};

// Counts its own per-frame calls, so a test can compare them with the number of frames stepped.
class Ticker : public ViewBase {
public:
    static constexpr std::string_view kTypeName = "Test.Ticker";
    int updates = 0;

protected:
    void OnAwake(const std::any&) override {}
    void OnShow(const std::any&) override {}
    void OnUpdate() override { ++updates; }
};

class ViewManager : public GameUi {
protected:
    ViewManager() {
        // The trace is shared between tests, so entries left by an earlier one have to go before
        // the listeners start adding new ones.
        Trace().clear();
        auto& bus = Veltrix::EventManager::Instance();
        // Showing a view on an announcing layer leaves "3028" in the trace and hiding it leaves
        // "3027"; the expected strings below are built from these two marks.
        bus.AddListener<EventType::VoPath_HideCommentStar>(
            engine::Delegate<>::Make([] { Trace().push_back("3028"); }, this, 1));
        bus.AddListener<EventType::VoPath_ShowCommentStar>(
            engine::Delegate<>::Make([] { Trace().push_back("3027"); }, this, 2));
    }
};

TEST_F(ViewManager, TheCanvasHasTheEightLayersInOrderUnderRoot) {
    Veltrix::UI::Screen* s = screen();
    ASSERT_NE(s, nullptr);
    engine::GameObject* root = s->gameObject()->FindChild("Root");
    ASSERT_NE(root, nullptr);
    const std::vector<std::string> expected = {"DefaultLayer",    "TestLayer01",           "TestLayer02",
                                               "TestLayer03",     "MainPanelLayer",        "PopupPanelLayer",
                                               "PopupPanelLayerSetting", "CoinPanelLayer"};
    ASSERT_EQ(root->childCount(), expected.size());
    // Child order is compared as well as names, since later checks address layers by index. An
    // anchorMax of (1, 1) ties the layer's upper right corner to that of its parent.
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(root->GetChild(i)->name(), expected[i]);
        EXPECT_EQ(root->GetChild(i)->rectTransform()->anchorMax(), engine::Vector2(1, 1));
    }
    // CoinPanelLayer would come first in an alphabetical order, so this shows that the layers are
    // not iterated by name.
    EXPECT_EQ(s->Layers.begin()->first, "DefaultLayer");
    EXPECT_NE(s->UICamera(), nullptr);
    // A pop-up goes under the sixth child, a view without a layer under the first.
    UIManager::Show<MapPanel>();
    UIManager::Show<TestView01>(std::any{}, nullptr);
    EXPECT_EQ(UIManager::GetView<MapPanel>()->gameObject()->parent(), root->GetChild(5));
    EXPECT_EQ(UIManager::GetView<TestView01>()->gameObject()->parent(), root->GetChild(0));
}

// The form without data adds the name to the open list on each call, even when the view is already
// showing, and Hide takes out one entry. Two shows and one hide therefore leave one "MapPanel",
// although the view itself is hidden and its layer count is back to 0.
TEST_F(ViewManager, ASecondShowChangesNothingButTheOpenViewList) {
    UIManager::Show<MapPanel>();
    Run(0.5);
    ASSERT_TRUE(UIManager::GetView<MapPanel>()->IsVisible());
    EXPECT_EQ(Joined(), "3028");
    EXPECT_EQ(Showing("PopupPanelLayer"), 1);
    UIManager::Show<MapPanel>();
    EXPECT_EQ(Joined(), "3028");
    EXPECT_EQ(Showing("PopupPanelLayer"), 1);
    EXPECT_EQ(OpenList(), (std::vector<std::string>{"MapPanel", "MapPanel"}));
    // The search from the top of the canvas returns the managed view's own object, so the repeated
    // show left no second clone ahead of it.
    EXPECT_EQ(screen()->gameObject()->FindInDescendants("MapPanel(Clone)"), UIManager::GetView<MapPanel>()->gameObject());
    UIManager::Hide<MapPanel>();
    EXPECT_EQ(OpenList(), (std::vector<std::string>{"MapPanel"}));
    Run(0.5);
    EXPECT_FALSE(UIManager::GetView<MapPanel>()->gameObject()->activeSelf());
    EXPECT_EQ(Joined(), "3028 3027");
    EXPECT_EQ(Showing("PopupPanelLayer"), 0);
    // The forms with data leave the list alone.
    UIManager::Show<MapPanel>(std::any(1), nullptr);
    EXPECT_EQ(OpenList(), (std::vector<std::string>{"MapPanel"}));
}

// A call made during an animation is dropped for good, together with its callback, and is not
// queued for later. Of three shows and two hides, only the first show and the second hide run, so
// both counters end at 1.
TEST_F(ViewManager, CallsThatDoNotFitTheStateAreDropped) {
    int shown = 0, hidden = 0;
    UIManager::Show<TestView01>(std::any{}, [&] { ++shown; });
    UIManager::Show<TestView01>(std::any{}, [&] { ++shown; });  // still animating in
    UIManager::Hide<TestView01>([&] { ++hidden; });             // dropped too
    Run(1.5);
    auto* v = UIManager::GetView<TestView01>();
    EXPECT_TRUE(v->IsVisible());
    EXPECT_FALSE(v->IsAnimating());
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(hidden, 0);
    UIManager::Hide<TestView01>([&] { ++hidden; });
    UIManager::Show<TestView01>(std::any{}, [&] { ++shown; });  // animating out
    Run(1.5);
    EXPECT_FALSE(v->IsVisible());
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(hidden, 1);
}

TEST_F(ViewManager, OnlyPopUpLayersAnnounceThemselves) {
    // Neither of these two layers leaves a mark in the trace on show or on hide. TestView01, used
    // afterwards, sits on DefaultLayer and does announce itself.
    UIManager::Show<MainPanelUIQ, MainPanelLayer>();
    UIManager::Show<CoinUI, CoinPanelLayer>();
    Step();
    UIManager::Hide<MainPanelUIQ, MainPanelLayer>();
    UIManager::Hide<CoinUI>();
    Step();
    EXPECT_EQ(Joined(), "");
    EXPECT_EQ(Showing("MainPanelLayer"), 0);
    // Elsewhere 3028 comes before OnShow, 3027 after the hide callback.
    UIManager::Show<TestView01>(std::any(TestView01Data{"你好", {0, 1, 0, 1}}), nullptr);
    // Pushed as soon as Show returns, without a frame in between. The expected "3028 你好" thus
    // proves both that the event has already fired and that the text has already been filled from
    // the data.
    Trace().push_back(UIManager::GetView<TestView01>()->text->text());
    Run(1.5);
    UIManager::Hide<TestView01>([] { Trace().push_back("hidden"); });
    Run(1.5);
    EXPECT_EQ(Joined(), "3028 你好 hidden 3027");
    EXPECT_EQ(UIManager::GetView<TestView01>()->text->color(), engine::Color(0, 1, 0, 1));
}

TEST_F(ViewManager, AViewWhoseTemplateLacksABoundChildStillShows) {
    // The declaration outlives this test, so the test that walks through the declared views has to
    // skip this id, and "Ticker" for the same reason.
    Veltrix::UIAttribute::DeclareView<Broken>("Test/Broken", "PopupPanelLayer");
    engine::Templates::AddFromText("Test/Broken", R"(object "Broken"
  rect
  component Test.Broken
  object "Plain"
    rect
)");
    // Has to exist before Show, because the binding errors counted below are logged while the view
    // is being created.
    engine::LogCapture log;
    Veltrix::UI::Screen* s = screen();
    s->Show("Broken", nullptr);
    Run(0.25);
    auto* v = s->GetView<Broken>("Broken");
    ASSERT_NE(v, nullptr);
    EXPECT_TRUE(v->IsVisible());
    EXPECT_EQ(v->missing, nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "自动设置节点失败：Test.Broken - Missing"), 1u);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "节点没有对应组件：type【UI.Text】 - Plain"), 1u);
}

// The wording of the error depends on how the view is addressed: an unknown id alone gives the
// AssetPath message, while the same id with an explicit layer gives that layer's "no such key"
// message.
TEST_F(ViewManager, MissingViewsAndLayersAreLoggedAndChangeNothing) {
    struct Case {
        std::function<void()> call;
        std::string message;
    };
    Veltrix::UI::Screen* s = screen();
    const Case cases[] = {
        {[] { UIManager::Hide<MapPanel>(); }, "PopupPanelLayer 中不存在 Key 为 MapPanel 的 View"},
        {[] { UIManager::Hide<TestView01>(); }, "DefaultLayer 中不存在 Key 为 TestView01 的 View"},
        {[s] { s->Show("Nope", nullptr); }, "不存在 Key 为 Nope 的 View，请检查是否正确配置了 AssetPath 属性"},
        {[s] { s->Show("MapPanel", std::string("NoLayer"), nullptr); }, "不存在 Key 为 NoLayer 的 Layer，请检查是否正确配置了 Layer 属性"},
        {[s] { s->Show("Nope", std::string("PopupPanelLayer"), std::any(1), nullptr); }, "PopupPanelLayer 中不存在 Key 为 Nope 的 View"},
        {[s] { s->HideLayer("NoLayer", nullptr); }, "不存在 Key 为 NoLayer 的 Layer"},
    };
    for (const Case& c : cases) {
        // A fresh capture for each case, so the count of 1 refers to this call alone.
        engine::LogCapture log;
        c.call();
        EXPECT_EQ(log.Count(engine::LogLevel::Error, c.message), 1u) << c.message;
    }
    EXPECT_EQ(Showing("PopupPanelLayer"), 0);
    EXPECT_EQ(Joined(), "");
}

TEST_F(ViewManager, ADestroyedCanvasIsMadeAgainWithEmptyLayers) {
    UIManager::Show<MapPanel>();
    Run(0.5);
    Veltrix::UI::Screen* first = screen();
    // The view manager is not told about this; it has to notice on the next call that its canvas
    // is gone. Pointers taken from the old screen are invalid afterwards, hence the second
    // screen() call.
    player.world().Destroy(first->gameObject());
    Step();
    UIManager::Show<GarageUI, PopupPanelLayer>();
    Veltrix::UI::Screen* second = screen();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->Layers.size(), 8u);
    EXPECT_FALSE(second->Layers.get("PopupPanelLayer")->Get()->ContainsView("MapPanel"));
    EXPECT_TRUE(second->Layers.get("PopupPanelLayer")->Get()->ContainsView("GarageUI"));
    // MapPanel's 1 was never taken back, because it was destroyed and not hidden; GarageUI adds
    // another 1, which makes 2.
    EXPECT_EQ(Showing("PopupPanelLayer"), 2);  // the counts are kept
}

TEST_F(ViewManager, AWholeLayerHideFinishesAlsoWhenSomeViewsWereHidden) {
    UIManager::Show<MapPanel>();
    UIManager::Show<GarageUI, PopupPanelLayer>();
    UIManager::Show<StatisticsUI, PopupPanelLayer>();
    UIManager::Show<RepairUI, PopupPanelLayer>(std::any(0), nullptr);
    UIManager::Show<RewardUI, PopupPanelLayer>();
    Run(0.5);
    // Three of the five views are hidden one by one, so the layer hide below meets both showing
    // and hidden ones. Its callback must still come exactly once, and the layer must not be left
    // in its animating state.
    UIManager::Hide<StatisticsUI, PopupPanelLayer>();
    UIManager::Hide<RepairUI, PopupPanelLayer>();
    UIManager::Hide<RewardUI, PopupPanelLayer>();
    Run(0.5);
    int done = 0;
    UIManager::HideLayer<PopupPanelLayer>([&] { ++done; });
    Run(0.5);
    auto* layer = screen()->Layers.get("PopupPanelLayer")->Get();
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(layer->IsVisible());
    EXPECT_FALSE(layer->IsAnimating());
    EXPECT_FALSE(UIManager::GetView<MapPanel>()->IsVisible());
    EXPECT_FALSE(UIManager::GetView<GarageUI>()->IsVisible());
    // The next whole-layer calls are not ignored.
    UIManager::Show<MapPanel>();
    Run(0.5);
    UIManager::HideLayer<PopupPanelLayer>([&] { ++done; });
    Run(0.5);
    EXPECT_EQ(done, 2);
    EXPECT_FALSE(UIManager::GetView<MapPanel>()->IsVisible());
}

TEST_F(ViewManager, PerFrameHooksRunOncePerFrameWhileShown) {
    Veltrix::UIAttribute::DeclareView<Ticker>("Test/Ticker", "PopupPanelLayer");
    engine::Templates::AddFromText("Test/Ticker", "object \"Ticker\"\n  rect\n  component Test.Ticker\n");
    // The return value is not used; the loop is only brought into being here, before the frames
    // that are counted.
    Veltrix::GameLoop::Instance();
    screen()->Show("Ticker", nullptr);
    auto* t = screen()->GetView<Ticker>("Ticker");
    Step();
    Step();
    EXPECT_EQ(t->updates, 2);
    // The same view object is kept across hide and show, so its counter goes on: 2 after two
    // frames, still 2 after a hidden one, 3 after the next shown one.
    screen()->Hide("Ticker", nullptr);
    Step();
    EXPECT_EQ(t->updates, 2);
    screen()->Show("Ticker", nullptr);
    Step();
    EXPECT_EQ(t->updates, 3);
}

TEST_F(ViewManager, EveryDeclaredViewShowsAndHidesWithoutAnError) {
    // Opened before any setup, so the error check at the end also covers the registration and the
    // coin bar's show.
    engine::LogCapture log;
    // The map and the main screen's mini-map name the buildings.
    engine::RegisterComponent<MinimapCtrl>();
    auto table = std::make_unique<RowPakSpace::Table>();
    for (int id : {1001, 1002, 1003, 1004, 1007, 1010}) {
        RowPakSpace::BuildConfigData b;
        b.ID = id;
        table->BuildConfigData.push_back(b);
    }
    // The rows have to be complete before the indexes are built, and the table is moved away right
    // after. It replaces the fixture's empty one.
    table->BuildIndexes();
    Veltrix::ConfigManager::SetConfigForTests(std::move(table));
    size_t views = 0;
    // The coin bar first, as the load-done sequence shows it: the full-screen
    // panels swap it for their own coins.
    screen()->Show("CoinUI", std::any{}, nullptr);
    Run(1);
    for (const std::string& id : Veltrix::UIAttribute::DeclaredViewIds()) {
        if (id == "Broken" || id == "Ticker") continue;  // declared by other tests
        ++views;
        SCOPED_TRACE(id);
        std::any data;
        // These views get data of the type they are normally shown with; the others receive an
        // empty std::any.
        if (id == "BlackToastView") data = TouchableSignEnum::LaJi;
        if (id == "BlackToastViewQ" || id == "BlackToastViewQ2") data = std::string("提示");
        if (id == "TestView01") data = TestView01Data{"你好", {0, 1, 0, 1}};
        screen()->Show(id, data, nullptr);
        Run(2);
        Veltrix::UI::LayerBase* layer = nullptr;
        // Fills in the layer that holds the view. The view pointer is fetched before the hide and
        // read after it, which works because hiding only deactivates the object.
        ASSERT_TRUE(screen()->IsViewExist(id, layer));
        auto* v = layer->GetView<ViewBase>(id);
        screen()->Hide(id, nullptr);  // the self-hiding toasts are hidden already
        Run(2.5);
        EXPECT_FALSE(v->IsVisible());
        EXPECT_FALSE(v->IsAnimating());
        EXPECT_FALSE(v->gameObject()->activeSelf());
    }
    // An exact count, so declaring or removing a view means changing this number too.
    EXPECT_EQ(views, 35u);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
    // Repeats each error's text as a failure of its own, since the count above would not say which
    // view caused it.
    for (const auto& e : log.Entries())
        if (e.level == engine::LogLevel::Error) ADD_FAILURE() << e.message;
}

}  // namespace
