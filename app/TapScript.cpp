/*
 * Turns a text script of timed taps, drags, keys and checks into steps, then plays them on the
 * running world frame by frame. The whole text is parsed before a step plays, so a malformed line
 * throws ScriptError with its source and line number. While playing, the finger looks up the named
 * object, works out a pixel where a touch would reach it, and feeds the engine's input. Step times
 * count from the first frame that reports the load as done. A press and its release fall in
 * different frames, and the first failure ends the play.
 */
#include "TapScript.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "Console.h"
#include "engine/object/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "engine/util/Text.h"

namespace secondgear {

namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using Kind = ScriptStep::Kind;

// Steps closer than this to their time are due (frame times are sums of floats).
constexpr double kDueSlack = 1e-9;
// Beyond this a script's time would outlast any run's counters.
constexpr double kLongestTime = 1e12;
// The grid a scene tap tries over the top of a tap area when its centre is covered.
constexpr int kSceneGrid = 7;

// ---- reading ----

bool Digit(char c) { return c >= '0' && c <= '9'; }

// Plain decimals only ("12", "0.5", ".5"): no sign, exponent or blank.
std::optional<double> Decimal(std::string_view t) {
    // The scan comes before from_chars, which alone would also take "-1", "1e5" or "inf". The
    // counts then refuse "." (no digit) and "1.2.3" (two dots).
    size_t digits = 0, dots = 0;
    for (char c : t) {
        if (Digit(c)) ++digits;
        else if (c == '.') ++dots;
        else return std::nullopt;
    }
    if (digits == 0 || dots > 1) return std::nullopt;
    double v = 0;
    const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
    if (ec != std::errc() || end != t.data() + t.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

// The fields of a line: words, or double-quoted strings with \" and \\ inside.
std::vector<std::string> Fields(std::string_view line, std::string& why) {
    // An empty result means a blank line or an error; only `why` tells them apart.
    std::vector<std::string> out;
    size_t i = 0;
    while (true) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
        if (i >= line.size()) return out;
        std::string field;
        // A quote opens a string only at the start of a field; inside a bare word, as in ab"c, it
        // is an ordinary character.
        if (line[i] == '"') {
            bool closed = false;
            for (++i; i < line.size(); ++i) {
                // A backslash escapes only a quote or another backslash. Before anything else it
                // stays in the text, so "a\n" gives a backslash and an n, not a line break.
                if (line[i] == '\\' && i + 1 < line.size() && (line[i + 1] == '"' || line[i + 1] == '\\')) {
                    field += line[++i];
                } else if (line[i] == '"') {
                    closed = true;
                    ++i;
                    break;
                } else {
                    field += line[i];
                }
            }
            if (!closed) {
                why = "a quoted field has no closing quote";
                return {};
            }
            // Text right after a closing quote, as in "a"b, is refused rather than split into two
            // fields.
            if (i < line.size() && line[i] != ' ' && line[i] != '\t') {
                why = "a quoted field runs on into " + engine::Quote(std::string(line.substr(i)));
                return {};
            }
        } else {
            while (i < line.size() && line[i] != ' ' && line[i] != '\t') field += line[i++];
        }
        // Pushed even when empty, so that "" counts as a field and `expect` can ask for an empty
        // text.
        out.push_back(std::move(field));
    }
}

// Returns the reason a path is bad, or nothing when it is well formed. One leading slash is
// allowed: "/A/B" passes, while "/", "//A", "A/" and "A//B" fail.
std::string PathProblem(const std::string& path) {
    if (path.empty()) return "an empty path";
    const std::string_view rest = path.front() == '/' ? std::string_view(path).substr(1) : std::string_view(path);
    if (rest.empty() || rest.front() == '/' || rest.back() == '/' || rest.find("//") != std::string_view::npos)
        return "the path " + engine::Quote(path) + " has an empty step";
    return {};
}

const char* VerbOf(Kind k) {
    switch (k) {
        case Kind::Tap: return "tap";
        case Kind::TapScene: return "tap-scene";
        case Kind::Hold: return "hold";
        case Kind::Drag: return "drag";
        case Kind::Key: return "key";
        case Kind::Expect: return "expect";
        case Kind::Screenshot: return "screenshot";
    }
    return "?";
}

// A field as the script writes it: quoted when it must be.
std::string Field(const std::string& s) {
    // Quotes whatever Fields would otherwise split or misread, so reading it back gives the same
    // value: a\b is written "a\\b", and an empty string "".
    if (!s.empty() && s.find_first_of(" \t\"\\") == std::string::npos) return s;
    std::string out = "\"";
    for (char c : s) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + "\"";
}

// For messages only: %g keeps six significant digits, so 1234567 comes out as 1.23457e+06.
std::string Number(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", v);
    return text;
}

std::string Pixel(Vector2 p) {
    char text[48];
    std::snprintf(text, sizeof text, "(%.0f, %.0f)", p.x, p.y);
    return text;
}

// Needs at least one field, which the caller ensures by skipping blank lines. `fail` always
// throws, so each check may rely on those before it, as `*at` does below.
ScriptStep ParseStep(const std::vector<std::string>& f, const OutputCheck& checkOutput) {
    auto fail = [](const std::string& why) -> ScriptStep { throw ScriptError(why); };
    if (f[0] != "at") fail("a step starts with \"at SECONDS\", not " + engine::Quote(f[0]));
    if (f.size() < 3) fail("\"at SECONDS\" needs a step after it");
    ScriptStep s;
    const std::optional<double> at = Decimal(f[1]);
    if (!at || *at > kLongestTime) fail("the time needs a decimal number of seconds from 0 to 1e12, not " + engine::Quote(f[1]));
    s.at = *at;
    const std::string& verb = f[2];
    auto want = [&](size_t n, const char* form) {
        // The three extra fields are "at", the time and the verb, so `hold` with its two needs
        // five in all. Each branch calls this before it reads f[3] or beyond.
        if (f.size() != n + 3) fail(verb + " needs " + form + " (" + std::to_string(f.size() - 3) + " fields given)");
    };
    auto seconds = [&](const std::string& t) {
        const std::optional<double> v = Decimal(t);
        // Zero is refused as well, because a drag later divides by its length.
        if (!v || *v <= 0 || *v > kLongestTime) fail(verb + " needs a positive decimal number of seconds, not " + engine::Quote(t));
        return *v;
    };
    auto fraction = [&](const std::string& t) {
        const std::optional<double> v = Decimal(t);
        // Only the upper bound is tested, since Decimal has already turned away anything with a
        // sign.
        if (!v || *v > 1) fail("drag needs fractions of the screen from 0 to 1, not " + engine::Quote(t));
        return static_cast<float>(*v);
    };
    auto path = [&](const std::string& p) {
        if (const std::string why = PathProblem(p); !why.empty()) fail(verb + " needs an object's path, not " + why);
        return p;
    };
    if (verb == "tap" || verb == "tap-scene") {
        want(1, "PATH");
        s.kind = verb == "tap" ? Kind::Tap : Kind::TapScene;
        s.path = path(f[3]);
    } else if (verb == "hold") {
        want(2, "PATH SECONDS");
        s.kind = Kind::Hold;
        s.path = path(f[3]);
        s.seconds = seconds(f[4]);
    } else if (verb == "drag") {
        want(5, "FROM_X FROM_Y TO_X TO_Y SECONDS");
        s.kind = Kind::Drag;
        s.from = {fraction(f[3]), fraction(f[4])};
        s.to = {fraction(f[5]), fraction(f[6])};
        s.seconds = seconds(f[7]);
    } else if (verb == "key") {
        want(1, "NAME");
        s.kind = Kind::Key;
        s.key = engine::KeyFromName(f[3]);
        if (s.key == engine::Key::None) fail("no key is named " + engine::Quote(f[3]));
    } else if (verb == "expect") {
        want(2, "PATH TEXT");
        s.kind = Kind::Expect;
        s.path = path(f[3]);
        s.text = f[4];
    } else if (verb == "screenshot") {
        want(1, "FILE");
        s.kind = Kind::Screenshot;
        if (f[3].empty()) fail("screenshot needs a file");
        s.file = f[3];
        // Asked while the script is read, so an output file the caller refuses stops the script
        // before its first step.
        if (checkOutput)
            if (const std::string why = checkOutput(s.file); !why.empty()) fail("screenshot: " + why);
    } else {
        fail("unknown step " + engine::Quote(verb) +
             " (tap, tap-scene, hold, drag, key, expect or screenshot)");
    }
    return s;
}

// ---- the world ----

bool Inside(const GameObject* o, const GameObject* ancestor) { return o && o->IsChildOf(ancestor); }

engine::ui::Canvas* CanvasOf(const GameObject* o) { return o->GetComponentInParent<engine::ui::Canvas>(true); }

// Whether an enabled click filter on the way from `hit` up to the object that
// takes its click hands the click on to `target`.
// A blocker over the screen that hands taps on to one target only.
bool IsClickFilter(const GameObject* hit) {
    // Decides only how Reaches words a refusal, after HandedOn has already said no. A filter that
    // is switched off does not count.
    for (size_t i = 0; i < hit->componentCount(); ++i) {
        engine::Component* c = hit->GetComponentAt(i);
        if (dynamic_cast<engine::ui::IClickFilter*>(c) && c->isActiveAndEnabled()) return true;
    }
    return false;
}

// Climbs from the object under the pointer, asking each active filter on the way whether it would
// pass this click to `target`.
bool HandedOn(GameObject* hit, const GameObject* target, Vector2 at) {
    for (GameObject* o = hit; o; o = o->parent()) {
        for (size_t i = 0; i < o->componentCount(); ++i) {
            engine::Component* c = o->GetComponentAt(i);
            auto* filter = dynamic_cast<engine::ui::IClickFilter*>(c);
            if (filter && c->isActiveAndEnabled() && filter->HandsClickTo(target, at)) return true;
        }
        // Comes after the object's own filters, so one sitting on the click handler itself is
        // still asked. Filters further up are not, because the click stops at this handler.
        if (engine::ui::ExecuteEvents::CanHandle<engine::ui::IPointerClickHandler>(o)) return false;
    }
    return false;
}

}  // namespace

// ---- steps and scripts ----

std::string ScriptStep::Describe() const {
    // Gives the step in the script's own form, without its time; ScriptPlayer::Line puts the
    // source and line number in front.
    std::string out = VerbOf(kind);
    switch (kind) {
        case Kind::Tap:
        case Kind::TapScene: return out + " " + Field(path);
        case Kind::Hold: return out + " " + Field(path) + " " + Number(seconds);
        case Kind::Drag:
            return out + " " + Number(from.x) + " " + Number(from.y) + " " + Number(to.x) + " " + Number(to.y) + " " +
                   Number(seconds);
        case Kind::Key: return out + " " + Field(std::string(engine::KeyName(key)));
        case Kind::Expect: return out + " " + Field(path) + " " + Field(text);
        case Kind::Screenshot: return out + " " + Field(file.string());
    }
    return out;
}

size_t TapScript::Screenshots() const {
    return static_cast<size_t>(
        std::count_if(steps.begin(), steps.end(), [](const ScriptStep& s) { return s.kind == Kind::Screenshot; }));
}

TapScript ParseTapScript(std::string_view text, std::string_view source, const OutputCheck& checkOutput) {
    TapScript script;
    script.source = source;
    double last = 0;
    // The end of the last hold or drag, and its line.
    double fingerFree = 0;
    int fingerLine = 0;
    int number = 0;
    size_t from = 0;
    while (from <= text.size()) {
        size_t end = text.find('\n', from);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(from, end - from);
        from = end + 1;
        // Blank and comment lines are counted too, so the number in a message matches the line in
        // an editor.
        ++number;
        // Files with Windows line endings leave a '\r' here, which would otherwise become part of
        // the last field.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        const std::string where = std::string(source) + " line " + std::to_string(number) + ": ";
        // A comment is skipped before it is split: its quotes need not pair.
        const size_t ink = line.find_first_not_of(" \t");
        const bool comment = ink != std::string_view::npos && line[ink] == '#';
        std::string why;
        const std::vector<std::string> f = comment ? std::vector<std::string>{} : Fields(line, why);
        // Must come before the empty test below: Fields also returns nothing on an error, and the
        // bad line would pass as a blank one.
        if (!why.empty()) throw ScriptError(where + why);
        if (f.empty()) {
            if (end == text.size()) break;
            continue;
        }
        ScriptStep step;
        try {
            step = ParseStep(f, checkOutput);
        } catch (const ScriptError& e) {
            // ParseStep does not know which line it was given, so the source and line number are
            // added here.
            throw ScriptError(where + e.what());
        }
        step.line = number;
        // Equal times are allowed, and such steps play in the order they are written.
        if (step.at < last)
            throw ScriptError(where + "the steps go in time order: " + Number(step.at) + " s comes before " +
                              Number(last) + " s of the step above");
        // Holds for steps of every kind, not just touches. After "at 1 hold A 2" the finger is
        // down until 3, so a step at 2.5 is refused and one at 3 is accepted.
        if (step.at < fingerFree)
            throw ScriptError(where + "the finger is still down until " + Number(fingerFree) + " s (line " +
                              std::to_string(fingerLine) + ")");
        last = step.at;
        // Taps and keys set no end time: they are let go in the next frame, and a step that falls
        // due meanwhile simply plays later.
        if (step.kind == Kind::Hold || step.kind == Kind::Drag) {
            fingerFree = step.at + step.seconds;
            fingerLine = number;
        }
        script.steps.push_back(std::move(step));
        if (end == text.size()) break;
    }
    return script;
}

TapScript ReadTapScript(const std::filesystem::path& file, const OutputCheck& checkOutput) {
    std::error_code ec;
    // A folder gets its own message, as opening one as a stream can succeed on some systems. With
    // `ec` a missing file does not throw here; it fails the stream test below.
    if (std::filesystem::is_directory(file, ec)) throw ScriptError("cannot read the script " + engine::Quote(file.string()) + ": it is a folder");
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    // Tests the input stream, not the copy: an empty file marks only `text` as failed, so it is
    // read as a script with no steps.
    if (!in) throw ScriptError("cannot read the script " + engine::Quote(file.string()));
    return ParseTapScript(text.str(), file.string(), checkOutput);
}

// ---- the finger ----

std::string ObjectPath(const GameObject* o) {
    // Walks up and puts each name in front, giving "Canvas/Menu/Play" without a leading slash; a
    // null object gives an empty path.
    std::string path;
    for (; o; o = o->parent()) path = path.empty() ? o->name() : o->name() + "/" + path;
    return path;
}

GameObject* Finger::Resolve(std::string_view path, std::string& why) const {
    if (GameObject* o = world_.Find(path)) return o;
    // This second lookup, which takes in inactive objects, serves only the message; what it finds
    // is never returned as a target.
    GameObject* off = world_.FindPath(path, true);
    if (!off) {
        why = "there is no object " + engine::Quote(std::string(path));
        return nullptr;
    }
    const GameObject* switchedOff = off;
    // Stops at the nearest object that is itself switched off. For A/B/C with both A and B off,
    // the message names B.
    for (const GameObject* o = off; o; o = o->parent())
        if (!o->activeSelf()) {
            switchedOff = o;
            break;
        }
    why = switchedOff == off ? "it is inactive" : "it is inactive (" + engine::Quote(ObjectPath(switchedOff)) + " is off)";
    return nullptr;
}

Vector2 Finger::screenSize() const {
    const engine::Display& d = engine::Display::Of(world_);
    return {static_cast<float>(d.width), static_cast<float>(d.height)};
}

// Empty when a tap at this pixel would reach `target`, otherwise the reason it would not. It
// presses nothing, so callers can try many points.
std::string Finger::Reaches(GameObject* target, Vector2 at, bool scene) const {
    engine::ui::EventSystem& events = engine::ui::UiSystem::Of(world_).events();
    // As the pointer is routed: the UI first, the scene's colliders under no UI.
    const engine::ui::RaycastResult ui = events.RaycastUi(at);
    GameObject* hit = ui.gameObject.Get();
    // A screen target with no UI hit is looked for among everything the event system can hit,
    // while a scene target goes on to the physics ray below.
    if (!hit && !scene) {
        const auto all = events.RaycastAll(at);
        if (!all.empty()) hit = all.front().gameObject.Get();
    }
    if (!hit && scene) {
        // The scene's tap, as the gestures cast it from the main camera.
        engine::Camera* cam = engine::Camera::Main(world_);
        // `cam` is not tested because AimAtSceneObject, the one caller that passes `scene`, has
        // already refused when there is no main camera.
        const engine::Ray ray = cam->ScreenPointToRay({at.x, at.y, 0});
        engine::RaycastHit h;
        // The ray is no longer than the camera's depth range, and colliders on layers outside
        // either mask neither take nor block the tap.
        if (engine::Physics::Raycast(world_, ray, h, cam->farClipPlane - cam->nearClipPlane,
                                     engine::Physics::kDefaultRaycastLayers & cam->cullingMask))
            hit = h.gameObject();
    }
    if (!hit) return "nothing takes a tap at " + Pixel(at);
    // A hit on a child counts as a hit on the target, as when the pointer lands on the label
    // inside a button.
    if (Inside(hit, target) || HandedOn(hit, target, at)) return {};
    if (IsClickFilter(hit))
        return "it is covered at " + Pixel(at) + " by the guide " + engine::Quote(ObjectPath(hit)) +
               ", which lets a tap through to its own target only";
    return "it is covered at " + Pixel(at) + " by " + engine::Quote(ObjectPath(hit));
}

// Tries the centre of the object only, and refuses when that point is covered even if another part
// is free.
TapAim Finger::AimAtScreenObject(std::string_view path) const {
    TapAim aim;
    aim.target = Resolve(path, aim.refusal);
    if (!aim.target) return aim;
    engine::RectTransform* rect = aim.target->rectTransform();
    if (!rect || !CanvasOf(aim.target)) {
        aim.refusal = "it is no screen object (tap-scene taps the scene's)";
        return aim;
    }
    // Only an object that has a Selectable is tested, so a plain picture or panel passes.
    if (auto* widget = aim.target->GetComponent<engine::ui::Selectable>(); widget && !widget->IsInteractable()) {
        aim.refusal = "it is not interactable";
        return aim;
    }
    // Has to come before the corners are measured and the raycast is made, as both read the UI's
    // state.
    engine::ui::UiSystem::Of(world_).Refresh();
    const auto corners = rect->GetWorldCorners();
    // Corners 0 and 2 lie diagonally opposite, so their average is the middle even when the pivot
    // is elsewhere or the object is rotated.
    const Vector3 centre = (corners[0] + corners[2]) * 0.5f;
    aim.at = engine::ui::RectTransformUtility::WorldToScreenPoint(rect, centre);
    const Vector2 screen = screenSize();
    // Written as a negated "inside" test so that a NaN coordinate is refused too. The far edges
    // are outside: on a screen 800 wide, x = 800 is off.
    if (!(aim.at.x >= 0 && aim.at.y >= 0 && aim.at.x < screen.x && aim.at.y < screen.y)) {
        aim.refusal = "its centre " + Pixel(aim.at) + " is off the screen";
        return aim;
    }
    aim.refusal = Reaches(aim.target, aim.at, false);
    return aim;
}

// Unlike a screen object, a scene object is tried at up to 50 points, its centre and a 7 by 7
// grid, and the first that a tap reaches wins.
TapAim Finger::AimAtSceneObject(std::string_view path) const {
    TapAim aim;
    aim.target = Resolve(path, aim.refusal);
    if (!aim.target) return aim;
    auto* box = aim.target->GetComponent<engine::BoxCollider>();
    if (!box || !box->isActiveAndEnabled()) {
        aim.refusal = box ? "its tap area is switched off" : "it has no tap area (a box collider)";
        return aim;
    }
    engine::Camera* cam = engine::Camera::Main(world_);
    if (!cam) {
        aim.refusal = "there is no main camera";
        return aim;
    }
    engine::ui::UiSystem::Of(world_).Refresh();
    const Vector2 screen = screenSize();
    // The centre of the box, then the grid over its top, nearest the centre first.
    std::vector<Vector3> local{box->center};
    std::vector<std::pair<float, Vector3>> grid;
    for (int i = 0; i < kSceneGrid; ++i)
        for (int j = 0; j < kSceneGrid; ++j) {
            // Gives the middle of each grid cell as a fraction of the box from its centre: i = 0
            // gives about -0.43, i = 3 gives 0 and i = 6 about 0.43, so no point lies on the edge.
            const float u = (static_cast<float>(i) + 0.5f) / kSceneGrid - 0.5f;
            const float v = (static_cast<float>(j) + 0.5f) / kSceneGrid - 0.5f;
            grid.push_back({u * u + v * v, box->center + Vector3{u * box->size.x, 0.5f * box->size.y, v * box->size.z}});
        }
    // Distances are in fractions of the box, not world units. The stable sort keeps equally near
    // points in grid order, so the same scene gets the same tap on each run.
    std::stable_sort(grid.begin(), grid.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& g : grid) local.push_back(g.second);
    std::string first;
    for (const Vector3& p : local) {
        const Vector3 s = cam->WorldToScreenPoint(box->localToWorld().MultiplyPoint(p));
        const Vector2 at{s.x, s.y};
        std::string why;
        // A point behind the camera can still project to a pixel within the screen, so the depth
        // is tested as well.
        if (!(s.z > 0 && at.x >= 0 && at.y >= 0 && at.x < screen.x && at.y < screen.y))
            why = "it is off the screen (" + Pixel(at) + ")";
        else
            why = Reaches(aim.target, at, true);
        if (why.empty()) {
            aim.at = at;
            aim.refusal.clear();
            return aim;
        }
        // Keeps the reason for the centre, which is tried first, rather than that of some far grid
        // point.
        if (first.empty()) first = why;
    }
    aim.refusal = first;
    return aim;
}

// Looks for a Text on the object itself, then on its children, then for a TextMesh on the object.
// A path to a button thus reads its label.
std::optional<std::string> Finger::TextAt(std::string_view path, std::string& why) const {
    GameObject* o = Resolve(path, why);
    if (!o) return std::nullopt;
    if (auto* t = o->GetComponent<engine::ui::Text>()) return t->text();
    if (auto* t = o->GetComponentInChildren<engine::ui::Text>()) return t->text();
    if (auto* t = o->GetComponent<engine::ui::TextMesh>()) return t->text;
    why = "it shows no text";
    return std::nullopt;
}

void Finger::Press(Vector2 at) const { engine::Input::Of(world_).PointerDown(at); }
void Finger::MoveTo(Vector2 at) const { engine::Input::Of(world_).SetPointerPosition(at); }
void Finger::Release(Vector2 at) const { engine::Input::Of(world_).PointerUp(at); }
void Finger::Key(engine::Key key, bool down) const { engine::Input::Of(world_).SetKey(key, down); }

// ---- the player ----

ScriptPlayer::ScriptPlayer(TapScript script, engine::World& world, Settings settings)
    : script_(std::move(script)), finger_(world), settings_(std::move(settings)) {}

std::string ScriptPlayer::Line(const ScriptStep& step) const {
    return script_.source + " line " + std::to_string(step.line) + ": " + step.Describe();
}

void ScriptPlayer::Fail(const ScriptStep& step, const std::string& why) {
    // Only the first failure is kept.
    if (failure_.empty()) failure_ = Line(step) + ": " + why;
}

// Called once a frame with the run's clock; false means the script has failed. Nothing plays until
// `loaded` is true, and no step is skipped for being late.
bool ScriptPlayer::Frame(double runSeconds, bool loaded) {
    runSeconds_ = runSeconds;
    if (failed()) return false;
    if (!loaded) return true;
    // Sets the script's zero. If the load is first seen done at 3.2 s, a step at 1.5 is due at 4.7
    // s of the run.
    if (!loadedAt_) loadedAt_ = runSeconds;
    const double now = runSeconds - *loadedAt_;
    // A release uses up the frame, so the next step waits for another one even if it is already
    // due; press and release events of two steps never share a frame.
    if (busy_ != Busy::None && !Continue(now)) return !failed();
    while (next_ < script_.steps.size() && busy_ == Busy::None) {
        const ScriptStep& step = script_.steps[next_];
        if (step.at > now + kDueSlack) break;
        // Moved on before the step starts, so while a step is under way `next_` already names the
        // one after it and `current_` the step itself.
        ++next_;
        // False from Start means either a failure or a press that now needs later frames. Checks
        // and screenshots return true, so several can play in one frame.
        if (!Start(step, now)) return !failed();
    }
    return !failed();
}

// True when the next step may follow at this frame boundary.
bool ScriptPlayer::Start(const ScriptStep& step, double now) {
    // For taps, holds and checks this is called only after the step has passed its tests, so a
    // refused one shows up in the failure text alone.
    auto say = [&] {
        if (settings_.say) settings_.say("[" + ClockText(runSeconds_) + "] " + Line(step));
    };
    const Vector2 screen = finger_.screenSize();
    switch (step.kind) {
        case Kind::Tap:
        case Kind::TapScene:
        case Kind::Hold: {
            const TapAim aim =
                step.kind == Kind::TapScene ? finger_.AimAtSceneObject(step.path) : finger_.AimAtScreenObject(step.path);
            if (!aim) {
                Fail(step, aim.refusal);
                return false;
            }
            say();
            finger_.Press(aim.at);
            at_ = aim.at;
            // Points into the script's own step list, as `shots_` does, so that list must not
            // change while the script plays.
            current_ = &step;
            busy_ = step.kind == Kind::Hold ? Busy::Hold : Busy::TapRelease;
            return false;
        }
        case Kind::Drag:
            say();
            // The script measures height from the top and the pointer from the bottom: 0.25 on a
            // screen 1000 pixels high becomes 750.
            from_ = {step.from.x * screen.x, (1 - step.from.y) * screen.y};
            to_ = {step.to.x * screen.x, (1 - step.to.y) * screen.y};
            finger_.Press(from_);
            current_ = &step;
            busy_ = Busy::Drag;
            return false;
        case Kind::Key:
            say();
            finger_.Key(step.key, true);
            current_ = &step;
            busy_ = Busy::KeyUp;
            return false;
        case Kind::Expect: {
            std::string why;
            // Read once, in the frame the step plays, and compared exactly; the step does not wait
            // for the text to change.
            const std::optional<std::string> shown = finger_.TextAt(step.path, why);
            if (!shown) {
                Fail(step, why);
                return false;
            }
            if (*shown != step.text) {
                Fail(step, "it shows " + Field(*shown));
                return false;
            }
            say();
            return true;
        }
        case Kind::Screenshot:
            if (settings_.screenshots) {
                say();
                // Only noted here; the caller picks it up through TakeScreenshots.
                shots_.push_back(&step);
            }
            return true;
    }
    (void)now;
    return true;
}

// Goes on with the step under way; true when it is done and the boundary is still free.
bool ScriptPlayer::Continue(double now) {
    // Frame calls this only while a step is under way, so `current_` is set.
    const ScriptStep& step = *current_;
    switch (busy_) {
        case Busy::TapRelease:
            // Lets go at the pixel that was pressed, even if the object has moved since.
            finger_.Release(at_);
            busy_ = Busy::None;
            return false;
        case Busy::Hold:
            // Counted from the step's scripted time, not from the actual press: a 2 s hold at 1
            // that was pressed late at 1.3 is still released at 3.
            if (now + kDueSlack < step.at + step.seconds) return false;
            finger_.Release(at_);
            busy_ = Busy::None;
            return false;
        case Busy::Drag: {
            // Progress also follows the scripted time, so a 2 s drag at 1 is halfway at 2. A long
            // frame makes the pointer jump but does not delay the end.
            const double t = std::clamp((now - step.at) / step.seconds, 0.0, 1.0);
            const Vector2 at = from_ + (to_ - from_) * static_cast<float>(now + kDueSlack >= step.at + step.seconds ? 1.0 : t);
            if (now + kDueSlack < step.at + step.seconds) {
                finger_.MoveTo(at);
                return false;
            }
            // Ends exactly on `to_`, whatever the last frame's time was.
            finger_.Release(to_);
            busy_ = Busy::None;
            return false;
        }
        case Busy::KeyUp:
            finger_.Key(step.key, false);
            busy_ = Busy::None;
            return false;
        case Busy::None: return true;
    }
    return true;
}

// The swap empties the list, so each screenshot is handed out once. The pointers lead into this
// player's script and must not outlive it.
std::vector<const ScriptStep*> ScriptPlayer::TakeScreenshots() {
    std::vector<const ScriptStep*> out;
    out.swap(shots_);
    return out;
}

std::string ScriptPlayer::Unplayed() const {
    if (finished() || failed()) return {};
    // The step under way is chosen first: when it is the last one, `next_` is already past the end
    // of the list.
    const ScriptStep& step = busy_ != Busy::None ? *current_ : script_.steps[next_];
    const std::string when =
        loadedAt_ ? Number(runSeconds_ - *loadedAt_) + " s after load done" : "before load done";
    return Line(step) + ": not " + (busy_ != Busy::None ? "finished" : "played") + ", the run ended " + when;
}

}  // namespace secondgear
