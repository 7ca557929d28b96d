/*
 * Turns object trees built in code into the text of scene and template files. Value helpers such
 * as Num, Str and List give finished field text, which callers store on components; nodes own
 * their components and children. Write puts out the header, then walks each root depth first,
 * leaving out most values that equal their defaults. Children, components and fields keep the
 * order they were added in, so the same calls give the same bytes.
 */
#include "tools/scenegen/SceneText.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>

namespace scenegen {

// Scales each channel to 0 to 1: 0xFF8000 gives 1, about 0.502 and 0.
Col Rgb(uint32_t hex, float alpha) {
    return {static_cast<float>((hex >> 16) & 0xFF) / 255.0f, static_cast<float>((hex >> 8) & 0xFF) / 255.0f,
            static_cast<float>(hex & 0xFF) / 255.0f, alpha};
}

std::string Num(float v) {
    if (v == 0) return "0";  // no "-0"
    // Three decimals are plenty for placements and keep the files stable.
    const double r = std::round(static_cast<double>(v) * 1000.0) / 1000.0;
    char buf[32];
    // to_chars ignores the locale, so the decimal sign is a point on every machine. Trimming then
    // turns "1.500" into "1.5" and "2.000" into "2".
    auto res = std::to_chars(buf, buf + sizeof buf, r, std::chars_format::fixed, 3);
    std::string s(buf, res.ptr);
    while (!s.empty() && s.back() == '0') s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
    // A small negative such as -0.0001 rounds to "-0.000" and is trimmed to "-0", which the test
    // at the top can't catch.
    if (s == "-0") s = "0";
    return s;
}

std::string Int(long long v) { return std::to_string(v); }
std::string Bool(bool v) { return v ? "true" : "false"; }

// Quotes and backslashes get a backslash before them, and a newline becomes the two characters \n,
// so the value stays on its line.
std::string Str(std::string_view text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') out += '\\';
        if (c == '\n') {
            out += "\\n";
            continue;
        }
        out += c;
    }
    return out + "\"";
}

std::string Vec(V3 v) { return "(" + Num(v.x) + ", " + Num(v.y) + ", " + Num(v.z) + ")"; }
std::string Color(Col c) { return "(" + Num(c.r) + ", " + Num(c.g) + ", " + Num(c.b) + ", " + Num(c.a) + ")"; }
std::string RefTo(std::string_view id) { return "&" + std::string(id); }
std::string Asset(std::string_view path) { return "@" + Str(path); }

// Items must already be in written form; text has to go through Str first, as nothing is quoted
// here.
std::string List(const std::vector<std::string>& items) {
    std::string out = "[";
    for (size_t i = 0; i < items.size(); ++i) out += (i ? ", " : "") + items[i];
    return out + "]";
}

// The names are quoted here, the values are not.
std::string Struct(const std::vector<std::pair<std::string, std::string>>& fields) {
    std::string out = "{";
    for (size_t i = 0; i < fields.size(); ++i) out += (i ? ", " : "") + Str(fields[i].first) + ": " + fields[i].second;
    return out + "}";
}

// Children sit behind pointers, so the returned reference survives later calls to Child.
Node& Node::Child(std::string n) {
    children.push_back(std::make_unique<Node>(std::move(n)));
    return *children.back();
}

// Components are stored by value, so the next Add on this node may move them. Finish the chain of
// F calls before adding another.
Comp& Node::Add(std::string type, std::string cid) {
    comps.push_back({std::move(type), std::move(cid), true, {}});
    return comps.back();
}

// Overwrites layers already set further down, so a differing child must be set afterwards.
void Node::SetLayerDeep(int l) {
    layer = l;
    for (auto& c : children) c->SetLayerDeep(l);
}

// Includes the node itself, so a leaf counts 1.
size_t Node::Count() const {
    size_t n = 1;
    for (const auto& c : children) n += c->Count();
    return n;
}

namespace {

// Depth is shown by indentation, two spaces a level. The object line comes first, then its
// placement, components with their fields, and the children one level deeper.
void WriteNode(const Node& n, int depth, std::string& out) {
    const std::string pad(static_cast<size_t>(depth) * 2, ' ');
    out += pad + "object " + Str(n.name);
    if (!n.id.empty()) out += " id=" + n.id;
    if (n.tag != "Untagged") out += " tag=" + Str(n.tag);
    if (n.layer != 0) out += " layer=" + Int(n.layer);
    if (!n.active) out += " active=false";
    out += "\n";
    const bool moved = n.position.x != 0 || n.position.y != 0 || n.position.z != 0;
    const bool turned = n.rotation.x != 0 || n.rotation.y != 0 || n.rotation.z != 0;
    const bool scaled = n.scale.x != 1 || n.scale.y != 1 || n.scale.z != 1;
    // The rect line is written even with nothing on it, because it marks the node as a rect. Its
    // position comes from the layout, and the node's own position is not used.
    if (n.rect) {
        const RectLayout& l = n.layout;
        // A fresh layout serves as the defaults to compare with, so the struct's initialisers
        // remain the one place that sets them.
        const RectLayout d;
        out += pad + "  rect";
        auto pair = [](float a, float b) { return "(" + Num(a) + ", " + Num(b) + ")"; };
        if (l.minX != d.minX || l.minY != d.minY) out += " anchorMin=" + pair(l.minX, l.minY);
        if (l.maxX != d.maxX || l.maxY != d.maxY) out += " anchorMax=" + pair(l.maxX, l.maxY);
        if (l.pivotX != d.pivotX || l.pivotY != d.pivotY) out += " pivot=" + pair(l.pivotX, l.pivotY);
        if (l.w != d.w || l.h != d.h) out += " size=" + pair(l.w, l.h);
        if (l.x != d.x || l.y != d.y) out += " position=" + pair(l.x, l.y);
        if (turned) out += " rotation=" + Vec(n.rotation);
        if (scaled) out += " scale=" + Vec(n.scale);
        out += "\n";
    } else if (moved || turned || scaled) {
        out += pad + "  transform";
        if (moved) out += " position=" + Vec(n.position);
        if (turned) out += " rotation=" + Vec(n.rotation);
        if (scaled) out += " scale=" + Vec(n.scale);
        out += "\n";
    }
    for (const auto& c : n.comps) {
        out += pad + "  component " + c.type;
        if (!c.id.empty()) out += " id=" + c.id;
        if (!c.enabled) out += " enabled=false";
        out += "\n";
        for (const auto& [k, v] : c.fields) out += pad + "    " + k + " = " + v + "\n";
    }
    for (const auto& child : n.children) WriteNode(*child, depth + 1, out);
}

}  // namespace

std::string Write(const std::vector<const Node*>& roots, std::string_view header) {
    std::string out;
    size_t pos = 0;
    // Each header line becomes a comment line. "a\nb\n" gives two, since a closing newline leaves
    // nothing to read, and an empty header gives none.
    while (pos < header.size()) {
        size_t end = header.find('\n', pos);
        if (end == std::string_view::npos) end = header.size();
        out += "# " + std::string(header.substr(pos, end - pos)) + "\n";
        pos = end + 1;
    }
    for (const Node* r : roots) WriteNode(*r, 0, out);
    return out;
}

}  // namespace scenegen
