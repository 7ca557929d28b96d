/*
 * Drives the UI event system with simulated pointer input and checks which handlers run and in
 * what order. A test builds widgets under the fixture's canvas, then moves, presses or releases
 * the pointer; each of those helpers also steps one frame, in which the input is turned into
 * events. Handlers and listeners append words to one shared trace, and Joined() is compared with
 * the expected words in order. The trace keeps growing until it is cleared, so an expected string
 * covers everything since the last clear.
 */
#include "tests/engine/ui/UiFixture.h"

#include <string>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/scene/Templates.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "tests/support/Trace.h"

namespace {

using engine::GameObject;
using engine::Vector2;
using engine::ui::Button;
using engine::ui::Image;
using engine::ui::PointerEventData;
using testsupport::Joined;
using testsupport::Trace;
using uitest::UiFixture;

// Records every pointer event it gets, prefixed with its tag.
class Recorder : public engine::Component,
                 public engine::ui::IPointerDownHandler,
                 public engine::ui::IPointerUpHandler,
                 public engine::ui::IPointerClickHandler,
                 public engine::ui::IPointerEnterHandler,
                 public engine::ui::IPointerExitHandler {
public:
    static constexpr std::string_view kTypeName = "Test.Recorder";
    std::string tag = "r";
    void OnPointerDown(PointerEventData&) override { Trace().push_back(tag + ":down"); }
    void OnPointerUp(PointerEventData&) override { Trace().push_back(tag + ":up"); }
    void OnPointerClick(PointerEventData&) override { Trace().push_back(tag + ":click"); }
    void OnPointerEnter(PointerEventData&) override { Trace().push_back(tag + ":enter"); }
    void OnPointerExit(PointerEventData&) override { Trace().push_back(tag + ":exit"); }
};

// Handles no press, release or click, so an object with this alone adds only the phases of a drag
// to the trace.
class DragRecorder : public engine::Component,
                     public engine::ui::IBeginDragHandler,
                     public engine::ui::IDragHandler,
                     public engine::ui::IEndDragHandler {
public:
    static constexpr std::string_view kTypeName = "Test.DragRecorder";
    void OnBeginDrag(PointerEventData&) override { Trace().push_back("begin"); }
    void OnDrag(PointerEventData&) override { Trace().push_back("drag"); }
    void OnEndDrag(PointerEventData&) override { Trace().push_back("end"); }
};

class Events : public UiFixture {
protected:
    // The trace is reached through a free function and does not belong to the fixture, so words
    // from an earlier test would otherwise show up in this one.
    Events() { Trace().clear(); }
    // A button with an image, centred on the screen, 200 x 100.
    Button* MakeButton(const std::string& name, Vector2 pos = {}) {
        auto* img = MakeWith<Image>(name, nullptr, pos, {200, 100});
        auto* b = img->gameObject()->AddComponent<Button>();
        // The name is captured by value because the listener runs long after this call's reference
        // parameter is gone.
        b->onClick.AddListener([name] { Trace().push_back(name + ":clicked"); });
        return b;
    }
};

TEST_F(Events, AClickIsAReleaseInsideWhatWasPressed) {
    MakeButton("Ok");
    Tap(At(0, 0));
    EXPECT_EQ(Joined(), "Ok:clicked");
    Trace().clear();
    // Released outside: no click; pressed outside and released inside: none either.
    Press(At(0, 0));
    // The button spans x from -100 to 100 about the centre, so 300 is well clear of it.
    Release(At(300, 0));
    Press(At(300, 0));
    Release(At(0, 0));
    EXPECT_EQ(Joined(), "");
    // A press and a release within one frame still click.
    input().PointerDown(At(10, 10));
    // Both calls come before the one Step, so the frame sees press and release together. The trace
    // is still empty here, as neither attempt above clicked.
    input().PointerUp(At(10, 10));
    Step();
    EXPECT_EQ(Joined(), "Ok:clicked");
}

TEST_F(Events, EveryHandlerOnTheHitObjectRunsInComponentOrder) {
    Button* b = MakeButton("Ok");
    auto* first = b->gameObject()->AddComponent<Recorder>();
    first->tag = "a";
    auto* second = b->gameObject()->AddComponent<Recorder>();
    second->tag = "b";
    Press(At(0, 0));
    // Both handlers get the enter before either gets the down: one event goes to the whole object
    // before the next begins.
    EXPECT_EQ(Joined(), "a:enter b:enter a:down b:down");
    Trace().clear();
    Release(At(0, 0));
    // The Button was added before the recorders, so its onClick runs ahead of a:click and b:click.
    // The ups go out before the clicks.
    EXPECT_EQ(Joined(), "a:up b:up Ok:clicked a:click b:click");
    Trace().clear();
    MoveTo(At(400, 400));
    EXPECT_EQ(Joined(), "a:exit b:exit");
    // A disabled handler gets nothing.
    Trace().clear();
    second->SetEnabled(false);
    Tap(At(0, 0));
    // The enter comes again because the pointer had moved off to (400, 400) before this tap.
    EXPECT_EQ(Joined(), "a:enter a:down a:up Ok:clicked a:click");
}

TEST_F(Events, EventsBubbleToTheNearestAncestorThatHandlesThem) {
    Button* b = MakeButton("Ok");
    auto* label = MakeWith<Image>("Label", b->gameObject(), {}, {50, 50});
    // The label is a child of the button and lies on its centre, so the tap hits the label first.
    // Its recorder handles the click, and the button above it in the hierarchy does not click as
    // well.
    label->gameObject()->AddComponent<Recorder>()->tag = "label";
    // The label takes enter/down/up/click itself; a plain icon passes them up.
    Tap(At(0, 0));
    EXPECT_EQ(Joined(), "label:enter label:down label:up label:click");
    Trace().clear();
    // A disabled handler does not count as handling, so the search goes on to the parent and finds
    // the Button.
    label->gameObject()->GetComponent<Recorder>()->SetEnabled(false);
    Tap(At(0, 0));
    EXPECT_EQ(Joined(), "Ok:clicked");
}

TEST_F(Events, WhatTakesNoRaycastsLetsThePointerThrough) {
    MakeButton("Under");
    // Made after the button on the same canvas, so it is drawn over it. It has no click handler,
    // and its parent is the canvas rather than the button, so a tap it takes reaches nobody.
    auto* cover = MakeWith<Image>("Cover", nullptr, {}, {400, 400});
    Tap(At(0, 0));
    EXPECT_EQ(Joined(), "");  // the cover is on top and takes the tap
    EXPECT_TRUE(ui().events().IsPointerOverGameObject());
    cover->raycastTarget = false;
    Tap(At(0, 0));
    EXPECT_EQ(Joined(), "Under:clicked");
    Trace().clear();
    cover->raycastTarget = true;
    // Second way to let the pointer through: the image is a raycast target again, but the group on
    // its object stops it from blocking.
    cover->gameObject()->AddComponent<engine::ui::CanvasGroup>()->blocksRaycasts = false;
    Tap(At(0, 0));
    EXPECT_EQ(Joined(), "Under:clicked");
    Trace().clear();
    // The cover reaches only 200 from the centre each way, so this point lies over no widget at
    // all.
    Tap(At(500, 900));
    EXPECT_FALSE(ui().events().IsPointerOverGameObject());
}

TEST_F(Events, ButtonsThatCannotBeUsedDoNotClick) {
    Button* b = MakeButton("Ok");
    b->SetInteractable(false);
    Tap(At(0, 0));
    b->SetInteractable(true);
    // The button's own flag is back on, so the group alone must keep it from clicking. The state
    // checked below is therefore the effective one, not just the button's own setting.
    b->gameObject()->AddComponent<engine::ui::CanvasGroup>()->interactable = false;
    Tap(At(0, 0));
    EXPECT_EQ(Joined(), "");
    EXPECT_EQ(b->currentState(), engine::ui::Selectable::State::Disabled);
}

TEST_F(Events, HitsOutsideAMaskAreClippedAway) {
    GameObject* view = Under("Viewport", {0, 0}, {200, 200});
    view->AddComponent<engine::ui::RectMask2D>();
    // The row spans y from 30 to 130 and the viewport from -100 to 100. At 120 the row is hit but
    // masked; at 50 both contain the point.
    auto* row = MakeWith<Image>("Row", view, {0, 80}, {200, 100});
    row->gameObject()->AddComponent<Button>()->onClick.AddListener([] { Trace().push_back("row"); });
    Tap(At(0, 120));  // on the row, outside the viewport
    EXPECT_EQ(Joined(), "");
    Tap(At(0, 50));   // on the row, inside the viewport
    EXPECT_EQ(Joined(), "row");
}

TEST_F(Events, RaycastAllListsTopmostFirstAcrossCanvases) {
    auto* low = MakeWith<Image>("Low", nullptr, {}, {300, 300});
    auto* high = MakeWith<Image>("High", nullptr, {}, {100, 100});
    // Make passes a null parent on as it is, unlike MakeWith, so this is a root object with its
    // own canvas and not a child of the fixture's.
    GameObject* overlay = Make("Overlay", nullptr);
    auto* c2 = overlay->AddComponent<engine::ui::Canvas>();
    overlay->AddComponent<engine::ui::GraphicRaycaster>();
    // The higher order puts this canvas's hits before those of the fixture's canvas. Within one
    // canvas the later sibling comes first, hence High before Low.
    c2->sortingOrder = 5;
    MakeWith<Image>("Top", overlay, {}, {50, 50});
    auto hits = ui().events().RaycastAll(At(0, 0));
    std::vector<std::string> names;
    for (auto& h : hits) names.push_back(h.gameObject->name());
    EXPECT_EQ(names, (std::vector<std::string>{"Top", "High", "Low"}));
    EXPECT_TRUE(hits[0].isUi);
    (void)low;
    (void)high;
}

TEST_F(Events, SceneCollidersJoinAfterTheUiAndTakeClicksWhereNoUiIs) {
    GameObject* camObj = world().CreateObject("Main Camera", nullptr, false);
    camObj->transform()->SetPosition({0, 0, -10});
    auto* cam = camObj->AddComponent<engine::Camera>();
    cam->orthographic = true;
    // With this on the camera, colliders in the scene are found by the same RaycastAll that finds
    // widgets.
    camObj->AddComponent<engine::PhysicsRaycaster>();
    GameObject* box = world().CreateObject("Crate", nullptr, false);
    box->AddComponent<engine::BoxCollider>();
    box->AddComponent<Recorder>()->tag = "crate";
    MakeWith<Image>("Panel", nullptr, {0, 0}, {50, 50});
    auto hits = ui().events().RaycastAll(At(0, 0));
    // Asserted, not expected, since the lines below index both hits.
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].gameObject->name(), "Panel");
    EXPECT_EQ(hits[1].gameObject.Get(), box);
    EXPECT_FALSE(hits[1].isUi);
    Tap(At(0, 0));  // the panel covers the crate
    EXPECT_EQ(Joined(), "");
    // With the canvas inactive the panel is no longer hit, and the same tap reaches the crate.
    canvasObject->SetActive(false);
    Tap(At(0, 0));
    EXPECT_EQ(Joined(), "crate:enter crate:down crate:up crate:click");
    // The pointer is over the crate, but a collider hit does not count as being over the UI.
    EXPECT_FALSE(ui().events().IsPointerOverGameObject());
}

// A label or a translucent strip takes no raycasts, yet the room under a
// screen is not tapped through it; an unseen graphic, an empty place and an
// overlay canvas below the screens (bubbles over the scene) let the tap through.
TEST_F(Events, AScreenTakesThePointerWhereverItDrawsSomethingSeen) {
    GameObject* camObj = world().CreateObject("Main Camera", nullptr, false);
    camObj->transform()->SetPosition({0, 0, -10});
    auto* cam = camObj->AddComponent<engine::Camera>();
    cam->orthographic = true;
    camObj->AddComponent<engine::PhysicsRaycaster>();
    GameObject* room = world().CreateObject("Room", nullptr, false);
    // Made large so that the room lies behind points far from the centre too, and a tap that the
    // UI lets through lands on it.
    room->AddComponent<engine::BoxCollider>()->size = {100, 100, 1};
    room->AddComponent<Recorder>()->tag = "room";

    auto* label = MakeWith<engine::ui::Text>("Label", nullptr, {0, 0}, {300, 80});
    label->SetText("Coins");
    auto* strip = MakeWith<Image>("Strip", nullptr, {0, 400}, {1080, 120});
    // Still visible at alpha 0.45, so the strip holds the tap back although it is no raycast
    // target. The image below differs only in having alpha 0, and lets it through.
    strip->SetColor({0, 0, 0, 0.45f});
    strip->raycastTarget = false;
    auto* unseen = MakeWith<Image>("Unseen", nullptr, {0, -400}, {1080, 120});
    unseen->SetColor({1, 1, 1, 0});
    unseen->raycastTarget = false;
    GameObject* overlay = Make("Bubbles", nullptr);
    // The negative order puts this canvas below the fixture's, so the visible bubble on it does
    // not stop a tap.
    overlay->AddComponent<engine::ui::Canvas>()->sortingOrder = -10;
    overlay->AddComponent<engine::ui::GraphicRaycaster>();
    MakeWith<Image>("Bubble", overlay, {300, -700}, {100, 100})->raycastTarget = false;

    // One flag gives both expectations: when overUi is true the pointer counts as over the UI and
    // the room gets no click, and when false the reverse.
    struct Case {
        const char* where;
        Vector2 at;
        bool overUi;
    };
    const Case cases[] = {
        {"the label", At(0, 0), true},           {"the strip", At(-400, 400), true},
        {"the unseen image", At(0, -400), false}, {"between the screens", At(300, 200), false},
        {"a bubble below the screens", At(300, -700), false},
    };
    for (const Case& c : cases) {
        Trace().clear();
        Tap(c.at);
        EXPECT_EQ(ui().events().IsPointerOverGameObject(), c.overUi) << c.where;
        // Searches for the click alone, because the trace may also hold the room's enter, down, up
        // or exit.
        EXPECT_EQ(Joined().find("room:click") != std::string::npos, !c.overUi) << c.where << ": " << Joined();
        // Parks the pointer near a corner, away from the widgets, so each later case starts from
        // the same place. Words this adds are cleared at the top of the loop.
        MoveTo(At(-530, -950));
    }
}

TEST_F(Events, ExecuteClickRunsTheClickHandlersOfThatObject) {
    Button* b = MakeButton("Ok");
    b->gameObject()->AddComponent<Recorder>()->tag = "r";
    // Needs no pointer and no frame: the handlers have run when the call returns. The result tells
    // whether the object had one, so the bare canvas object gives false even though its child is
    // clickable.
    EXPECT_TRUE(ui().events().ExecuteClick(b->gameObject()));
    EXPECT_EQ(Joined(), "Ok:clicked r:click");
    EXPECT_FALSE(ui().events().ExecuteClick(canvasObject));
}

TEST_F(Events, DragsBeginPastTheThresholdAndTakeTheClickAway) {
    Button* b = MakeButton("Ok");
    auto* list = Under("List", {}, {600, 600});
    list->AddComponent<Image>();
    list->AddComponent<DragRecorder>();
    // The list was made after the button and would cover it; as its child the button is hit first.
    // The press then belongs to the button, while the drag goes up to the list's recorder.
    b->gameObject()->SetParent(list, false);
    ui().events().pixelDragThreshold = 10;
    Press(At(0, 0));
    MoveTo(At(0, 5));  // within the threshold
    EXPECT_EQ(Joined(), "");
    // 15 from the press point is past the threshold of 10, so this one move gives both the begin
    // and the first drag.
    MoveTo(At(0, 15));
    MoveTo(At(0, 30));
    // Still inside the button, whose half height is 50, so without the drag this release would
    // click.
    Release(At(0, 30));
    EXPECT_EQ(Joined(), "begin drag drag end");  // no click: the drag took it
}

class Logic : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "Test.Logic";
    // Registers the method under the name that the template's onClick entry uses to find it.
    static void Describe(engine::Schema& s) { s.Method("Back", &Logic::Back); }
    void Back() { Trace().push_back("bound"); }
};

TEST_F(Events, ListenersAddedByCodeAreKeptApartFromBoundOnes) {
    // The template text names Test.Logic, so the type is registered before the text is read.
    engine::RegisterComponent<Logic>();
    GameObject* tpl = engine::Templates::AddFromText("UI/TestButton", R"(object "Btn"
  rect size=(200, 100)
  component Test.Logic id=logic
  component UI.Image
  component UI.Button
    onClick = [{"target": &logic, "method": "Back"}]
)");
    ASSERT_NE(tpl, nullptr);
    GameObject* copy = world().Instantiate(tpl, canvasObject);
    auto* b = copy->GetComponent<Button>();
    ASSERT_EQ(b->onClick.GetPersistentEventCount(), 1u);
    b->onClick.AddListener([] { Trace().push_back("code"); });
    b->Press();
    EXPECT_EQ(Joined(), "bound code");
    Trace().clear();
    // Drops only what AddListener added; the binding from the template stays and runs on the next
    // tap.
    b->onClick.RemoveAllListeners();
    Tap(At(0, 0));
    EXPECT_EQ(Joined(), "bound");
    // A copy keeps what content bound and nothing code added.
    b->onClick.AddListener([] { Trace().push_back("code"); });
    GameObject* second = world().Instantiate(copy, canvasObject);
    EXPECT_EQ(second->GetComponent<Button>()->onClick.ListenerCount(), 0u);
    EXPECT_EQ(second->GetComponent<Button>()->onClick.GetPersistentEventCount(), 1u);
    // A listener whose owner died is skipped.
    Trace().clear();
    auto* owner = world().CreateObject("Owner", nullptr, false)->AddComponent<Recorder>();
    // Removes the "code" listener, so that only the owned one could add a word besides "bound".
    b->onClick.RemoveAllListeners();
    b->onClick.AddListener(engine::Delegate<>::Owned(owner, 1, [] { Trace().push_back("owned"); }));
    world().DestroyImmediate(owner->gameObject());
    b->Press();
    EXPECT_EQ(Joined(), "bound");
}

}  // namespace

// Overlays that follow the scene move their widgets every frame; a pointer at
// rest over nothing is not raycast, so their hit caches are not rebuilt.
TEST_F(Events, APointerAtRestOverNothingIsNotRaycastButOneOverAWidgetIs) {
    auto* moving = MakeWith<Image>("Moving", nullptr, {0, 400}, {100, 100});
    moving->gameObject()->AddComponent<Recorder>()->tag = "m";
    MoveTo(At(0, 0));
    // Taken after the move's own frame, since a moving pointer is raycast and may rebuild the
    // cache.
    const uint64_t builds = canvas->cacheBuilds();
    for (int i = 0; i < 10; ++i) {
        // The image stays at y 350 to 450 throughout, so it never reaches the pointer at the
        // centre.
        moving->rectTransform()->SetAnchoredPosition({static_cast<float>(i) * 10, 400});
        Step();
    }
    EXPECT_EQ(canvas->cacheBuilds(), builds);
    EXPECT_GE(ui().events().skippedRaycasts(), 10u);

    // What slides under the resting pointer is entered once the pointer moves;
    // while over it, it is raycast every frame, so leaving it sends the exit.
    moving->rectTransform()->SetAnchoredPosition({0, 0});
    Step();
    EXPECT_EQ(Joined(), "");
    // One unit is enough: any change of position brings the raycast back.
    MoveTo(At(1, 0));
    EXPECT_EQ(Joined(), "m:enter");
    moving->rectTransform()->SetAnchoredPosition({0, 400});
    Step();
    EXPECT_EQ(Joined(), "m:enter m:exit");
    // A press where nothing moved is raycast too.
    moving->rectTransform()->SetAnchoredPosition({0, 0});
    Step();
    // Same position as the last move, so it is the press, not movement, that causes this raycast.
    Press(At(1, 0));
    EXPECT_EQ(Joined(), "m:enter m:exit m:enter m:down");
}
