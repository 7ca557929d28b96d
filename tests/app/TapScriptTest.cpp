// Tap scripts: reading them, the finger's checks, and steps played through the
// run's input on a small screen and scene of their own.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "app/TapScript.h"
#include "engine/gestures/Gestures.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiFixture.h"
#include "tests/support/FixtureSaves.h"
#include "tests/support/Process.h"

namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using secondgear::Finger;
using secondgear::ParseTapScript;
using secondgear::ScriptError;
using secondgear::ScriptPlayer;
using secondgear::ScriptStep;
using secondgear::TapScript;

// Tests tap scripts at three levels: the parser alone, a player driving a small screen and scene
// built by the Taps fixture, and the game's own program run headless on a script file. At the
// first, the text becomes steps or a ScriptError, which Refusal turns into its message, or "" when
// the script is accepted. At the second, a Finger aims at objects and a ScriptPlayer is called
// once after each world step with the run's time and whether loading is done. At the third,
// ScriptRun compares exit codes, output and the saved record.
std::string Refusal(const std::string& text) {
    try {
        ParseTapScript(text, "t.script", [](const std::filesystem::path& f) {
            return f == "saves/Kest-Ron" ? std::string("it is the save") : std::string();
        });
        return "";
    } catch (const ScriptError& e) {
        return e.what();
    }
}

// Describe must give back a line that reads as the same step: quotes return only where a field
// needs them, as for a space, an escaped quote or an empty text, and ".5" comes out as "0.5". The
// input also mixes a tab, a carriage return, leading blanks and a last line without a newline,
// none of which may end up in a field.
TEST(TapScriptTest, GoodLinesReadAsTheirSteps) {
    const TapScript s = ParseTapScript(
        "# a comment\n"
        "  # a comment with a \"stray quote\n"
        "\n"
        "at 0 tap btnMarket\r\n"
        "  at 1.5\ttap-scene Room_100201/交互区域\n"
        "at 2 hold \"mainPanel(Clone)/Fill Area\" 0.25\n"
        "at 2.25 drag 0.9 0.5 0.1 .5 1\n"
        "at 3.25 key \"left shift\"\n"
        "at 4 expect txtLV \"say \\\"hi\\\" \\\\ 1\"\n"
        "at 4 expect txtDes \"\"\n"
        "at 5 screenshot shots/a.png\n"
        "at 5 tap /UIScreenCanvas(Clone)/Root",
        "t.script");
    ASSERT_EQ(s.steps.size(), 9u);
    std::vector<std::string> described;
    for (const ScriptStep& step : s.steps) described.push_back(step.Describe());
    EXPECT_EQ(described, (std::vector<std::string>{"tap btnMarket", "tap-scene Room_100201/交互区域",
                                                    "hold \"mainPanel(Clone)/Fill Area\" 0.25",
                                                    "drag 0.9 0.5 0.1 0.5 1", "key \"left shift\"",
                                                    "expect txtLV \"say \\\"hi\\\" \\\\ 1\"", "expect txtDes \"\"",
                                                    "screenshot shots/a.png", "tap /UIScreenCanvas(Clone)/Root"}));
    EXPECT_EQ(s.steps[0].line, 4);
    EXPECT_EQ(s.steps[1].at, 1.5);
    EXPECT_EQ(s.steps[2].path, "mainPanel(Clone)/Fill Area");
    EXPECT_EQ(s.steps[3].to, (Vector2{0.1f, 0.5f}));
    EXPECT_EQ(s.steps[4].key, engine::Key::LeftShift);
    EXPECT_EQ(s.steps[5].text, "say \"hi\" \\ 1");
    EXPECT_EQ(s.Screenshots(), 1u);
}

// Each text must be refused with a message that starts with the script's name and line and
// contains the given words. The last cases concern time: a hold or drag keeps the finger down for
// its whole length, so one of 2 s begun at 1 blocks any step before 3, even a key.
TEST(TapScriptTest, ABadLineIsRefusedNamingItsLine) {
    struct Case {
        const char* text;
        const char* says;
    };
    for (const Case& c : std::vector<Case>{
             {"tap btnMarket", "line 1: a step starts with \"at SECONDS\""},
             {"at 1", "line 1: \"at SECONDS\" needs a step"},
             {"# fine\nat -1 tap a", "line 2: the time needs a decimal"},
             {"at 1e3 tap a", "the time needs a decimal"},
             {"at inf tap a", "the time needs a decimal"},
             {"at 1.2.3 tap a", "the time needs a decimal"},
             {"at 1 poke a", "line 1: unknown step \"poke\""},
             {"at 1 tap", "tap needs PATH (0 fields given)"},
             {"at 1 tap a b", "tap needs PATH (2 fields given)"},
             {"at 1 tap a//b", "the path \"a//b\" has an empty step"},
             {"at 1 tap a/", "has an empty step"},
             {"at 1 tap \"\"", "an empty path"},
             {"at 1 tap \"a", "no closing quote"},
             {"at 1 tap \"a\"b", "runs on into"},
             {"at 1 hold a", "hold needs PATH SECONDS"},
             {"at 1 hold a 0", "hold needs a positive decimal number of seconds, not \"0\""},
             {"at 1 drag 0 0 1.5 0 1", "fractions of the screen from 0 to 1, not \"1.5\""},
             {"at 1 key pageup", "no key is named \"pageup\""},
             {"at 1 expect a", "expect needs PATH TEXT"},
             {"at 1 screenshot saves/Kest-Ron", "screenshot: it is the save"},
             {"at 2 tap a\nat 1 tap b", "line 2: the steps go in time order: 1 s comes before 2 s"},
             {"at 1 hold a 2\nat 2.5 tap b", "line 2: the finger is still down until 3 s (line 1)"},
             {"at 1 drag 0 0 1 1 2\nat 2 key a", "line 2: the finger is still down until 3 s (line 1)"},
         }) {
        SCOPED_TRACE(c.text);
        const std::string why = Refusal(c.text);
        EXPECT_TRUE(why.starts_with("t.script line ")) << why;
        EXPECT_NE(why.find(c.says), std::string::npos) << why;
    }
    // A step right when a hold ends is fine.
    EXPECT_EQ(Refusal("at 1 hold a 2\nat 3 tap b"), "");
}

// Counts the clicks its button gets.
struct Clicks {
    int count = 0;
};

// A blocker over the screen that hands its clicks on to one object.
class Blocker : public engine::Component,
                public engine::ui::IPointerClickHandler,
                public engine::ui::IClickFilter {
public:
    static constexpr std::string_view kTypeName = "Test.Blocker";
    const GameObject* passTo = nullptr;
    void OnPointerClick(engine::ui::PointerEventData&) override {}
    // The position is ignored and only the object counts. While passTo is null, no real object
    // gets its click through, so the blocker covers everything under it.
    bool HandsClickTo(const GameObject* target, Vector2) const override { return target == passTo; }
};

class Tapped : public engine::Component, public engine::ITapHandler {
public:
    static constexpr std::string_view kTypeName = "Test.Tapped";
    int taps = 0;
    // The binding made in the fixture names this method by the string "OnTap", so the two must be
    // renamed together.
    void OnTap(const engine::Finger&) override { ++taps; }
};

// A screen with two buttons, and a scene under it seen from above.
class Taps : public uitest::UiFixture {
protected:
    // Places things so that positions in the refusals can be worked out. The screen is 1080 by
    // 1920 with its middle at (540, 960), so Ok is centred there and Other at (540, 1260). The
    // camera looks straight down, and 1 unit of the scene is 192 pixels: Area, 2 units below the
    // middle, is centred at 960 - 2 * 192 = 576. It reaches up to 768, clear of Ok, whose lower
    // edge is at 910.
    Taps() {
        ok = MakeButton("Ok", {0, 0});
        MakeButton("Other", {0, 300});
        GameObject* cam = world().CreateObject("Main Camera", nullptr, false);
        cam->SetTag("MainCamera");
        cam->transform()->SetLocalPosition({0, 10, 0});
        cam->transform()->SetLocalEulerAngles({90, 0, 0});
        auto* c = cam->AddComponent<engine::Camera>();
        c->orthographic = true;
        room = world().CreateObject("Room", nullptr, false);
        room->transform()->SetLocalPosition({0, 0, -2});
        area = world().CreateObject("Area", room, false);
        area->AddComponent<engine::BoxCollider>()->size = {2, 0.2f, 2};
        tapped = area->AddComponent<Tapped>();
        // The collider gives the tap something to hit and the binding passes it on to Tapped;
        // without either, the area would count no taps.
        area->AddComponent<engine::TapBinding>()->bindings.push_back({tapped, "OnTap"});
    }
    engine::ui::Button* MakeButton(const std::string& name, Vector2 pos) {
        auto* img = MakeWith<engine::ui::Image>(name, nullptr, pos, {200, 100});
        auto* b = img->gameObject()->AddComponent<engine::ui::Button>();
        // The listener keeps this pointer. That holds because a std::map does not move its entries
        // when others are added. Two buttons of one name would share a counter.
        Clicks* counter = &clicks[name];
        b->onClick.AddListener([counter] { ++counter->count; });
        auto* label = MakeWith<engine::ui::Text>("Label", img->gameObject());
        // The label shows the button's own name, which is what "expect Ok Ok" reads: the text
        // shown at the path Ok is Ok.
        label->SetText(name);
        return b;
    }
    // Screen and Scene only aim and press nothing. They return the reason the object can't be
    // reached, or "" when it can.
    std::string Screen(const std::string& path) { return Finger(world()).AimAtScreenObject(path).refusal; }
    std::string Scene(const std::string& path) { return Finger(world()).AimAtSceneObject(path).refusal; }

    // Plays a script for `seconds`, the loading done from the first frame.
    std::string Play(const std::string& text, double seconds, std::vector<std::string>* said = nullptr) {
        // Only the say hook is given, so a screenshot step has nothing to take it and is skipped.
        ScriptPlayer p(ParseTapScript(text, "t.script"), world(),
                       {.say = [said](const std::string& l) {
                           if (said) said->push_back(l);
                       }});
        double t = 0;
        // A frame is 1/64 s, which a double holds exactly, so the summed times have no rounding
        // error and tests can compare them to the last digit. The loop ends early once a step has
        // failed.
        for (int f = 0; f < static_cast<int>(seconds * 64) && !p.failed(); ++f) {
            Step();
            t += 1.0 / 64;
            p.Frame(t, true);
        }
        // A failure comes first; otherwise the first step the run was too short for is reported.
        // An empty result means the whole script was played.
        return p.failed() ? p.failure() : p.Unplayed();
    }

    engine::ui::Button* ok = nullptr;
    GameObject* room = nullptr;
    GameObject* area = nullptr;
    Tapped* tapped = nullptr;
    // Keyed by button name. The counts run on through a whole test, so after several calls of Play
    // they are totals.
    std::map<std::string, Clicks> clicks;
};

// Goes through the reasons for a refusal one at a time, undoing each before the next, since a
// leftover cover or switched-off button would change the later answers.
TEST_F(Taps, ATapThatCannotReachItsObjectSaysWhatItMeetsInstead) {
    EXPECT_EQ(Screen("Ok"), "");
    EXPECT_EQ(Screen("Canvas/Ok"), "");
    EXPECT_EQ(Screen("Nope"), "there is no object \"Nope\"");
    EXPECT_EQ(Screen("Ok/Nope"), "there is no object \"Ok/Nope\"");
    // Inactive: itself, or a parent switched off.
    world().Find("Other")->SetActive(false);
    EXPECT_EQ(Screen("Other"), "it is inactive");
    world().FindPath("Other", true)->SetActive(true);
    GameObject* off = Under("Off");
    // Inner itself stays active. Only its parent is off, and the message has to name that parent.
    MakeButton("Inner", {})->gameObject()->SetParent(off, false);
    off->SetActive(false);
    EXPECT_EQ(Screen("Inner"), "it is inactive (\"Canvas/Off\" is off)");
    // Not interactable.
    ok->SetInteractable(false);
    EXPECT_EQ(Screen("Ok"), "it is not interactable");
    ok->SetInteractable(true);
    // Covered by a picture drawn over it, named by its path.
    GameObject* cover = MakeWith<engine::ui::Image>("Cover", nullptr, {50, 0}, {120, 120})->gameObject();
    // Cover spans x from 530 to 650 and Ok from 440 to 640. The left part of Ok is still bare, yet
    // the tap is refused, because a screen object is aimed at by its centre, x 540.
    EXPECT_EQ(Screen("Ok"), "it is covered at (540, 960) by \"Canvas/Cover\"");
    // A picture that takes no ray casts covers nothing.
    cover->GetComponent<engine::ui::Image>()->raycastTarget = false;
    EXPECT_EQ(Screen("Ok"), "");
    // A blocker over everything covers it, unless it hands the tap on to it.
    GameObject* block = MakeWith<engine::ui::Image>("Block", nullptr, {}, {1080, 1920})->gameObject();
    auto* filter = block->AddComponent<Blocker>();
    const std::string byTheGuide = " by the guide \"Canvas/Block\", which lets a tap through to its own target only";
    EXPECT_EQ(Screen("Ok"), "it is covered at (540, 960)" + byTheGuide);
    // Only Ok is let through; Other, under the same blocker, must still be refused.
    filter->passTo = world().Find("Ok");
    EXPECT_EQ(Screen("Ok"), "");
    EXPECT_EQ(Screen("Other"), "it is covered at (540, 1260)" + byTheGuide);
    block->SetActive(false);
    // A child that takes no ray casts is met by its button; off the screen; not a screen object.
    EXPECT_EQ(Screen("Ok/Label"), "it is covered at (540, 960) by \"Canvas/Ok\"");
    world().Find("Other")->rectTransform()->SetAnchoredPosition({0, 2000});
    // 960 + 2000 = 2960, above the screen's height of 1920.
    EXPECT_EQ(Screen("Other"), "its centre (540, 2960) is off the screen");
    EXPECT_EQ(Screen("Room/Area"), "it is no screen object (tap-scene taps the scene's)");
}

// Unlike a screen object, a tap area may be hit away from its centre: when the centre is covered,
// other points of it are tried before the tap is refused.
TEST_F(Taps, ASceneTapMeetsItsTapAreaPastWhatStandsInFront) {
    EXPECT_EQ(Scene("Room/Area"), "");
    const secondgear::TapAim centre = Finger(world()).AimAtSceneObject("Room/Area");
    EXPECT_EQ(centre.target, area);
    // The UI over it covers it, as the gestures take no tap begun over the UI.
    ok->gameObject()->rectTransform()->SetSizeDelta({2000, 2000});
    // At 2000 by 2000 around the middle, Ok spreads over the whole screen, so no point of the area
    // is left to try.
    EXPECT_EQ(Scene("Room/Area").rfind("it is covered at", 0), 0u) << Scene("Room/Area");
    EXPECT_NE(Scene("Room/Area").find("by \"Canvas/Ok\""), std::string::npos);
    ok->gameObject()->rectTransform()->SetSizeDelta({200, 100});
    // A crate over its centre: a corner of the area still shows.
    GameObject* crate = world().CreateObject("Crate", nullptr, false);
    crate->transform()->SetLocalPosition({0, 1, -2});
    // The crate stands higher than the area, so the camera meets it first. At 1 unit wide it hides
    // 96 pixels to each side of the centre, while the area reaches 192, which leaves its corners
    // bare.
    crate->AddComponent<engine::BoxCollider>()->size = {1, 1, 1};
    const secondgear::TapAim past = Finger(world()).AimAtSceneObject("Room/Area");
    EXPECT_TRUE(past) << past.refusal;
    // A different point shows that the aim moved aside and did not just look through the crate.
    EXPECT_NE(past.at, centre.at);
    // Wholly under a larger one, it is covered, by what its centre meets.
    crate->GetComponent<engine::BoxCollider>()->size = {3, 1, 3};
    // 3 units cover the area's 2 on every side. The point named is still the centre, (540, 576).
    EXPECT_EQ(Scene("Room/Area"), "it is covered at (540, 576) by \"Crate\"");
    crate->SetActive(false);
    area->GetComponent<engine::BoxCollider>()->SetEnabled(false);
    EXPECT_EQ(Scene("Room/Area"), "its tap area is switched off");
    // Room has no collider of its own, and the one on its child Area does not stand in for it.
    EXPECT_EQ(Scene("Room"), "it has no tap area (a box collider)");
    area->GetComponent<engine::BoxCollider>()->SetEnabled(true);
    room->transform()->SetLocalPosition({100, 0, 0});
    EXPECT_EQ(Scene("Room/Area").rfind("it is off the screen", 0), 0u);
}

// The first two steps share time 0 and both must arrive, so a tap may not swallow the one after
// it. The hold runs from 0.5 to 1.5 and also counts as a click once released.
TEST_F(Taps, StepsReachTheirObjectsThroughTheInput) {
    std::vector<std::string> said;
    EXPECT_EQ(Play("at 0 tap Ok\n"
                   "at 0 tap-scene Room/Area\n"
                   "at 0.5 expect Ok Ok\n"
                   "at 0.5 hold Other 1\n"
                   "at 2 key escape\n"
                   "at 2 screenshot skipped.png\n",
                   3, &said),
              "");
    EXPECT_EQ(clicks["Ok"].count, 1);
    EXPECT_EQ(tapped->taps, 1);
    EXPECT_EQ(clicks["Other"].count, 1);
    // Each step told as it is played, at the run's time; the screenshot is skipped without a window.
    EXPECT_EQ(said, (std::vector<std::string>{"[00:00:00] t.script line 1: tap Ok",
                                              "[00:00:00] t.script line 2: tap-scene Room/Area",
                                              "[00:00:01] t.script line 3: expect Ok Ok",
                                              "[00:00:01] t.script line 4: hold Other 1",
                                              "[00:00:02] t.script line 5: key escape"}));
}

// Looks at the button every 8 frames, or 0.125 s. The hold starts at 1/64 s and ends at 0.515625,
// so the fourth look, at 0.5, still finds it pressed and the fifth, at 0.625, does not. The click
// comes once, on release.
TEST_F(Taps, AHoldKeepsTheButtonPressedUntilItsTime) {
    ScriptPlayer p(ParseTapScript("at 0 hold Ok 0.5", "t.script"), world(), {});
    double t = 0;
    std::vector<bool> down;
    for (int f = 0; f < 48; ++f) {
        Step();
        t += 1.0 / 64;
        p.Frame(t, true);
        if (f % 8 == 7) down.push_back(ok->isPointerDown());
    }
    EXPECT_EQ(down, (std::vector<bool>{true, true, true, true, false, false}));
    EXPECT_EQ(clicks["Ok"].count, 1);
    EXPECT_TRUE(p.finished());
}

TEST_F(Taps, AStepThatCannotBePlayedStopsTheScript) {
    EXPECT_EQ(Play("at 0 tap Ok\nat 0.1 tap Nope\nat 0.2 tap Ok", 1),
              "t.script line 2: tap Nope: there is no object \"Nope\"");
    // One click, not two: the step after the failed one was never played.
    EXPECT_EQ(clicks["Ok"].count, 1);
    EXPECT_EQ(Play("at 0 expect Ok Cancel", 1), "t.script line 1: expect Ok Cancel: it shows Ok");
    EXPECT_EQ(Play("at 0 expect Room \"\"", 1), "t.script line 1: expect Room \"\": it shows no text");
    // Load done is seen at 1/64 s and the run ends at 1 s, so 63/64 = 0.984375 s have passed. The
    // tap at 0.5 was played and brings the count to 2.
    EXPECT_EQ(Play("at 0.5 tap Ok\nat 5 tap Ok", 1),
              "t.script line 2: tap Ok: not played, the run ended 0.984375 s after load done");
    EXPECT_EQ(clicks["Ok"].count, 2);
    // Nothing plays before load done; then times count from there.
    ScriptPlayer p(ParseTapScript("at 0.25 tap Ok", "t.script"), world(), {});
    // Loading is done at frame 33, and 0.25 s is 16 frames, so the tap is due at frame 49. At
    // frame 48 the count must still be 2; counted from the start of the run, the tap would have
    // come at frame 16.
    for (int f = 1; f <= 64; ++f) {
        Step();
        p.Frame(f / 64.0, f > 32);
        if (f == 48) {
            EXPECT_EQ(clicks["Ok"].count, 2);
        }
    }
    EXPECT_EQ(clicks["Ok"].count, 3);
    EXPECT_TRUE(p.finished());
}

// The game played by a script, as a player would run it.
class ScriptRun : public ::testing::Test {
protected:
    ScriptRun() : folder_("sg-script") {}
    // A new game, or with `saved` the garage saved in `data` (its first-run stage done).
    testsupport::Outcome Secondgear(const std::string& script, const std::string& data, double seconds = 40,
                                    bool saved = false) {
        std::ofstream(folder_.path() / "play.script") << script;
        // The run changes into the test's folder so that messages name the script as plain
        // "play.script" and the data folder can be relative. Seed and start time are given so that
        // two runs can be compared word for word, and LANG=C keeps the messages from following the
        // tester's language.
        return testsupport::Run("cd '" + folder_.path().string() + "' && env -u SECONDGEAR_SAVE_PASSWORD LANG=C '" +
                                    SG_SECONDGEAR_EXE + "' --headless --seconds " + std::to_string(seconds) +
                                    (saved ? "" : " --new-game") + " --seed 3 --start-time 1798761600 --data-dir " +
                                    data + " --script play.script",
                                folder_.path());
    }
    // Gives the save as the save tool prints it. Only the standard output is returned, so a tool
    // that fails without printing there yields "".
    std::string Record(const std::string& data) {
        return testsupport::Run("'" + std::string(SG_SAVETOOL_EXE) + "' show '" +
                                    (folder_.path() / data / "Kest-Ron").string() + "'",
                                folder_.path())
            .out;
    }
    testsupport::TestFolder folder_;
};

// Plays one script in two folders that start from the same save, then compares all output and both
// saved records. The game must not depend on anything but the save, the script and the given
// options.
TEST_F(ScriptRun, TheSameScriptPlaysTheSameGame) {
    const std::string script =
        "at 1 tap buildButton\n"
        "at 3 drag 0.9 0.5 0.1 0.5 1\n"
        "at 5 drag 0.1 0.5 0.9 0.5 1\n"
        "at 7 key escape\n"
        "at 8 screenshot garage.png\n"
        "at 9 tap-scene Room_100201/交互区域\n";
    // Both from the same saved garage: a new game's first-run stage would hold the taps.
    testsupport::WriteFixture(testsupport::Fixture::Default, folder_.path() / "a");
    testsupport::WriteFixture(testsupport::Fixture::Default, folder_.path() / "b");
    const testsupport::Outcome a = Secondgear(script, "a", 40, true);
    const testsupport::Outcome b = Secondgear(script, "b", 40, true);
    ASSERT_EQ(a.code, 0) << a.err;
    EXPECT_EQ(a.err.find("secondgear: the script's screenshot steps (1) are skipped without the window\n"), 0u) << a.err;
    EXPECT_NE(a.out.find("] play.script line 6: tap-scene Room_100201/交互区域\n"), std::string::npos) << a.out;
    EXPECT_NE(a.out.find("] tap: the equipment panel of room 100201"), std::string::npos) << a.out;
    std::string bOut = b.out;
    // The output quotes the save's path, which differs by the folder's letter. The 12 characters
    // are the quoted path, marks included, and the loop ends because the replacement no longer
    // matches.
    for (size_t at; (at = bOut.find("\"b/Kest-Ron\"")) != std::string::npos;) bOut.replace(at, 12, "\"a/Kest-Ron\"");
    EXPECT_EQ(a.out, bOut);
    EXPECT_EQ(Record("a"), Record("b"));
    // Without this, two failed reads would be equal and the comparison above would pass.
    EXPECT_NE(Record("a"), "");
}

// The README's example, as the README says to run it.
TEST_F(ScriptRun, TheReadmesExamplePlaysOnANewGame) {
    std::ifstream readme(std::string(SG_SOURCE_DIR) + "/README.md");
    std::string line, script;
    bool in = false;
    // Collects the first indented block under the heading, without its 4 leading spaces. The block
    // ends at the first line not indented so, which means a blank line inside the example would
    // cut it short.
    while (std::getline(readme, line)) {
        if (line.rfind("## Tap scripts", 0) == 0) in = true;
        else if (in && line.rfind("    ", 0) == 0) script += line.substr(4) + "\n";
        else if (in && !script.empty()) break;
    }
    // Makes sure the late steps were collected too, since a shortened script could still play to
    // its end and pass.
    ASSERT_NE(script.find("\nat 125 tap "), std::string::npos) << script;
    std::ofstream(folder_.path() / "play.script") << script;
    // LC_ALL and LC_MESSAGES would override LANG, so they are removed for the run to be in
    // English. 150 s leaves time for the load and for the step at 125.
    const testsupport::Outcome run = testsupport::Run(
        "cd '" + folder_.path().string() + "' && env -u SECONDGEAR_SAVE_PASSWORD -u LC_ALL -u LC_MESSAGES "
        "LANG=en_US.UTF-8 '" + SG_SECONDGEAR_EXE + "' --headless --seconds 150 --new-game --guide auto --data-dir readme --script play.script",
        folder_.path());
    // Every step played: a step that cannot be played ends the run with 1.
    EXPECT_EQ(run.code, 0) << run.err;
    EXPECT_NE(run.out.find("] play.script line 10: expect"), std::string::npos) << run.out;
}

TEST_F(ScriptRun, ABadLineStopsTheStartAndATapThatMissesStopsTheRun) {
    const testsupport::Outcome bad = Secondgear("at 1 tap btnMarket\nat 2 tap\n", "bad");
    EXPECT_EQ(bad.code, 2);
    EXPECT_EQ(bad.err, "secondgear: play.script line 2: tap needs PATH (0 fields given)\n");
    EXPECT_EQ(bad.out, "");
    EXPECT_FALSE(std::filesystem::exists(folder_.path() / "bad"));
    // A screenshot onto the game's own files is a bad line too, also headless.
    std::filesystem::create_directories(folder_.path() / "shot");
    const testsupport::Outcome onSave = Secondgear("at 1 screenshot shot/Kest-Ron\n", "shot");
    EXPECT_EQ(onSave.code, 2);
    EXPECT_EQ(onSave.err.rfind("secondgear: play.script line 1: screenshot: ", 0), 0u) << onSave.err;
    EXPECT_EQ(testsupport::Lines(onSave.err), 1u) << onSave.err;

    const testsupport::Outcome missed = Secondgear("at 1 tap buildButton\nat 2 tap-scene Building_1003/交互区域\n", "miss");
    EXPECT_EQ(missed.code, 1);
    EXPECT_NE(missed.err.find("secondgear: play.script line 2: tap-scene Building_1003/交互区域: it is off the screen"),
              std::string::npos)
        << missed.err;
    EXPECT_NE(missed.out.find("saved: coins"), std::string::npos);  // the game is saved all the same
    // A step is told on the output only when it plays; the one that missed appears in the error
    // alone.
    EXPECT_EQ(missed.out.find("play.script line 2"), std::string::npos);
}

}  // namespace
