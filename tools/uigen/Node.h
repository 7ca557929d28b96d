/*
 * Models a scene object tree as plain values and writes it out as indented text. A builder fills
 * in a Node, adds components with C and their fields with F, and hands finished subtrees to Kid,
 * which takes them over by value. Text then writes a header and lets Emit walk the tree, parent
 * before children. Field values are kept as ready text, so numbers and quotes are formatted when a
 * field is added, not when the tree is written.
 */
#pragma once
// The object trees of the templates and their text form (the scene file format).
#include <cmath>
#include <cstdio>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace uigen {

inline const std::string kRes = "content/resources/";

struct V2 {
    float x = 0, y = 0;
};

// Whole values below ten million are written without a decimal point (480 gives "480"); the rest
// go through %g, so 0.55 gives "0.55". The magnitude test keeps the cast to int in range.
inline std::string Num(float v) {
    char buf[32];
    if (v == std::floor(v) && std::fabs(v) < 1e7f) std::snprintf(buf, sizeof buf, "%d", static_cast<int>(v));
    else std::snprintf(buf, sizeof buf, "%g", static_cast<double>(v));
    return buf;
}
inline std::string Tup(V2 v) { return "(" + Num(v.x) + ", " + Num(v.y) + ")"; }
inline std::string Str(const std::string& s) { return "\"" + s + "\""; }
inline std::string Rgba(float r, float g, float b, float a = 1) {
    return "(" + Num(r) + ", " + Num(g) + ", " + Num(b) + ", " + Num(a) + ")";
}

struct Comp {
    std::string type;
    std::string id;
    std::vector<std::pair<std::string, std::string>> fields;
    Comp& F(std::string name, std::string value) {
        fields.emplace_back(std::move(name), std::move(value));
        return *this;
    }
};

struct Node {
    std::string name;
    std::string id;
    bool active = true;
    V2 amin{0.5f, 0.5f}, amax{0.5f, 0.5f}, pivot{0.5f, 0.5f}, size{100, 100}, pos{0, 0};
    std::vector<Comp> comps;
    std::vector<Node> kids;

    // The reference points into `comps`, so finish the chain of F calls before the next C on this
    // node, which may move the storage. Kid's result has the same limit.
    Comp& C(std::string type, std::string cid = {}) {
        comps.push_back({std::move(type), std::move(cid), {}});
        return comps.back();
    }
    Node& Kid(Node n) {
        kids.push_back(std::move(n));
        return kids.back();
    }
};

inline void Emit(std::ostringstream& out, const Node& n, int level) {
    const std::string in(static_cast<size_t>(level) * 2, ' ');
    out << in << "object " << Str(n.name);
    if (!n.id.empty()) out << " id=" << n.id;
    if (!n.active) out << " active=false";
    out << "\n";
    out << in << "  rect anchorMin=" << Tup(n.amin) << " anchorMax=" << Tup(n.amax) << " pivot=" << Tup(n.pivot)
        << " size=" << Tup(n.size) << " position=" << Tup(n.pos) << "\n";
    for (const Comp& c : n.comps) {
        out << in << "  component " << c.type;
        if (!c.id.empty()) out << " id=" << c.id;
        out << "\n";
        for (const auto& [k, v] : c.fields) out << in << "    " << k << " = " << v << "\n";
    }
    for (const Node& k : n.kids) Emit(out, k, level + 1);
}

inline std::string Text(const Node& root, const std::string& what) {
    std::ostringstream out;
    out << "# " << what << "\n# Written by uigen (tools/uigen); edit the generator, not this file.\n";
    Emit(out, root, 0);
    return out.str();
}

}  // namespace uigen
