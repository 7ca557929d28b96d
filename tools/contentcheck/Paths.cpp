/*
 * Finds objects in parsed trees by splitting a path into steps and matching one step per level.
 * FindPath tries every object that fits a step until the whole path is matched, while FindBelow
 * commits to the first child of each name. The results point into the caller's trees and hold only
 * while those trees stay unchanged.
 */
#include "tools/contentcheck/Paths.h"

namespace contentcheck {

using engine::ObjectSpec;

std::vector<std::string> Steps(std::string_view path) {
    std::vector<std::string> steps;
    size_t at = 0;
    // The last step sets `slash` to the path's size, so `at` ends one past it and the loop stops.
    // "/a//b/" gives "a" and "b".
    while (at <= path.size()) {
        size_t slash = path.find('/', at);
        if (slash == std::string_view::npos) slash = path.size();
        if (slash > at) steps.emplace_back(path.substr(at, slash - at));
        at = slash + 1;
    }
    return steps;
}

namespace {

// The object at steps[i..] with `o` taken for steps[i - 1].
const ObjectSpec* Walk(const ObjectSpec& o, const std::vector<std::string>& steps, size_t i) {
    if (i == steps.size()) return &o;
    // A dead end falls back to the next sibling: of two children named "a", the second is used
    // when only it has the "b" of "a/b".
    for (const ObjectSpec& c : o.children)
        if (c.name == steps[i])
            if (const ObjectSpec* hit = Walk(c, steps, i + 1)) return hit;
    return nullptr;
}

}  // namespace

const ObjectSpec* FindPath(const std::vector<ObjectSpec>& roots, std::string_view path) {
    const std::vector<std::string> steps = Steps(path);
    if (steps.empty()) return nullptr;
    const bool fromRoot = path.front() == '/';
    const ObjectSpec* found = nullptr;
    std::function<void(const ObjectSpec&, bool)> visit = [&](const ObjectSpec& o, bool isRoot) {
        if (found) return;
        if (o.name == steps[0] && (isRoot || !fromRoot)) found = Walk(o, steps, 1);
        // After a leading slash only roots may match the first step, so there is no descent.
        if (!fromRoot)
            for (const ObjectSpec& c : o.children) visit(c, false);
    };
    for (const ObjectSpec& r : roots) visit(r, true);
    return found;
}

const ObjectSpec* FindBelow(const std::vector<ObjectSpec>& children, std::string_view path) {
    const std::vector<std::string> steps = Steps(path);
    if (steps.empty()) return nullptr;
    // The first child of each name, as the engine takes it.
    const std::vector<ObjectSpec>* list = &children;
    const ObjectSpec* cur = nullptr;
    for (const std::string& step : steps) {
        cur = nullptr;
        for (const ObjectSpec& c : *list)
            if (c.name == step) {
                cur = &c;
                break;
            }
        if (!cur) return nullptr;
        list = &cur->children;
    }
    return cur;
}

void ForEach(const std::vector<ObjectSpec>& roots, const std::function<void(const ObjectSpec&)>& visit) {
    std::function<void(const ObjectSpec&)> walk = [&](const ObjectSpec& o) {
        visit(o);
        for (const ObjectSpec& c : o.children) walk(c);
    };
    for (const ObjectSpec& r : roots) walk(r);
}

}  // namespace contentcheck
