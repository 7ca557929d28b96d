/*
 * Exercises the reusable widgets: the long-press button, tabs, toasts, the page scroller, layout
 * helpers, translated labels, button sounds and the Extension helpers. Widgets are built by hand
 * or from template text on a canvas that lies over the game's screens, then driven by simulated
 * pointer input, broadcast events and frame steps. Where a sound or an error has no visible
 * result, the tests count log lines, so a LogCapture is opened just before the action it measures.
 * Many components only take effect in their first frame, which is why a Step often follows the
 * setup.
 */
#include "tests/ui/UiFixture.h"

#include <string>
#include <vector>

#include "core/DorvTool.h"
#include "core/Extension.h"
#include "core/SoundComponents.h"
#include "data/state/DataManager.h"
#include "engine/object/World.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollRect.h"
#include "engine/util/Log.h"
#include "tests/support/Trace.h"
#include "ui/Buttons.h"
#include "ui/MultiLanguage.h"
#include "ui/SampleViews.h"
#include "ui/ScrollWidgets.h"
#include "ui/Toasts.h"

namespace {

using engine::GameObject;
using engine::Vector2;
using testsupport::Joined;
using testsupport::Trace;
using Veltrix::UI::UIManager;
using uitest::GameUi;

// A canvas of its own over the screens, for widgets made in the tests.
class Widgets : public GameUi {
protected:
    // Clears the shared trace, then puts the canvas at sorting order 50. The raycaster is what
    // lets pointer input reach the widgets placed on it.
    Widgets() {
        Trace().clear();
        canvas = player.world().CreateObject("TestCanvas", nullptr, true);
        canvas->AddComponent<engine::ui::Canvas>()->sortingOrder = 50;
        canvas->AddComponent<engine::ui::GraphicRaycaster>();
    }
    GameObject* Make(const std::string& name, GameObject* parent = nullptr, Vector2 size = {200, 100}) {
        GameObject* o = player.world().CreateObject(name, parent ? parent : canvas, true);
        o->rectTransform()->SetSizeDelta(size);
        return o;
    }
    // The middle of the 1080 by 1920 screen, where an object from Make ends up unless it is moved.
    static Vector2 Centre() { return {540, 960}; }
    GameObject* canvas = nullptr;
};

TEST_F(Widgets, ALongPressRepeatsFasterTheLongerItIsHeldOnRealTime) {
    GameObject* o = Make("LevelUp");
    o->AddComponent<engine::ui::Image>();
    o->AddComponent<engine::ui::UiButtonAnimation>();
    auto* b = o->AddComponent<MyButton>();
    int repeats = 0, clicks = 0;
    b->SetOnLongPress([&] { ++repeats; });
    b->onClick.AddListener([&] { ++clicks; });
    player.clock().SetTimeScale(0);  // the game paused or sped up: the hold keeps real time
    input().PointerDown(Centre());
    std::vector<int> at;
    // Frames 256, 384 and 448 fall at 2 s, 3 s and 3.5 s. About 5 repeats come in the first two
    // seconds, 10 in the third and 7 in the last half second, a rate of 14 per second. The
    // tolerance of 1 allows for a repeat that falls on either side of a sample.
    for (int frame = 1; frame <= 448; ++frame) {  // 3.5 s of 1/128 s frames
        player.Step(1.0 / 128);
        if (frame == 256 || frame == 384 || frame == 448) at.push_back(repeats);
    }
    EXPECT_NEAR(at[0], 5, 1);
    EXPECT_NEAR(at[1] - at[0], 10, 1);
    EXPECT_NEAR(at[2] - at[1], 7, 1);
    EXPECT_EQ(o->GetComponent<engine::ui::UiButtonAnimation>()->longClicksPlayed(), repeats);
    input().PointerUp(Centre());
    player.Step(1.0 / 16);
    EXPECT_EQ(clicks, 1);  // the release still clicks
    // Releasing puts the shortened interval back to its starting value, so the next hold begins
    // slowly again.
    EXPECT_FLOAT_EQ(b->waitTime, 0.3f);
    // Not interactable: a hold fires nothing.
    b->SetInteractable(false);
    repeats = 0;
    input().PointerDown(Centre());
    for (int i = 0; i < 20; ++i) player.Step(1.0 / 16);
    EXPECT_EQ(repeats, 0);
}

TEST_F(Widgets, TabsOfBothFamiliesSelectByTheirIds) {
    std::vector<TabBtn*> tabs;
    for (int i = 1; i <= 3; ++i) {
        GameObject* o = Make("Tab" + std::to_string(i));
        // Gives centres at -250, 0 and 250. With a width of 200 the tabs do not overlap, so a tap
        // in the middle can only hit tab 2.
        o->rectTransform()->SetAnchoredPosition({(i - 2) * 250.0f, 0});
        o->AddComponent<engine::ui::Image>();
        auto* tab = o->AddComponent<TabBtn>();
        tab->btn = o->AddComponent<engine::ui::Button>();
        tab->on = Make("on", o);
        tab->off = Make("off", o);
        tab->btnID = i;
        tabs.push_back(tab);
    }
    player.Step(1.0 / 64);  // they start listening when they first run
    input().PointerDown(Centre());
    player.Step(1.0 / 64);
    input().PointerUp(Centre());
    player.Step(1.0 / 64);
    // All three tabs are checked, because the click on one must also switch the other two to their
    // off state.
    for (TabBtn* t : tabs) {
        EXPECT_EQ(t->sel, t->btnID == 2);
        EXPECT_EQ(t->on->activeSelf(), t->sel);
        EXPECT_EQ(t->off->activeSelf(), !t->sel);
    }

    // The merge family: 5 and above are selected by any id at least their own.
    struct Case {
        int btnID, event;
        bool selected;
    };
    const Case cases[] = {{6, 6, true}, {6, 7, true}, {6, 9, true}, {6, 5, false}, {3, 3, true}, {3, 4, false}, {3, 2, false}};
    for (const Case& c : cases) {
        // No frame runs between adding this tab and the broadcast, so unlike TabBtn it already
        // listens as soon as it is added.
        auto* tab = Make("Merge")->AddComponent<TabBtnMerge>();
        tab->btnID = c.btnID;
        Veltrix::EventManager::Instance().Broadcast<Veltrix::EventType::Btn_Swicth2>(c.event);
        EXPECT_EQ(tab->sel, c.selected) << c.btnID << " on " << c.event;
        // Removed at once rather than at the end of a frame, so that it no longer hears the next
        // case's broadcast.
        player.world().DestroyImmediate(tab->gameObject());
    }
}

TEST_F(Widgets, TabBtnPlaysTheSwitchSoundOncePerTab) {
    audioName = nullptr;  // every sound logs that it has no clip: countable
    for (int i = 1; i <= 3; ++i) {
        GameObject* o = Make("Tab" + std::to_string(i));
        auto* tab = o->AddComponent<TabBtn>();
        tab->btnID = i;
    }
    player.Step(1.0 / 64);
    engine::LogCapture log;
    Veltrix::EventManager::Instance().Broadcast<Veltrix::EventType::Btn_Swicth1>(1);
    // Only tab 1 is selected, yet each of the three tabs that hear the broadcast plays the sound,
    // hence 3.
    EXPECT_EQ(log.Count("没有找见这个音乐"), 3u);
}

TEST_F(Widgets, ASecondToastWithinTheFirstsSecondIsDropped) {
    DorvTool::ShowTipBar("第一条");
    Run(0.5);
    DorvTool::ShowTipBar("第二条");
    auto* toast = UIManager::GetView<BlackToastViewQ>();
    ASSERT_NE(toast, nullptr);
    EXPECT_EQ(toast->text->text(), "第一条");
    // 1.125 s after the first show. Had the second call restarted the toast's second, it would
    // remain up until 1.5 s.
    Run(0.625);
    EXPECT_FALSE(toast->IsVisible());
    EXPECT_FALSE(toast->gameObject()->activeSelf());
    EXPECT_EQ(toast->text->text(), "第一条");
    // The sign toast keeps the colour of its last show when shown without data.
    signColor = [](TouchableSignEnum s) {
        return s == TouchableSignEnum::WeiXiu ? engine::Color{1, 0, 0, 1} : engine::Color{0, 0, 1, 1};
    };
    UIManager::Show<BlackToastView>(std::any(TouchableSignEnum::WeiXiu), nullptr);
    Run(1.25);
    UIManager::Show<BlackToastView>(std::any{}, nullptr);
    auto* sign = UIManager::GetView<BlackToastView>();
    // The colour comes from the sign, but the background has its own alpha: 0.9 where the lookup
    // returned 1.
    EXPECT_EQ(sign->Bg->color(), engine::Color(1, 0, 0, 0.9f));
    Run(1.25);
}

TEST_F(Widgets, TheMarketTipHidesItselfAfterTwoSeconds) {
    auto* dm = Veltrix::Data::DataManager::Instance();
    UIManager::Show<BlackToastViewQ2>(std::any(std::string("tip")), nullptr);
    Run(0.5);
    auto* tip = UIManager::GetView<BlackToastViewQ2>();
    EXPECT_TRUE(tip->IsVisible());
    EXPECT_TRUE(dm->isMarketTipPanelShowing);
    // Brings the time since the show to 2.5 s, past the two-second limit. The flag in the data
    // manager has to fall together with the view.
    Run(2);
    EXPECT_FALSE(tip->IsVisible());
    EXPECT_FALSE(dm->isMarketTipPanelShowing);
    // Hidden by hand first: the delayed hide still comes and is dropped.
    engine::LogCapture log;
    UIManager::Show<BlackToastViewQ2>(std::any(std::string("tip")), nullptr);
    Run(0.5);
    UIManager::Hide<BlackToastViewQ2>();
    // Runs to 3 s after the second show, so the delayed hide falls due on a view that is already
    // hidden.
    Run(2.5);
    EXPECT_FALSE(tip->IsVisible());
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
}

TEST_F(Widgets, PagesSnapToTheNearestAfterADrag) {
    GameObject* view = Make("Pages", nullptr, {400, 300});
    view->AddComponent<engine::ui::Image>();
    GameObject* grid = Make("Grid", view, {2000, 300});
    // The strip hangs from the left edge of the view by its own left edge, so a scroll position of
    // 0 shows the first page.
    grid->rectTransform()->SetAnchorMin({0, 0.5f});
    grid->rectTransform()->SetAnchorMax({0, 0.5f});
    grid->rectTransform()->SetPivot({0, 0.5f});
    for (int i = 0; i < 5; ++i) Make("Page" + std::to_string(i), grid, {400, 300});
    // An inactive child must not count as a page; with it the array would have six entries.
    Make("Hidden", grid)->SetActive(false);
    auto* scroll = view->AddComponent<engine::ui::ScrollRect>();
    scroll->content = grid->rectTransform();
    scroll->vertical = false;
    auto* pager = view->AddComponent<ScrollRectCenterBase>();
    pager->UIGrid = grid->transform();
    player.Step(1.0 / 64);
    pager->InitPageArray();
    // Page i of n rests at i / (n - 1), so five pages lie 0.25 apart.
    EXPECT_EQ(pager->pageArray, (std::vector<float>{0, 0.25f, 0.5f, 0.75f, 1}));
    // 0.6 is 0.1 from page 2 and 0.15 from page 3, so page 2 wins. 0.625 lies exactly between
    // them, and the tie goes to the lower page.
    for (float released : {0.6f, 0.625f}) {
        scroll->SetHorizontalNormalizedPosition(released);
        engine::ui::PointerEventData e;
        pager->OnBeginDrag(e);
        pager->OnEndDrag(e);
        EXPECT_EQ(pager->GetCurrentPageIndex(), 2) << released;
        EXPECT_FLOAT_EQ(pager->targetPagePosition, 0.5f);
    }
    // The snap is gradual: OnEndDrag only sets the target, and the updates bring the content to
    // it.
    for (int i = 0; i < 200; ++i) {
        player.Step(1.0 / 64);
        pager->OnUpdate();
    }
    EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 0.5f, 1e-3f);
    // With true the content jumps to the page at once; no frame runs before the check.
    pager->SetCurrentPageIndex(4, true);
    EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 1, 1e-4f);
    // At either end a further step is ignored: the index neither wraps around nor leaves 0 to 4.
    pager->ToRight();
    EXPECT_EQ(pager->GetCurrentPageIndex(), 4);
    pager->SetCurrentPageIndex(0, false);
    pager->ToLeft();
    EXPECT_EQ(pager->GetCurrentPageIndex(), 0);
    EXPECT_EQ(pager->GetTotalPages(), 5);
}

TEST_F(Widgets, TheBottomStripFollowsItsParentsHeight) {
    GameObject* panel = Make("Panel", nullptr, {500, 80});
    GameObject* strip = Make("Strip", panel);
    auto* ratio = panel->AddComponent<SetContainerRatio>();
    ratio->rectDown = strip->rectTransform();
    player.Step(1.0 / 64);
    // A panel 80 high would leave the strip too small, so the floor of 100 applies, as it does for
    // SizeFor(110) below. A height of 400 is above it and gives 300.
    EXPECT_EQ(strip->rectTransform()->rect().height, 100);  // raised to the minimum
    panel->rectTransform()->SetSizeDelta({500, 400});
    player.Step(1.0 / 64);
    EXPECT_EQ(strip->rectTransform()->rect().height, 300);
    // The strip was made 200 wide, so its width is taken from the panel too.
    EXPECT_EQ(strip->rectTransform()->rect().width, 500);
    EXPECT_FLOAT_EQ(ratio->SizeFor(110), 100);
    auto* bargain = panel->AddComponent<MyTestVerticalLayoutForBargain>();
    bargain->rect = strip->rectTransform();
    player.Step(1.0 / 64);
    EXPECT_EQ(bargain->height, 753);
    bargain->SetLittle();
    player.Step(1.0 / 64);
    EXPECT_EQ(strip->rectTransform()->sizeDelta(), Vector2(660, 679));
}

TEST_F(Widgets, TranslatedTextsReplaceTheirIds) {
    texts[260002] = "车库";
    texts[260010] = "{0} 辆";
    texts[260011] = "第一行\\n第二行\\u3000完";
    auto* t = Make("Label")->AddComponent<engine::ui::Text>();
    // The label's own text serves as the id, so it has to be set before the component reads it in
    // its first frame.
    t->SetText("260002");
    t->gameObject()->AddComponent<TextMulLanguage>();
    player.Step(1.0 / 64);
    EXPECT_EQ(t->text(), "车库");

    engine::GameObject* tpl = engine::Templates::AddFromText("Test/Lan", R"(object "Lan"
  rect
  component UI.RichText
  component MultiLanTextMesh
    LanId = 260010
    LanExtra = "5"
    是否是UI = true
)");
    auto* copy = player.world().Instantiate(tpl, canvas);
    // LanExtra fills the {0} of the table text. The result is there right after Instantiate,
    // without a frame.
    EXPECT_EQ(copy->GetComponent<engine::ui::RichText>()->text(), "5 辆");

    engine::GameObject* tpl2 = engine::Templates::AddFromText("Test/Lan2", R"(object "Lan2"
  rect
  component UI.RichText
    text = "260011"
  component MultiLanTextMesh
    是否换行 = true
    是否带空格 = true
    是否是UI = true
    是否使用控件中字符 = true
)");
    auto* copy2 = player.world().Instantiate(tpl2, canvas);
    // The two flags turn the written-out escapes into a real line break and a wide space in the
    // shown text, while multiStr keeps the table's raw form.
    EXPECT_EQ(copy2->GetComponent<engine::ui::RichText>()->text(), "第一行\n第二行\u3000完");
    EXPECT_EQ(copy2->GetComponent<MultiLanTextMesh>()->multiStr, "第一行\\n第二行\\u3000完");

    // An id that is no number is logged with the object's names and passes on.
    auto* bad = Make("Bad")->AddComponent<engine::ui::Text>();
    bad->SetText("abc");
    bad->gameObject()->AddComponent<TextMulLanguage>();
    engine::LogCapture log;
    player.Step(1.0 / 64);
    std::vector<std::string> errors;
    for (const auto& e : log.Entries())
        if (e.level == engine::LogLevel::Error) errors.push_back(e.message);
    // Only the first two errors are fixed: the object's name, then its parent's. More may follow
    // them.
    ASSERT_GE(errors.size(), 2u);
    EXPECT_EQ(errors[0], "Bad");
    EXPECT_EQ(errors[1], "TestCanvas");
    EXPECT_EQ(bad->text(), "abc");
}

// Makes two static UIManager calls reachable from content: a template's onClick names a component
// and a method, and Describe lists the methods under those names.
class ViewDriver : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "Test.ViewDriver";
    static void Describe(engine::Schema& s) {
        s.Method("ShowTest", &ViewDriver::ShowTest).Method("HideTest", &ViewDriver::HideTest);
    }
    void ShowTest() { UIManager::Show<TestView01>(std::any(TestView01Data{"你好", {0, 1, 0, 1}}), nullptr); }
    void HideTest() { UIManager::Hide<TestView01>(); }
};

TEST_F(Widgets, AClickOnAButtonBoundInContentShowsAndHidesTheSampleView) {
    // The template names Test.ViewDriver, so the type has to be known before the text is
    // instantiated.
    engine::RegisterComponent<ViewDriver>();
    engine::GameObject* tpl = engine::Templates::AddFromText("Test/Driver", R"(object "Driver"
  rect size=(1080, 1920)
  component Test.ViewDriver id=driver
  object "Open"
    rect size=(200, 100) position=(-300, -800)
    component UI.Image
    component UI.Button
      onClick = [{"target": &driver, "method": "ShowTest"}]
  object "Close"
    rect size=(200, 100) position=(300, -800)
    component UI.Image
    component UI.Button
      onClick = [{"target": &driver, "method": "HideTest"}]
)");
    player.world().Instantiate(tpl, canvas);
    // Press and release each get a frame of their own, so the button sees a down and then an up,
    // which makes a click.
    auto tap = [&](Vector2 p) {
        input().PointerDown(p);
        player.Step(1.0 / 64);
        input().PointerUp(p);
        player.Step(1.0 / 64);
    };
    // Button positions count from the centre: (540 - 300, 960 - 800) is (240, 160) for Open, and
    // Close lies at (840, 160).
    tap({240, 160});
    auto* v = UIManager::GetView<TestView01>();
    ASSERT_NE(v, nullptr);
    Run(1.5);
    EXPECT_TRUE(v->IsVisible());
    EXPECT_EQ(v->text->text(), "你好");
    tap({840, 160});
    Run(1.5);
    EXPECT_FALSE(v->IsVisible());
    EXPECT_FALSE(v->gameObject()->activeSelf());
    // Its own close button (bound by code at the first show) hides it too.
    tap({240, 160});
    Run(1.5);
    v->closeBtn->Press();
    Run(1.5);
    EXPECT_FALSE(v->IsVisible());
}

TEST_F(Widgets, PlaySoundFollowsItsButtonOrItsToggle) {
    audioName = nullptr;  // a play without a clip logs: countable
    GameObject* b = Make("Btn");
    b->AddComponent<engine::ui::Image>();
    b->AddComponent<engine::ui::Button>();
    b->AddComponent<PlaySound>()->curSound = PlaySound::UISoundType::Click;
    GameObject* t = Make("Tgl");
    t->rectTransform()->SetAnchoredPosition({0, 300});
    t->AddComponent<engine::ui::Image>();
    auto* toggle = t->AddComponent<engine::ui::Toggle>();
    // Starts the toggle off without raising its change event, so the first SetIsOn(true) is a real
    // change.
    toggle->SetIsOnWithoutNotify(false);
    t->AddComponent<PlaySound>()->curSound = PlaySound::UISoundType::Click;
    player.Step(1.0 / 64);
    engine::LogCapture log;
    b->GetComponent<engine::ui::Button>()->Press();
    EXPECT_EQ(log.Count(engine::LogLevel::Info, "True"), 1u);
    toggle->SetIsOn(true);
    toggle->SetIsOn(false);
    // The count includes the button's play, so switching on and off again adds one sound, not two.
    EXPECT_EQ(log.Count(engine::LogLevel::Info, "True"), 2u);
}

TEST_F(Widgets, ExtensionFormsActOnWidgets) {
    GameObject* root = Make("Root", nullptr, {600, 400});
    GameObject* child = Make("Child", root);
    auto* btn = child->AddComponent<engine::ui::Button>();
    auto* img = child->AddComponent<engine::ui::Image>();
    Make("Deep", child)->AddComponent<engine::ui::RichText>()->SetText("260002");
    EXPECT_EQ(Extension::FindObject(root, "Deep"), child->GetChild(0));
    // The search includes the object it starts from, not just its descendants.
    EXPECT_EQ(Extension::FindObject(root, "Root"), root);
    EXPECT_EQ(Extension::FindBtn(root->transform(), "Child"), btn);
    EXPECT_EQ(Extension::FindImg(root->transform(), "Child"), img);
    EXPECT_EQ(Extension::FindImg(root->transform(), "Nope"), nullptr);
    texts[260002] = "车库";
    // The rich text holds "260002", which is read as an id and looked up in the table.
    EXPECT_EQ(Extension::GetLanguage(Extension::FindRichText(root->transform(), "Child/Deep")), "车库");
    EXPECT_EQ(Extension::GetOrAddComponent<engine::ui::Image>(child), img);
    EXPECT_NE(Extension::GetOrAddComponent<engine::ui::CanvasGroup>(child), nullptr);

    Extension::SetImageColor(img, true);
    EXPECT_EQ(img->color(), Extension::ToColor("00C763"));
    Extension::SetImageColor(img, "#8C8C8C80");
    // The last two hex digits are the alpha: 0x80 is 128, and 128 / 255 is about 0.502.
    EXPECT_NEAR(img->color().a, 128 / 255.0f, 1e-6f);
    Extension::SetWatchBtnStatus(btn, false);
    EXPECT_FALSE(btn->interactable());

    auto* rect = Make("Rect")->rectTransform();
    // A scale other than 1, so the check after the rect helpers can show that it was reset.
    rect->SetLocalScale({2, 2, 2});
    Extension::SetFullRectOf(rect, root->transform());
    EXPECT_EQ(rect->rect().size(), Vector2(600, 400));
    Extension::SetTopRectOf(rect, 30);
    EXPECT_EQ(rect->anchorMin(), Vector2(0.5f, 1));
    // The 30 ends up as the horizontal offset from the top centre; the vertical one is 0.
    EXPECT_EQ(rect->anchoredPosition(), Vector2(30, 0));
    Extension::SetLeftRectOf(rect);
    EXPECT_EQ(rect->anchorMax(), Vector2(0, 1));
    EXPECT_EQ(rect->localScale(), engine::Vector3(1, 1, 1));

    auto* group = child->GetComponent<engine::ui::CanvasGroup>();
    Extension::SetStatus(group, false);
    EXPECT_EQ(group->alpha, 0);
    Extension::SetStatusAnim(group, true);
    // After 0.1 s the fade is under way, and by 0.225 s it must be complete.
    player.Step(0.1);
    EXPECT_GT(group->alpha, 0);
    EXPECT_LT(group->alpha, 1);
    player.Step(0.125);
    EXPECT_EQ(group->alpha, 1);

    int clicks = 0;
    Extension::AddListeners(btn, [&] { ++clicks; });
    // SetWatchBtnStatus switched the button off above, so it is enabled again before the presses.
    btn->SetInteractable(true);
    btn->Press();
    Extension::RemoveAllListeners(btn);
    btn->Press();
    EXPECT_EQ(clicks, 1);
    // The children are gone at once, without a frame, which leaves btn, img and group dangling;
    // nothing may use them after this.
    Extension::DestroyChild(root->transform(), true);
    EXPECT_EQ(root->childCount(), 0u);
    // The whole string has to be a number: the leading 12 is not accepted on its own, as std::stoi
    // would do.
    EXPECT_THROW(Extension::ParseTextId("12a"), std::invalid_argument);
}

}  // namespace
