#pragma once
// The builders the panels' layouts share over the pieces (Pieces.h): two
// placements, the check that a view's named children were made, nodes that fill
// their parent, a tint of a node's images, the pop-up that grows in, and a
// scrolled list.
#include <cstdint>
#include <functional>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "tools/uigen/Look.h"
#include "tools/uigen/Node.h"
#include "tools/uigen/Pieces.h"

namespace uigen {

// Placed by its top-left corner, `y` down from the parent's top; and centred on a point.
inline At TL(float x, float y, float w, float h) { return {{0, 1}, {0, 1}, {x, -y}, {w, h}}; }
inline At Centred(V2 pos, V2 size) { return {{0.5f, 0.5f}, {0.5f, 0.5f}, pos, size}; }

// The children a view's code finds by name must each be made: the generator stops otherwise.
inline void Need(const Node& root, const std::vector<std::string>& names) {
    std::set<std::string> made;
    std::function<void(const Node&)> walk = [&](const Node& n) {
        made.insert(n.name);
        for (const Node& k : n.kids) walk(k);
    };
    walk(root);
    for (const std::string& n : names)
        if (!made.count(n)) throw std::logic_error(root.name + " lacks its child " + n);
}

// The node fills its parent, inset by `inset` on every side.
inline void Stretch(Node& n, float inset = 0) {
    n.amin = {0, 0};
    n.amax = {1, 1};
    n.pos = {0, 0};
    n.size = {-2 * inset, -2 * inset};
}

inline Node Stretched(std::string name, float inset = 0) {
    Node n;
    n.name = std::move(name);
    Stretch(n, inset);
    return n;
}

// Every image of the node in `colour`.
inline void Tint(Node& n, uint32_t colour) {
    for (Comp& c : n.comps)
        if (c.type == "UI.Image")
            for (auto& [field, value] : c.fields)
                if (field == "color") value = look::Colour(colour);
}

// A pop-up frame (Pieces::PopupFrame) whose panel grows in and out.
inline Node GrowingPopup(Pieces& p, const std::string& rootName, const std::string& viewClass, int titleTextId,
                         const std::string& closeName, V2 size) {
    Node root = p.PopupFrame(rootName, viewClass, titleTextId, closeName, size);
    root.kids.front().C("UI.UiAnimation").F("kind", "1").F("duration", "0.25");
    return root;
}

// `scroll` scrolls `content` sideways or up and down through `view`, which masks
// it; the scroll rect names both by their ids.
inline void Scrolling(Node& scroll, Node view, Node content, bool horizontal) {
    view.C("UI.RectMask2D");
    const std::string viewRef = "&" + view.id, contentRef = "&" + content.id;
    view.Kid(std::move(content));
    scroll.Kid(std::move(view));
    scroll.C("UI.ScrollRect")
        .F("content", contentRef)
        .F("viewport", viewRef)
        .F("horizontal", horizontal ? "true" : "false")
        .F("vertical", horizontal ? "false" : "true");
}

// A list of rows scrolled up and down: `name` over a light shade, its viewport
// (ids "<idPrefix>_viewport", "<idPrefix>_content") with the rows laid one under
// another, a margin round them so that the mask does not cut their outlines.
inline Node RowList(Pieces& p, std::string name, const At& at, const std::string& idPrefix) {
    Node scroll = p.Group(std::move(name), at);
    scroll.C("UI.Image").F("color", look::Colour(look::kShade, 0.06f));
    Node view = Stretched("Viewport", 8);
    view.id = idPrefix + "_viewport";
    Node content;
    content.name = "Content";
    content.id = idPrefix + "_content";
    content.amin = {0, 1};
    content.amax = {1, 1};
    content.pivot = {0.5f, 1};
    content.size = {0, 0};
    content.C("UI.VerticalLayoutGroup")
        .F("padding", "{\"left\": 4, \"right\": 4, \"top\": 4, \"bottom\": 4}")
        .F("spacing", "12")
        .F("childControlWidth", "true")
        .F("childForceExpandWidth", "true");
    content.C("UI.ContentSizeFitter").F("verticalFit", "2");
    Scrolling(scroll, std::move(view), std::move(content), false);
    return scroll;
}

}  // namespace uigen
