#pragma once
// Object trees written in the scene and template file format (engine/scene/SceneFile.h).
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace scenegen {

struct V3 {
    float x = 0, y = 0, z = 0;
    V3 operator+(V3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    V3 operator-(V3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    V3 operator*(float s) const { return {x * s, y * s, z * s}; }
};

struct Col {
    float r = 1, g = 1, b = 1, a = 1;
};
Col Rgb(uint32_t hex, float alpha = 1);

// Field values as they are written.
std::string Num(float v);
std::string Int(long long v);
std::string Bool(bool v);
std::string Str(std::string_view text);
std::string Vec(V3 v);
std::string Color(Col c);
std::string RefTo(std::string_view id);
std::string Asset(std::string_view path);
std::string List(const std::vector<std::string>& items);
// {"name": value, ...} for a described struct.
std::string Struct(const std::vector<std::pair<std::string, std::string>>& fields);

// A rect transform's layout (the engine's defaults: centred, 100 x 100).
struct RectLayout {
    float minX = 0.5f, minY = 0.5f, maxX = 0.5f, maxY = 0.5f;
    float pivotX = 0.5f, pivotY = 0.5f;
    float w = 100, h = 100;
    float x = 0, y = 0;
};

struct Comp {
    std::string type;
    std::string id;
    bool enabled = true;
    std::vector<std::pair<std::string, std::string>> fields;

    Comp& F(std::string name, std::string value) {
        fields.emplace_back(std::move(name), std::move(value));
        return *this;
    }
};

struct Node {
    std::string name;
    std::string id;
    std::string tag = "Untagged";
    int layer = 0;
    bool active = true;
    V3 position, rotation, scale{1, 1, 1};
    bool rect = false;
    RectLayout layout;
    std::vector<Comp> comps;
    std::vector<std::unique_ptr<Node>> children;

    explicit Node(std::string n) : name(std::move(n)) {}
    Node& Child(std::string n);
    Comp& Add(std::string type, std::string id = {});
    Node& At(V3 p) {
        position = p;
        return *this;
    }
    Node& Turn(V3 euler) {
        rotation = euler;
        return *this;
    }
    // A rect of a size at a position from its parent's centre.
    Node& Rect(float w, float h, float x = 0, float y = 0) {
        rect = true;
        layout.w = w;
        layout.h = h;
        layout.x = x;
        layout.y = y;
        return *this;
    }
    // A rect that fills its parent.
    Node& Stretch() {
        rect = true;
        layout.minX = layout.minY = 0;
        layout.maxX = layout.maxY = 1;
        layout.w = layout.h = 0;
        return *this;
    }
    Node& Id(std::string i) {
        id = std::move(i);
        return *this;
    }
    // Sets the layer of this node and every node below it.
    void SetLayerDeep(int l);
    size_t Count() const;
};

// One file: any number of roots (a scene) or exactly one (a template).
std::string Write(const std::vector<const Node*>& roots, std::string_view header);

}  // namespace scenegen
