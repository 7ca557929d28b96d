/*
 * Runs two checks over parsed trees and counts what they looked at. GuideTargets looks up each
 * target that a guide row fills in, in one file after another through Resolver, which also accepts
 * the names of run-time copies. ShownNames walks each tree with the chain of objects from the root
 * down to the current one, and judges the text fields against that chain and the text table. In
 * both, `checked` equals `fine` plus the number of lines.
 */
#include "tools/contentcheck/Reports.h"

#include <cctype>
#include <functional>
#include <set>

#include "tools/contentcheck/Paths.h"

namespace contentcheck {

using engine::ComponentSpec;
using engine::ObjectSpec;
using engine::Value;

namespace {

constexpr std::string_view kClone = "(Clone)";

// The name a step gives to a copy: "X(Clone)" or "X(Clone)12" gives "X"; none otherwise.
std::string CopyOf(const std::string& step) {
    size_t end = step.size();
    while (end > 0 && std::isdigit(static_cast<unsigned char>(step[end - 1]))) --end;
    // For "Row(Clone)12" the digits are skipped first, `end` becomes 10, the seven characters
    // before it match and "Row" is returned. "Row12" is no copy, and a bare "(Clone)" gives the
    // empty string too, which callers read as no copy.
    if (end < kClone.size() || step.compare(end - kClone.size(), kClone.size(), kClone) != 0) return {};
    return step.substr(0, end - kClone.size());
}

// Keeps only a reference to the file list, so it must not outlive the list it was made with.
struct Resolver {
    const std::vector<ContentFile>& files;

    // The object `o` of `file` taken for step i - 1: does the rest of the path follow?
    bool Rest(const ContentFile& file, const ObjectSpec& o, const std::vector<std::string>& steps, size_t i) const {
        if (i == steps.size()) return true;
        for (const ObjectSpec& c : o.children)
            if (c.name == steps[i] && Rest(file, c, steps, i + 1)) return true;
        // A copy made at run time, of a row of the same template, may hang here.
        const std::string copied = CopyOf(steps[i]);
        // Copies are accepted in templates only; in a scene each step after the first has to match
        // a real child.
        if (copied.empty() || file.scene) return false;
        bool hit = false;
        // The original may sit anywhere in the template, and the path goes on below it: for
        // "List/Row(Clone)3/Icon" any "Row" with a child "Icon" will do, wherever "List" is.
        // ForEach cannot be stopped early, so `hit` turns the remaining visits into no-ops.
        ForEach(*file.roots, [&](const ObjectSpec& m) {
            if (!hit && m.name == copied) hit = Rest(file, m, steps, i + 1);
        });
        return hit;
    }

    bool Resolves(const std::string& target) const {
        const std::vector<std::string> steps = Steps(target);
        if (steps.empty()) return false;
        const bool fromRoot = target.front() == '/';
        const std::string copied = CopyOf(steps[0]);
        for (const ContentFile& f : files) {
            bool hit = false;
            auto start = [&](const ObjectSpec& o) {
                // A template's objects may also be there as copies (its root always is).
                if (!hit && (o.name == steps[0] || (!f.scene && !copied.empty() && o.name == copied)))
                    hit = Rest(f, o, steps, 1);
            };
            for (const ObjectSpec& r : *f.roots) {
                start(r);
                // The root has just been tried, so only what is below it is walked here. A target
                // with a leading slash may start at roots alone.
                if (!fromRoot) ForEach(r.children, start);
            }
            if (hit) return true;
        }
        return false;
    }
};

const Value* Field(const ComponentSpec& c, const std::string& name) {
    for (const auto& f : c.fields)
        if (f.name == name) return &f.value;
    return nullptr;
}

bool AllDigits(const std::string& s) {
    if (s.empty()) return false;
    for (char c : s)
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    return true;
}

}  // namespace

Report GuideTargets(const RowPakSpace::Table& table, const std::vector<ContentFile>& files) {
    Report r;
    const Resolver resolver{files};
    for (const auto& step : table.VoGuidData) {
        // Pairs each column's name with a pointer to its text, so that one loop checks all four
        // and the message can name the column.
        const std::pair<const char*, const std::string*> targets[] = {{"InvokeAIPool", &step.InvokeAIPool},
                                                                       {"FollowTarget", &step.FollowTarget},
                                                                       {"SceneTarget", &step.SceneTarget},
                                                                       {"UITarget", &step.UITarget}};
        for (const auto& [column, target] : targets) {
            if (target->empty()) continue;
            ++r.checked;
            if (resolver.Resolves(*target)) ++r.fine;
            else r.lines.push_back("guide step " + std::to_string(step.ID) + " " + column + " \"" + *target +
                                   "\": no such object in the templates or the scene");
        }
    }
    return r;
}

Report ShownNames(const RowPakSpace::Table& table, const std::vector<ContentFile>& files) {
    Report r;
    std::set<int> ids;
    for (const auto& row : table.MultiLanguage) ids.insert(row.ID);
    static const std::set<std::string> samples = {"Common/Prefabs/UI/MainView/MainView", "Prefab/UIView/TestView01"};
    for (const ContentFile& f : files) {
        if (samples.count(f.name)) continue;
        // The current object is pushed before its texts are judged, so a text equal to its own
        // object's name is caught as well as one equal to an ancestor's.
        std::vector<const ObjectSpec*> above;
        std::function<void(const ObjectSpec&)> walk = [&](const ObjectSpec& o) {
            above.push_back(&o);
            bool translated = false;
            // This needs a pass of its own, because the translating component may come after the
            // text component in the list. TextMulLanguage counts by its presence, MultiLanTextMesh
            // only when its flag is true.
            for (const ComponentSpec& c : o.components)
                if (c.type == "TextMulLanguage") translated = true;
                else if (c.type == "MultiLanTextMesh")
                    if (const Value* own = Field(c, "是否使用控件中字符"); own && own->boolean) translated = true;
            for (const ComponentSpec& c : o.components) {
                if (c.type != "UI.Text" && c.type != "UI.RichText" && c.type != "TextMesh") continue;
                const engine::FieldSpec* text = nullptr;
                for (const auto& field : c.fields)
                    if (field.name == "text") text = &field;
                if (!text || text->value.kind != Value::Kind::String || text->value.text.empty()) continue;
                const Value* v = &text->value;
                ++r.checked;
                const std::string where = f.name + ":" + std::to_string(text->line) + ": ";
                const std::string& shown = v->text;
                std::string problem;
                for (const ObjectSpec* a : above)
                    if (a->name == shown) problem = "shows the object name \"" + shown + "\"";
                // Digits alone count as a text id from five characters on, so "2024" passes as
                // ordinary content and "20240" does not. The length test below comes before
                // `stoi`, which would throw on a number too large for an int; nine digits always
                // fit.
                if (problem.empty() && AllDigits(shown) && shown.size() >= 5) {
                    if (!translated) problem = "shows the text id " + shown;
                    // No id has more than nine digits.
                    else if (shown.size() > 9 || !ids.count(std::stoi(shown)))
                        problem = "text id " + shown + " has no row in the text table";
                }
                if (problem.empty()) ++r.fine;
                else r.lines.push_back(where + problem);
            }
            for (const ObjectSpec& c : o.children) walk(c);
            // Undoes the push above, so that the next sibling does not see this object as an
            // ancestor.
            above.pop_back();
        };
        for (const ObjectSpec& root : *f.roots) walk(root);
    }
    return r;
}

}  // namespace contentcheck
