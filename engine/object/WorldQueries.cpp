// Queries: by name and path (the name index), by walking the tree, and by type
// (the lists of components by type, in hierarchy order).
#include "engine/object/World.h"

#include <algorithm>
#include <array>
#include <atomic>

namespace engine {

// ---- finding ----

GameObject* World::WalkPath(GameObject* from, std::span<const std::string_view> segs, size_t i,
                            bool includeInactive) const {
    // Every name has been matched, so the object reached is the answer.
    if (i == segs.size()) return from;
    // Siblings may share a name, so a match whose own subtree lacks the rest of the path does not
    // end the search. With two children "A" of which only the second holds "B", the path A, B
    // fails in the first and goes on to the second.
    for (auto& c : from->children_)
        if (c->name_ == segs[i] && (includeInactive || c->activeInHierarchy_))
            if (GameObject* r = WalkPath(c.get(), segs, i + 1, includeInactive)) return r;
    return nullptr;
}

namespace {
// A path's names between slashes. Paths are short: they split into a buffer on
// the stack, so a find by path allocates nothing.
class PathSegments {
public:
    // Empty names are dropped: "/a//b/" gives a and b, and "/" gives nothing. The pieces are views
    // into the path's characters, which must outlive this object.
    explicit PathSegments(std::string_view path) {
        size_t pos = 0;
        // After a trailing slash pos equals the size; that last turn pushes nothing and moves pos
        // past the end.
        while (pos <= path.size()) {
            size_t slash = path.find('/', pos);
            if (slash == std::string_view::npos) slash = path.size();
            if (slash > pos) Push(path.substr(pos, slash - pos));
            pos = slash + 1;
        }
    }
    std::span<const std::string_view> span() const {
        // Once more_ is in use it holds the whole path, so one buffer is enough to read. The span
        // points into this object and dies with it.
        return more_.empty() ? std::span<const std::string_view>(few_.data(), n_) : std::span<const std::string_view>(more_);
    }

private:
    void Push(std::string_view seg) {
        if (n_ < few_.size()) {
            few_[n_++] = seg;
            return;
        }
        // The seventeenth name moves the first sixteen over, which keeps the path whole and in
        // order.
        if (more_.empty()) more_.assign(few_.begin(), few_.end());
        more_.push_back(seg);
    }
    std::array<std::string_view, 16> few_;
    size_t n_ = 0;
    std::vector<std::string_view> more_;
};
}  // namespace

// Among active objects of the same name the first in hierarchy order wins. The index's list is not
// relied on to be in that order, so all of it is compared.
GameObject* World::Find(std::string_view nameOrPath) const {
    if (nameOrPath.empty()) return nullptr;
    if (nameOrPath.find('/') != std::string_view::npos) return FindPath(nameOrPath, false);
    auto it = names_.find(nameOrPath);
    if (it == names_.end()) return nullptr;
    GameObject* best = nullptr;
    for (GameObject* o : it->second)
        if (o->activeInHierarchy_ && (!best || HierarchyLess(o, best))) best = o;
    return best;
}

GameObject* World::FindPath(std::string_view path, bool includeInactive) const {
    const PathSegments split(path);
    const std::span<const std::string_view> segs = split.span();
    if (segs.empty()) return nullptr;
    // A leading slash ties the first name to a root, with the survivors tried after the scenes.
    // Reading front() is valid because a path with a segment is not empty.
    if (path.front() == '/') {
        auto tryScene = [&](const Scene* s) -> GameObject* {
            for (auto& r : s->roots_)
                if (r->name_ == segs[0] && (includeInactive || r->activeInHierarchy_))
                    if (GameObject* hit = WalkPath(r.get(), segs, 1, includeInactive)) return hit;
            return nullptr;
        };
        for (auto& s : scenes_)
            if (GameObject* hit = tryScene(s.get())) return hit;
        return tryScene(survivors_.get());
    }
    auto it = names_.find(segs[0]);
    if (it == names_.end()) return nullptr;
    GameObject* bestStart = nullptr;
    GameObject* best = nullptr;
    for (GameObject* o : it->second) {
        if (!includeInactive && !o->activeInHierarchy_) continue;
        // The winner is decided by where the path starts, so a start later than the best one is
        // skipped before the costlier walk. If starts come at orders 5, 9 and 2 and the first has
        // a hit, 9 is skipped and 2 replaces 5 only if the rest of the path exists below it.
        if (bestStart && !HierarchyLess(o, bestStart)) continue;
        if (GameObject* hit = WalkPath(o, segs, 1, includeInactive)) {
            bestStart = o;
            best = hit;
        }
    }
    return best;
}

std::vector<GameObject*> World::FindAll(std::string_view name, bool includeInactive) const {
    std::vector<GameObject*> out;
    auto it = names_.find(name);
    if (it == names_.end()) return out;
    for (GameObject* o : it->second)
        if (includeInactive || o->activeInHierarchy_) out.push_back(o);
    std::sort(out.begin(), out.end(), HierarchyLess);
    return out;
}

// Parents are visited before their children. A false from visit stops the whole walk and is passed
// on as the result. Unless inactive objects are included, an inactive one hides its whole subtree.
bool World::ForEachObject(const std::function<bool(GameObject*)>& visit, bool includeInactive) const {
    std::function<bool(GameObject*)> walk = [&](GameObject* o) {
        if (!includeInactive && !o->activeInHierarchy_) return true;
        if (!visit(o)) return false;
        // The size is read again on each turn and children are reached by index, so a child
        // appended by visit is walked too.
        for (size_t i = 0; i < o->children_.size(); ++i)
            if (!walk(o->children_[i].get())) return false;
        return true;
    };
    // This loop holds iterators into scenes_, so visit must not add or remove scenes.
    for (auto& s : scenes_)
        for (size_t i = 0; i < s->roots_.size(); ++i)
            if (!walk(s->roots_[i].get())) return false;
    for (size_t i = 0; i < survivors_->roots_.size(); ++i)
        if (!walk(survivors_->roots_[i].get())) return false;
    return true;
}

GameObject* World::FindWithTag(std::string_view tag) const {
    GameObject* found = nullptr;
    ForEachObject(
        [&](GameObject* o) {
            if (o->tag_ == tag) found = o;
            return found == nullptr;
        },
        false);
    return found;
}

// An empty prefix matches the first object visited.
GameObject* World::FindPrefix(std::string_view prefix, bool includeInactive) const {
    GameObject* found = nullptr;
    ForEachObject(
        [&](GameObject* o) {
            if (std::string_view(o->name_).starts_with(prefix)) found = o;
            return found == nullptr;
        },
        includeInactive);
    return found;
}

// ---- components by type ----

bool World::Before(const Component* a, const Component* b) {
    // Orders by the owner's place in the hierarchy, then by seq_ within one object: order 3, seq 9
    // comes before order 4, seq 1.
    const uint64_t ka = a->owner_->order_, kb = b->owner_->order_;
    return ka != kb ? ka < kb : a->seq_ < b->seq_;
}

// A null is a hole left by ListRemove. A component being destroyed is left out even when inactive
// ones are wanted.
bool World::Counts(const Component* c, bool includeInactive) {
    return c && !c->destroying_ && (includeInactive || c->owner_->activeInHierarchy_);
}

size_t detail::NextTypeQueryId() {
    // Only uniqueness matters, so relaxed ordering is enough. The counter is shared by all worlds,
    // which is why Resolve grows queries_ to fit whatever id it gets.
    static std::atomic<size_t> next{0};
    return next.fetch_add(1, std::memory_order_relaxed);
}

// New components go to the unsorted tail behind l.sorted, and Place moves them into order later. A
// slot of 0 or more means already listed, so adding twice does nothing.
void World::ListAdd(Component* c) {
    if (c->typeSlot_ >= 0) return;
    const uint32_t id = c->type_->id;
    if (typeLists_.size() <= id) typeLists_.resize(id + 1);
    TypeList& l = typeLists_[id];
    // Each type enters presentTypes_ once, which lets Resolve read on from where it stopped.
    if (!l.seen) {
        l.seen = true;
        presentTypes_.push_back(id);
    }
    c->typeSlot_ = static_cast<int32_t>(l.items.size());
    l.items.push_back(c);
}

void World::ListRemove(Component* c) {
    if (c->typeSlot_ < 0) return;
    TypeList& l = typeLists_[c->type_->id];
    // The slot is emptied, not erased, so the slots stored in the other components stay right.
    l.items[static_cast<size_t>(c->typeSlot_)] = nullptr;
    ++l.holes;
    c->typeSlot_ = -1;
}

void World::ListsAdd(GameObject* o) {
    for (auto& c : o->components_) ListAdd(c.get());
}

// Expects the first l.sorted items to be in order apart from holes. It sorts only the tail and
// merges the two: orders 1, hole, 5 with a tail of 3 become 1, 3, 5 with no holes.
void World::Place(TypeList& l) const {
    if (l.sorted == l.items.size() && l.holes == 0) return;
    std::vector<Component*> tail;
    for (size_t i = l.sorted; i < l.items.size(); ++i)
        if (l.items[i]) tail.push_back(l.items[i]);
    std::sort(tail.begin(), tail.end(), Before);
    std::vector<Component*> out;
    out.reserve(l.items.size() - l.holes);
    size_t a = 0, b = 0;
    while (true) {
        while (a < l.sorted && !l.items[a]) ++a;
        if (a == l.sorted && b == tail.size()) break;
        if (b == tail.size() || (a < l.sorted && !Before(tail[b], l.items[a]))) out.push_back(l.items[a++]);
        else out.push_back(tail[b++]);
    }
    // Slots must follow the new positions, or ListRemove would empty another component's place.
    for (size_t i = 0; i < out.size(); ++i) out[i]->typeSlot_ = static_cast<int32_t>(i);
    l.items = std::move(out);
    l.sorted = l.items.size();
    l.holes = 0;
}

// Remembers which type lists satisfy a query, asking one live member on behalf of its whole type.
// The reference points into queries_, so resolving a new query may invalidate it.
World::TypeQuery& World::Resolve(size_t query, bool (*is)(const Component*)) const {
    if (queries_.size() <= query) queries_.resize(query + 1);
    TypeQuery& q = queries_[query];
    // The result tells whether the type could be judged, not whether it matched.
    auto check = [&](uint32_t id) {
        for (Component* c : typeLists_[id].items)
            if (c) {
                if (is(c)) q.lists.push_back(id);
                return true;
            }
        return false;  // no member to ask yet
    };
    // The last entry is swapped into the freed place, so i stays put to check that one too.
    for (size_t i = 0; i < q.unresolved.size();)
        if (check(q.unresolved[i])) {
            q.unresolved[i] = q.unresolved.back();
            q.unresolved.pop_back();
        } else {
            ++i;
        }
    for (; q.seen < presentTypes_.size(); ++q.seen)
        if (!check(presentTypes_[q.seen])) q.unresolved.push_back(presentTypes_[q.seen]);
    return q;
}

Component* World::FirstOfType(size_t query, bool (*is)(const Component*), bool includeInactive) const {
    const TypeQuery& q = Resolve(query, is);
    Component* best = nullptr;
    for (uint32_t id : q.lists) {
        TypeList& l = typeLists_[id];
        // Few unplaced: looked through; many: placed first.
        if (l.items.size() - l.sorted > 16 || l.holes > 64) Place(l);
        // The placed part is in order, so its first member that counts is its best. The tail has
        // no order and is compared in full.
        for (size_t i = 0; i < l.sorted; ++i)
            if (Component* c = l.items[i]; Counts(c, includeInactive)) {
                if (!best || Before(c, best)) best = c;
                break;
            }
        for (size_t i = l.sorted; i < l.items.size(); ++i)
            if (Component* c = l.items[i]; Counts(c, includeInactive) && (!best || Before(c, best))) best = c;
    }
    return best;
}

void World::CollectOfType(size_t query, bool (*is)(const Component*), bool includeInactive,
                          std::vector<Component*>& out) const {
    const TypeQuery& q = Resolve(query, is);
    for (uint32_t id : q.lists) {
        TypeList& l = typeLists_[id];
        Place(l);
        for (Component* c : l.items)
            if (Counts(c, includeInactive)) out.push_back(c);
    }
    // Each list is ordered by itself, but several joined end to end are not.
    if (q.lists.size() > 1) std::sort(out.begin(), out.end(), Before);
}

// Counting needs no order, so the lists are not placed; holes add 0.
size_t World::CountOfType(size_t query, bool (*is)(const Component*), bool includeInactive) const {
    const TypeQuery& q = Resolve(query, is);
    size_t n = 0;
    for (uint32_t id : q.lists)
        for (Component* c : typeLists_[id].items) n += Counts(c, includeInactive);
    return n;
}

}  // namespace engine
