/*
 * Finds walkable paths on the ground plane around box obstacles, ignoring height. A search first
 * tries the straight line; if that is blocked, it runs A* over the linked nodes, entering and
 * leaving by nodes in clear view, then cuts out needless corners. Each line-of-sight test goes
 * through a grid that narrows down the boxes to try. Grid and adjacency are built on first use,
 * and const searches write to them and to shared working lists, so searches on one graph must not
 * overlap across threads.
 */
#include "engine/nav/NavGraph.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

namespace {

float GroundDistance(Vector3 a, Vector3 b) {
    const float dx = a.x - b.x, dz = a.z - b.z;
    return std::sqrt(dx * dx + dz * dz);
}

}  // namespace

// Clips the segment against the four sides in turn, keeping the part from t0 to t1 that is still
// inside. With open half sizes of 1 around the origin, a line from x = -2 to x = 2 at z = 0 gives
// t0 = 0.25 and t1 = 0.75, so it crosses.
bool NavGraph::SegmentCrossesBox(Vector3 a, Vector3 b, const NavBox& box) {
    // The open inside: a line along an edge or through a corner does not cross.
    const float hx = std::abs(box.size.x) / 2 - kBoxEdge, hz = std::abs(box.size.z) / 2 - kBoxEdge;
    if (hx <= 0 || hz <= 0) return false;
    const float minX = box.center.x - hx, maxX = box.center.x + hx;
    const float minZ = box.center.z - hz, maxZ = box.center.z + hz;
    // Wholly to one side: most boxes are, and the clipping below would say no as well.
    if (std::max(a.x, b.x) < minX || std::min(a.x, b.x) > maxX || std::max(a.z, b.z) < minZ ||
        std::min(a.z, b.z) > maxZ)
        return false;
    const float dx = b.x - a.x, dz = b.z - a.z;
    float t0 = 0, t1 = 1;
    const float p[4] = {-dx, dx, -dz, dz};
    const float q[4] = {a.x - minX, maxX - a.x, a.z - minZ, maxZ - a.z};
    for (int i = 0; i < 4; ++i) {
        // Parallel to this side: there is nothing to clip, and the line either lies outside it or
        // leaves the range as it is.
        if (p[i] == 0) {
            if (q[i] <= 0) return false;
            continue;
        }
        const float r = q[i] / p[i];
        if (p[i] < 0) t0 = std::max(t0, r);
        else t1 = std::min(t1, r);
        // An empty range is a miss, and so is a single point, which is how touching a corner comes
        // out as no crossing.
        if (t0 >= t1) return false;
    }
    return true;
}

bool NavGraph::IsClear(Vector3 a, Vector3 b) const {
    EnsureBuilt();
    const BoxGrid& grid = grid_;
    // No box has an inside to cross, and the start list is empty, so the lookup below must not
    // run.
    if (grid.nx == 0) return true;
    // Only the boxes filed in the cells under the line's bounding rectangle can
    // cross it; each is tried once.
    const int x0 = grid.CellX(std::min(a.x, b.x)), x1 = grid.CellX(std::max(a.x, b.x));
    const int z0 = grid.CellZ(std::min(a.z, b.z)), z1 = grid.CellZ(std::max(a.z, b.z));
    // Stamping boxes with a query number marks them as tried without clearing the whole list for
    // each line.
    if (++grid.query == 0) {  // the count came round: forget every earlier try
        std::fill(grid.tried.begin(), grid.tried.end(), 0);
        grid.query = 1;
    }
    const uint32_t query = grid.query;
    for (int z = z0; z <= z1; ++z)
        for (int x = x0; x <= x1; ++x) {
            const size_t cell = static_cast<size_t>(z) * static_cast<size_t>(grid.nx) + static_cast<size_t>(x);
            for (uint32_t k = grid.start[cell]; k < grid.start[cell + 1]; ++k) {
                const uint32_t box = grid.items[k];
                if (grid.tried[box] == query) continue;
                grid.tried[box] = query;
                if (SegmentCrossesBox(a, b, obstacles[box])) return false;
            }
        }
    return true;
}

namespace {
// The cell of a coordinate along one side of n cells, clamped; a coordinate that
// is no number at all falls in the first cell rather than outside the grid.
int CellOf(float at, float origin, float cell, int n) {
    const float f = std::floor((at - origin) / cell);
    // Written as a negated test so that NaN, which fails every comparison, lands here too.
    if (!(f > 0)) return 0;
    // Compared as floats before the cast, since converting a float too large for int is undefined.
    return f < static_cast<float>(n - 1) ? static_cast<int>(f) : n - 1;
}
}  // namespace

int NavGraph::BoxGrid::CellX(float x) const { return CellOf(x, minX, cell, nx); }

int NavGraph::BoxGrid::CellZ(float z) const { return CellOf(z, minZ, cell, nz); }

// Files each solid box under every cell its bounds touch, then flattens the lists: items holds the
// box indices cell after cell, and start says where each cell begins. Cells holding 2, 0 and 1
// boxes give start 0, 2, 2, 3.
void NavGraph::BuildBoxGrid() const {
    BoxGrid& g = grid_;
    g = BoxGrid{};
    // Recorded before the early return below, so a graph with only flat boxes does not rebuild on
    // every query.
    g.boxes = obstacles.size();
    // Each box's open inside, as SegmentCrossesBox sees it; flat boxes stop nothing.
    struct Bounds {
        float minX, maxX, minZ, maxZ;
    };
    std::vector<std::pair<uint32_t, Bounds>> solid;
    for (size_t i = 0; i < obstacles.size(); ++i) {
        const NavBox& box = obstacles[i];
        const float hx = std::abs(box.size.x) / 2 - kBoxEdge, hz = std::abs(box.size.z) / 2 - kBoxEdge;
        if (!(hx > 0 && hz > 0)) continue;
        solid.push_back({static_cast<uint32_t>(i), {box.center.x - hx, box.center.x + hx, box.center.z - hz, box.center.z + hz}});
    }
    if (solid.empty()) return;
    float maxX = solid[0].second.maxX, maxZ = solid[0].second.maxZ;
    g.minX = solid[0].second.minX;
    g.minZ = solid[0].second.minZ;
    for (const auto& [i, b] : solid) {
        g.minX = std::min(g.minX, b.minX);
        g.minZ = std::min(g.minZ, b.minZ);
        maxX = std::max(maxX, b.maxX);
        maxZ = std::max(maxZ, b.maxZ);
    }
    // About 32 cells along the longer side.
    constexpr int kCells = 32;
    // An area of 64 by 16 gets cells of 2, so nx is 33 and nz is 9; the extra cell takes boxes
    // ending exactly on the far edge. The lower bound keeps the divisions below away from a zero
    // cell size.
    g.cell = std::max({(maxX - g.minX) / kCells, (maxZ - g.minZ) / kCells, 1e-3f});
    g.nx = std::clamp(static_cast<int>((maxX - g.minX) / g.cell) + 1, 1, kCells + 1);
    g.nz = std::clamp(static_cast<int>((maxZ - g.minZ) / g.cell) + 1, 1, kCells + 1);
    const size_t cells = static_cast<size_t>(g.nx) * static_cast<size_t>(g.nz);
    std::vector<std::vector<uint32_t>> filed(cells);
    for (const auto& [i, b] : solid)
        for (int z = g.CellZ(b.minZ); z <= g.CellZ(b.maxZ); ++z)
            for (int x = g.CellX(b.minX); x <= g.CellX(b.maxX); ++x)
                filed[static_cast<size_t>(z) * static_cast<size_t>(g.nx) + static_cast<size_t>(x)].push_back(i);
    g.start.reserve(cells + 1);
    for (const auto& list : filed) {
        g.start.push_back(static_cast<uint32_t>(g.items.size()));
        g.items.insert(g.items.end(), list.begin(), list.end());
    }
    // A closing entry, so that start[cell + 1] exists for the last cell too.
    g.start.push_back(static_cast<uint32_t>(g.items.size()));
    // Sized by all obstacles, not just the solid ones, because items holds indices into obstacles.
    g.tried.assign(obstacles.size(), 0);
}

void NavGraph::Rebuild() {
    built_ = false;
    EnsureBuilt();
}

// Notices only a changed number of obstacles. After moving a box in place or editing nodes or
// links, call Rebuild, or searches go on with the old grid and adjacency.
void NavGraph::EnsureBuilt() const {
    if (built_ && grid_.boxes == obstacles.size()) return;
    BuildBoxGrid();
    adjacency_.assign(nodes.size(), {});
    const int n = static_cast<int>(nodes.size());
    // links is a flat list of index pairs: 0, 1, 1, 2 joins node 0 to 1 and 1 to 2. An odd index
    // left at the end is ignored.
    for (size_t k = 0; k + 1 < links.size(); k += 2) {
        const int a = links[k], b = links[k + 1];
        if (a < 0 || b < 0 || a >= n || b >= n || a == b) continue;
        adjacency_[static_cast<size_t>(a)].push_back(b);
        adjacency_[static_cast<size_t>(b)].push_back(a);
    }
    built_ = true;
}

void NavGraph::SeenNodes(Vector3 p, std::vector<int>& out) const {
    out.clear();
    // Nearest first, taken off a heap: usually only the first few are needed.
    auto& byDistance = scratch_.byDistance;
    byDistance.clear();
    for (size_t i = 0; i < nodes.size(); ++i) byDistance.emplace_back(GroundDistance(p, nodes[i]), static_cast<int>(i));
    const auto nearer = std::greater<std::pair<float, int>>();
    std::make_heap(byDistance.begin(), byDistance.end(), nearer);
    const size_t want = static_cast<size_t>(std::max(1, entryNodes));
    // Each pop moves the nearest remaining node to the back and shrinks the heap by one. Blocked
    // nodes do not count towards the wanted number, so the search goes on outwards until enough
    // are seen or none are left.
    for (auto end = byDistance.end(); end != byDistance.begin() && out.size() < want; --end) {
        std::pop_heap(byDistance.begin(), end, nearer);
        const int i = (end - 1)->second;
        if (IsClear(p, nodes[static_cast<size_t>(i)])) out.push_back(i);
    }
}

bool NavGraph::FindPath(Vector3 start, Vector3 end, std::vector<Vector3>& corners) const {
    corners.clear();
    if (IsClear(start, end)) {
        corners = {start, end};
        return true;
    }
    EnsureBuilt();
    // Working lists kept between searches: agents ask for paths all the time.
    Scratch& w = scratch_;
    std::vector<int>& fromStart = w.fromStart;
    std::vector<int>& toEnd = w.toEnd;
    SeenNodes(start, fromStart);
    SeenNodes(end, toEnd);
    if (fromStart.empty() || toEnd.empty()) return false;

    // A* over the nodes, with the end as an extra node reached from the nodes it sees.
    const int n = static_cast<int>(nodes.size());
    // Index n, one past the real nodes, stands for the end point; g, from and closed have a slot
    // for it.
    const int goal = n;
    std::vector<char>& seesEnd = w.seesEnd;
    seesEnd.assign(static_cast<size_t>(n), 0);
    for (int i : toEnd) seesEnd[static_cast<size_t>(i)] = 1;
    constexpr float kInf = std::numeric_limits<float>::infinity();
    std::vector<float>& g = w.g;
    g.assign(static_cast<size_t>(n + 1), kInf);
    std::vector<int>& from = w.from;
    from.assign(static_cast<size_t>(n + 1), -2);  // -1: reached from the start
    using Item = std::pair<float, int>;
    std::vector<Item>& open = w.open;  // a heap, nearest estimate on top
    open.clear();
    const auto later = std::greater<Item>();
    auto pointOf = [&](int i) { return i == goal ? end : nodes[static_cast<size_t>(i)]; };
    // Records a cheaper way to reach i. An older heap entry for i is left in place and skipped
    // later through closed. Equal costs are refused, so duplicate links add nothing.
    auto relax = [&](int i, int via, float cost) {
        if (cost >= g[static_cast<size_t>(i)]) return;
        g[static_cast<size_t>(i)] = cost;
        from[static_cast<size_t>(i)] = via;
        open.emplace_back(cost + GroundDistance(pointOf(i), end), i);
        std::push_heap(open.begin(), open.end(), later);
    };
    for (int i : fromStart) relax(i, -1, GroundDistance(start, nodes[static_cast<size_t>(i)]));
    std::vector<char>& closed = w.closed;
    closed.assign(static_cast<size_t>(n + 1), 0);
    while (!open.empty()) {
        std::pop_heap(open.begin(), open.end(), later);
        const int i = open.back().second;
        open.pop_back();
        if (closed[static_cast<size_t>(i)]) continue;
        closed[static_cast<size_t>(i)] = 1;
        // The straight-line estimate never exceeds the real remaining distance, so the first time
        // the goal comes off the heap its path is the shortest in this graph.
        if (i == goal) break;
        const Vector3 at = nodes[static_cast<size_t>(i)];
        const float base = g[static_cast<size_t>(i)];
        // Links are taken as walkable; they are not tested against the boxes.
        for (int j : adjacency_[static_cast<size_t>(i)]) relax(j, i, base + GroundDistance(at, nodes[static_cast<size_t>(j)]));
        if (seesEnd[static_cast<size_t>(i)]) relax(goal, i, base + GroundDistance(at, end));
    }
    if (from[static_cast<size_t>(goal)] == -2) return false;

    std::vector<Vector3> chain = {end};
    // Walks back from the goal and ends at the -1 that marks a node entered from the start.
    for (int i = from[static_cast<size_t>(goal)]; i >= 0; i = from[static_cast<size_t>(i)])
        chain.push_back(nodes[static_cast<size_t>(i)]);
    chain.push_back(start);
    std::reverse(chain.begin(), chain.end());

    // Pull the corners tight.
    corners.push_back(chain.front());
    // From each corner, jumps to the farthest later point in clear view, or to the next one if
    // none is. For S, A, B, E where S sees B but not E, this gives S, B, E.
    for (size_t i = 0; i + 1 < chain.size();) {
        size_t j = chain.size() - 1;
        while (j > i + 1 && !IsClear(chain[i], chain[j])) --j;
        corners.push_back(chain[j]);
        i = j;
    }
    return true;
}

void NavGraph::Search(Path& path) const {
    // A local list, so a failed search does not overwrite vectorPath here.
    std::vector<Vector3> corners;
    if (FindPath(path.startPoint, path.endPoint, corners)) path.vectorPath = std::move(corners);
    else path.Fail("No path found");
}

}  // namespace engine
