#pragma once
// The walkable network of a scene: corridor nodes joined by links, and the
// solid boxes (walls, fences) that no path may cross. Paths are found on the
// ground plane (x, z); heights are carried through from the request.
//
// How a path is found (FindPath):
//   1. When the straight line from start to end crosses no box, the path is
//      that line.
//   2. Otherwise the start is joined to the nearest nodes it sees (a node is
//      seen when the line to it crosses no box), the end likewise, and the
//      shortest way through the links is searched (A*, straight-line distance
//      as the estimate).
//   3. The corners are then pulled tight: a corner is dropped when the corner
//      before it sees the one after it.
// No answer (a start or end that sees no node, or no chain of links between
// them) is an error path. The links themselves are scene data: whoever lays
// them out makes sure they cross no box (the content checks do).
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/nav/Path.h"
#include "engine/object/Component.h"
#include "engine/object/Schema.h"

namespace engine {

// A solid box, axis-aligned in world space. Only its ground rectangle counts.
struct NavBox {
    Vector3 center;
    Vector3 size;
    static void Describe(StructSchema<NavBox>& s) { s.Field("center", &NavBox::center).Field("size", &NavBox::size); }
};

class NavGraph : public Component {
public:
    static constexpr std::string_view kTypeName = "NavGraph";
    static void Describe(Schema& s) {
        s.Field("nodes", &NavGraph::nodes)
            .Field("links", &NavGraph::links)
            .Field("obstacles", &NavGraph::obstacles)
            .Field("entryNodes", &NavGraph::entryNodes);
    }

    // Corridor nodes in world space.
    std::vector<Vector3> nodes;
    // Pairs of node indexes: links[2k] and links[2k + 1] are joined both ways.
    std::vector<int> links;
    std::vector<NavBox> obstacles;
    // How many of the nearest seen nodes a start or end is joined to.
    int entryNodes = 6;

    // True when the ground line a-b crosses the inside of no box.
    bool IsClear(Vector3 a, Vector3 b) const;
    // Fills `corners` (start first, end last) and returns true, or returns false.
    bool FindPath(Vector3 start, Vector3 end, std::vector<Vector3>& corners) const;
    // Answers a path object: its corners, or its error.
    void Search(Path& path) const;
    // Rebuilds the link table and the boxes' index after the fields changed in code.
    void Rebuild();

    // The ground line a-b against the open inside of a box (touching an edge is no crossing).
    static bool SegmentCrossesBox(Vector3 a, Vector3 b, const NavBox& box);

private:
    void EnsureBuilt() const;
    // Node indexes seen from p, nearest first, at most entryNodes.
    void SeenNodes(Vector3 p, std::vector<int>& out) const;

    // How far inside its sides a box begins to stop a line.
    static constexpr float kBoxEdge = 1e-3f;

    void BuildBoxGrid() const;

    mutable bool built_ = false;
    mutable std::vector<std::vector<int>> adjacency_;
    // The solid boxes filed by the ground cells they cover, so that a line is
    // tried only against the boxes near it.
    struct BoxGrid {
        float minX = 0, minZ = 0, cell = 1;
        int nx = 0, nz = 0;  // no cells: no solid box
        std::vector<uint32_t> start;  // per cell, its first entry in items (one more at the end)
        std::vector<uint32_t> items;  // box indexes
        mutable std::vector<uint32_t> tried;  // per box, the last query that tried it
        mutable uint32_t query = 0;
        size_t boxes = 0;  // obstacles.size() when it was built
        int CellX(float x) const;
        int CellZ(float z) const;
    };
    mutable BoxGrid grid_;
    // Reused by every search (main thread only), so a search allocates nothing once warm.
    struct Scratch {
        std::vector<std::pair<float, int>> byDistance, open;
        std::vector<int> fromStart, toEnd, from;
        std::vector<float> g;
        std::vector<char> seesEnd, closed;
    };
    mutable Scratch scratch_;
};

}  // namespace engine
