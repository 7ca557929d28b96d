#include "tools/scenegen/Effects.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "tools/scenegen/Picture.h"

namespace scenegen {

using namespace RowPakSpace;

namespace {

constexpr const char* kHeader =
    "Written by tools/scenegen (effects, signs and characters); do not edit by hand.\n"
    "Change the generator and run: scenegen write <repository>";

const std::string kRes = "content/resources/";
const std::string kPics = "Textures/Effects/";

std::string Pic(const std::string& name) { return Asset(kPics + name); }

// ---------------------------------------------------------------- UI helpers

// Image types and fill methods as the engine numbers them.
constexpr int kFilled = 3, kHorizontal = 0, kRadial360 = 4, kTop = 2;
// Text alignment: middle centre.
constexpr int kMiddleCenter = 4;

Comp& Image(Node& n, const std::string& sprite, uint32_t color, float alpha = 1, bool raycast = false) {
    Comp& c = n.Add("UI.Image", n.id.empty() ? std::string() : n.id + "Img");
    c.F("color", Color(Rgb(color, alpha))).F("raycastTarget", Bool(raycast));
    if (!sprite.empty()) c.F("sprite", Pic(sprite));
    return c;
}

Comp& Filled(Node& n, const std::string& sprite, uint32_t color, int method, int origin) {
    return Image(n, sprite, color)
        .F("type", Int(kFilled))
        .F("fillMethod", Int(method))
        .F("fillOrigin", Int(origin))
        .F("fillAmount", Num(0));
}

Comp& Label(Node& n, uint32_t color, int size, const std::string& text = "") {
    return n.Add("UI.Text", n.id + "Text")
        .F("color", Color(Rgb(color)))
        .F("text", Str(text))
        .F("fontSize", Int(size))
        .F("alignment", Int(kMiddleCenter))
        .F("horizontalOverflow", Int(1))
        .F("verticalOverflow", Int(1));
}

Comp& Outline(Node& n, uint32_t color) {
    return n.Add("UI.Outline", n.id + "Outline").F("effectColor", Color(Rgb(color))).F("effectDistance", "(2, -2)");
}

void Button(Node& n, const std::string& target, const std::string& method) {
    n.Add("UI.Button").F("onClick", List({Struct({{"target", RefTo(target)}, {"method", Str(method)}})}));
}

// The ring of a progress widget: a dark disc, the filling ring over it.
Node& Ring(Node& root, uint32_t color, float size) {
    Node& bg = root.Child("Back").Rect(size, size);
    Image(bg, "disc", 0x1f2430, 0.75f);
    Node& fill = root.Child("Fill").Id(root.id + "Fill").Rect(size, size);
    Filled(fill, "ring", color, kRadial360, kTop);
    return fill;
}

// ---------------------------------------------------------------- effect templates

std::unique_ptr<Node> CircleProgress() {
    auto r = std::make_unique<Node>("CircleProgress");
    r->Id("ring").Rect(84, 84);
    Node& fill = Ring(*r, 0x4cd964, 84);
    r->Add("UIEffectCircleProgress").F("CircleImg", RefTo(fill.id));
    return r;
}

std::unique_ptr<Node> WorkerCircleProgress() {
    auto r = std::make_unique<Node>("WorkerCircleProgress");
    r->Id("ring").Rect(96, 96);
    Node& fill = Ring(*r, 0x5ac8fa, 96);
    Node& icon = r->Child("Icon").Id("icon").Rect(52, 52);
    Image(icon, "check", 0xffffff);
    r->Add("UIEffectWorkerCircleProgress")
        .F("CircleImg", RefTo(fill.id))
        .F("Icon", RefTo(icon.id))
        .F("IconSprites", List({Pic("check"), Pic("wash"), Pic("sell")}));
    return r;
}

std::unique_ptr<Node> TouchableCircleProgress() {
    auto r = std::make_unique<Node>("TouchableCircleProgress");
    r->Id("ring").Rect(104, 104);
    Image(*r, "disc", 0xffffff, 0.9f, true);
    Node& fill = Ring(*r, 0xffcc00, 96);
    Node& icon = r->Child("Icon").Id("icon").Rect(56, 56);
    Image(icon, "", 0xffffff);
    r->Add("UIEffectCircleProgressTouchable", "widget").F("Icon", RefTo(icon.id)).F("CircleImg", RefTo(fill.id));
    Button(*r, "widget", "OnProgressTouched");
    return r;
}

std::unique_ptr<Node> PropertyBar(const std::string& name, uint32_t color) {
    auto r = std::make_unique<Node>(name);
    r->Id("bar").Rect(140, 24);
    Image(*r, "bar", 0x1f2430, 0.85f);
    Node& pre = r->Child("Preload").Id("pre").Rect(132, 16);
    Filled(pre, "bar", 0xffffff, kHorizontal, 0).F("color", Color(Rgb(color, 0.45f)));
    Node& fill = r->Child("Fill").Id("fill").Rect(132, 16);
    Filled(fill, "bar", color, kHorizontal, 0);
    Node& mark = r->Child("Mark").Rect(28, 28, -86, 0);
    Image(mark, name == "PropertyAlcohol" ? "alcohol" : "mood", 0xffffff);
    r->Add("UIEffectPropertyBar").F("FillImage", RefTo(fill.id)).F("FillImagePreload", RefTo(pre.id));
    return r;
}

std::unique_ptr<Node> Dialog(const std::string& name, uint32_t color) {
    auto r = std::make_unique<Node>(name);
    r->Id("bubble").Rect(300, 96);
    Image(*r, "bubble", color);
    Node& emoji = r->Child("Emoji").Id("emoji").Rect(64, 64, -108, 6);
    Image(emoji, "", 0xffffff);
    Node& text = r->Child("Text").Id("text").Rect(200, 80, 36, 6);
    Label(text, 0x222222, 24).F("horizontalOverflow", Int(0));
    r->Add("UIEffectDialog").F("Text", RefTo(text.id + "Text")).F("Emoji", RefTo(emoji.id));
    return r;
}

std::unique_ptr<Node> MoneyText() {
    auto r = std::make_unique<Node>("MoneyText");
    r->Id("money").Rect(260, 60);
    Label(*r, 0xffd54a, 40, "+0");
    Outline(*r, 0x5a3a00);
    r->Add("UIEffectMoneyText");
    return r;
}

std::unique_ptr<Node> FloatText(const std::string& name, uint32_t color, uint32_t outline) {
    auto r = std::make_unique<Node>(name);
    r->Id("float").Rect(260, 60);
    Node& t = r->Child("Text").Id("text").Rect(260, 60);
    Label(t, color, 36);
    Outline(t, outline);
    r->Add("UIEffectText").F("showText", RefTo(t.id + "Text")).F("outline", RefTo(t.id + "Outline"));
    return r;
}

std::unique_ptr<Node> CarPrice() {
    auto r = std::make_unique<Node>("CarFllowPrice");
    r->Id("price").Rect(180, 48);
    Image(*r, "pill", 0x1f2430, 0.85f);
    Node& t = r->Child("Price").Id("label").Rect(170, 44);
    Label(t, 0xffe082, 28);
    Outline(t, 0x000000);
    r->Add("UIEffectCarFllowPrice").F("price", RefTo(t.id + "Text")).F("outline", RefTo(t.id + "Outline"));
    return r;
}

std::unique_ptr<Node> TouchableSign(const std::string& name) {
    auto r = std::make_unique<Node>(name);
    r->Id("sign").Rect(112, 112);
    Image(*r, "disc", 0xffffff, 1, true);
    Node& bg = r->Child("CircleBg").Id("bg").Rect(96, 96);
    Image(bg, "disc", 0xffffff);
    Node& icon = r->Child("Icon").Id("icon").Rect(60, 60);
    Image(icon, "", 0xffffff);
    std::vector<std::string> points;
    for (int i = 0; i < 3; ++i) {
        Node& p = r->Child("Point" + std::to_string(i + 1)).Id("point" + std::to_string(i)).Rect(18, 18, -26.0f + 26.0f * static_cast<float>(i), 0);
        Image(p, "dot", 0xffffff);
        points.push_back(RefTo(p.id));
    }
    r->Add("UIEffectTouchableSign", "widget")
        .F("CircleBg", RefTo(bg.id))
        .F("Icon", RefTo(icon.id))
        .F("PointList", List(points));
    Button(*r, "widget", "OnSignTouched");
    return r;
}

std::unique_ptr<Node> TroubleList() {
    auto r = std::make_unique<Node>("TouchableTroubleProgress");
    r->Id("list").Rect(260, 92);
    Image(*r, "pill", 0x1f2430, 0.35f, true);
    std::vector<std::string> slots;
    for (int i = 0; i < 3; ++i) {
        Node& slot = r->Child("Slot" + std::to_string(i)).Id("slot" + std::to_string(i)).Rect(78, 78, -84.0f + 84.0f * static_cast<float>(i), 0);
        Filled(slot, "ring", 0xffcc00, kRadial360, kTop);
        Node& icon = slot.Child("icon").Rect(58, 58);
        Image(icon, "", 0xffffff);
        Node& state = slot.Child("state").Rect(30, 30, 26, -26);
        Image(state, "mark_done", 0xffffff);
        slots.push_back(RefTo(slot.id));
    }
    r->Add("TouchableTroubleProgress", "widget")
        .F("bgList", List(slots))
        .F("stateSprites", List({Pic("mark_failed"), Pic("mark_done")}));
    Button(*r, "widget", "OnSignTouched");
    return r;
}

// World effects: boxes in the scene.
Comp& Boxes(Node& n, uint32_t color, const std::vector<std::pair<V3, V3>>& boxes) {
    std::vector<std::string> items;
    for (const auto& [c, s] : boxes) items.push_back(Struct({{"center", Vec(c)}, {"size", Vec(s)}}));
    return n.Add("MeshRenderer").F("color", Color(Rgb(color))).F("boxes", List(items));
}

Node& Part(Node& parent, const std::string& name, uint32_t color, const std::vector<std::pair<V3, V3>>& boxes) {
    Node& n = parent.Child(name);
    Boxes(n, color, boxes);
    return n;
}

std::unique_ptr<Node> MoneyBlast() {
    auto r = std::make_unique<Node>("MoneyBlast");
    std::vector<std::string> coins;
    r->Add("ParticleSystemRenderer")
        .F("color", Color(Rgb(0xffd54a)))
        .F("boxes", List({Struct({{"center", Vec({0, 2.5f, 0})}, {"size", Vec({0.5f, 0.5f, 0.12f})}}),
                          Struct({{"center", Vec({0.8f, 3.2f, 0.3f})}, {"size", Vec({0.5f, 0.5f, 0.12f})}}),
                          Struct({{"center", Vec({-0.7f, 3.6f, -0.2f})}, {"size", Vec({0.5f, 0.5f, 0.12f})}}),
                          Struct({{"center", Vec({0.3f, 4.2f, -0.5f})}, {"size", Vec({0.5f, 0.5f, 0.12f})}})}));
    r->Add("ParticleSystem")
        .F("duration", Num(1))
        .F("loop", "false")
        .F("startLifetime", Num(1))
        .F("playOnAwake", "true")
        .F("startColor", Color(Rgb(0xffd54a)));
    r->Add("WorldEffectMoneyBlast");
    return r;
}

std::unique_ptr<Node> AngryMark() {
    auto r = std::make_unique<Node>("AngryNormal");
    Part(*r, "Mark", 0xe53935, {{{0, 3.6f, 0}, {0.35f, 1.2f, 0.35f}}, {{0, 2.7f, 0}, {0.35f, 0.35f, 0.35f}}});
    r->Add("WorldEffectAngry");
    return r;
}

std::unique_ptr<Node> InstanceProgress() {
    auto r = std::make_unique<Node>("InstanceProgress");
    Part(*r, "Marker", 0x42a5f5, {{{0, 0.05f, 0}, {1.6f, 0.1f, 1.6f}}, {{0, 0.12f, 0}, {1.0f, 0.06f, 1.0f}}});
    r->Add("WorldEffectInstanceProgress");
    return r;
}

std::unique_ptr<Node> Face(const std::string& name, uint32_t skin, uint32_t feature) {
    auto r = std::make_unique<Node>(name);
    Node& face = Part(*r, "Face", skin, {{{0, 3.4f, 0}, {1.1f, 1.1f, 0.3f}}});
    Part(face, "Eyes", 0x222222, {{{-0.25f, 3.6f, -0.2f}, {0.18f, 0.18f, 0.1f}}, {{0.25f, 3.6f, -0.2f}, {0.18f, 0.18f, 0.1f}}});
    Part(face, "Mouth", feature, {{{0, 3.15f, -0.2f}, {0.6f, 0.14f, 0.1f}}});
    r->Add("WorldEffectFace");
    return r;
}

// ---------------------------------------------------------------- characters

struct Bone {
    const char* name;
    int parent;  // index, -1 for the root
    V3 local;
};

// A biped rig: the hand paths of the equipment triggers run through it.
const std::vector<Bone>& Rig() {
    static const std::vector<Bone> b = {
        {"Bip001", -1, {0, 0, 0}},
        {"Bip001 Pelvis", 0, {0, 0.95f, 0}},
        {"Bip001 Spine", 1, {0, 0.12f, 0}},
        {"Bip001 Spine1", 2, {0, 0.25f, 0}},
        {"Bip001 Neck", 3, {0, 0.3f, 0}},
        {"Bip001 Head", 4, {0, 0.12f, 0}},
        {"Bip001 L Clavicle", 4, {-0.08f, 0, 0}},
        {"Bip001 L UpperArm", 6, {-0.14f, -0.05f, 0}},
        {"Bip001 L Forearm", 7, {0, -0.28f, 0}},
        {"Bip001 L Hand", 8, {0, -0.26f, 0}},
        {"Bip001 R Clavicle", 4, {0.08f, 0, 0}},
        {"Bip001 R UpperArm", 10, {0.14f, -0.05f, 0}},
        {"Bip001 R Forearm", 11, {0, -0.28f, 0}},
        {"Bip001 R Hand", 12, {0, -0.26f, 0}},
        {"Bip001 L Thigh", 1, {-0.1f, -0.05f, 0}},
        {"Bip001 L Calf", 14, {0, -0.42f, 0}},
        {"Bip001 R Thigh", 1, {0.1f, -0.05f, 0}},
        {"Bip001 R Calf", 16, {0, -0.42f, 0}},
    };
    return b;
}

// Builds the rig under `root`; returns the bone nodes by index.
std::vector<Node*> BuildRig(Node& root, const std::string& idPrefix) {
    std::vector<Node*> nodes;
    for (size_t i = 0; i < Rig().size(); ++i) {
        const Bone& b = Rig()[i];
        Node& parent = b.parent < 0 ? root : *nodes[static_cast<size_t>(b.parent)];
        Node& n = parent.Child(b.name).At(b.local);
        n.id = idPrefix + "b" + std::to_string(i);
        nodes.push_back(&n);
    }
    return nodes;
}

struct Look {
    uint32_t body, legs, skin, hat;
};

// The clothes of a kind's four levels.
Look LookOf(const std::string& kind, int level) {
    if (kind == "YUANGONG") {
        const Look l[4] = {{0x607d8b, 0x37474f, 0xf2c9a0, 0x90a4ae},
                           {0x1e88e5, 0x1a237e, 0xf2c9a0, 0x1565c0},
                           {0xfb8c00, 0x4e342e, 0xf2c9a0, 0xef6c00},
                           {0xfdd835, 0x212121, 0xf2c9a0, 0xffb300}};
        return l[level];
    }
    if (kind == "CHANGZHANG") {
        const Look l[4] = {{0x455a64, 0x263238, 0xe8b890, 0x263238},
                           {0x6d4c41, 0x3e2723, 0xe8b890, 0xd7ccc8},
                           {0x212121, 0x000000, 0xe8b890, 0xc62828},
                           {0x1b5e20, 0x004d40, 0xe8b890, 0xffd600}};
        return l[level];
    }
    const Look l[4] = {{0xec407a, 0x4a148c, 0xf5d0b0, 0xf8bbd0},
                       {0xab47bc, 0x311b92, 0xf5d0b0, 0xe1bee7},
                       {0x26a69a, 0x004d40, 0xf5d0b0, 0xb2dfdb},
                       {0xffca28, 0x3e2723, 0xf5d0b0, 0xfff59d}};
    return l[level];
}

std::string ColorJson(uint32_t hex) {
    const Col c = Rgb(hex);
    return "[" + Num(c.r) + ", " + Num(c.g) + ", " + Num(c.b) + ", 1]";
}

// The mesh of a kind's level: pieces on the rig's bones.
std::string MeshJson(const std::string& kind, int level) {
    const Look l = LookOf(kind, level);
    struct P {
        int bone;
        V3 center, size;
        uint32_t color;
    };
    std::vector<P> pieces = {
        {3, {0, 0.1f, 0}, {0.5f, 0.6f, 0.3f}, l.body},       // chest
        {1, {0, 0.02f, 0}, {0.45f, 0.2f, 0.28f}, l.legs},    // hips
        {5, {0, 0.15f, 0}, {0.3f, 0.32f, 0.3f}, l.skin},     // head
        {5, {0, 0.34f, 0}, {0.34f, 0.08f, 0.34f}, l.hat},    // cap
        {7, {0, -0.12f, 0}, {0.14f, 0.3f, 0.14f}, l.body},   // arms
        {11, {0, -0.12f, 0}, {0.14f, 0.3f, 0.14f}, l.body},
        {8, {0, -0.12f, 0}, {0.12f, 0.28f, 0.12f}, l.skin},
        {12, {0, -0.12f, 0}, {0.12f, 0.28f, 0.12f}, l.skin},
        {14, {0, -0.2f, 0}, {0.18f, 0.42f, 0.18f}, l.legs},  // legs
        {16, {0, -0.2f, 0}, {0.18f, 0.42f, 0.18f}, l.legs},
        {15, {0, -0.22f, 0}, {0.16f, 0.44f, 0.16f}, l.legs},
        {17, {0, -0.22f, 0}, {0.16f, 0.44f, 0.16f}, l.legs},
    };
    // Higher levels carry more: a tool belt from level 2, shoulder marks from 3.
    if (level >= 1) pieces.push_back({1, {0, 0.12f, -0.02f}, {0.5f, 0.06f, 0.32f}, l.hat});
    if (level >= 2) {
        pieces.push_back({6, {-0.05f, 0, 0}, {0.16f, 0.06f, 0.2f}, l.hat});
        pieces.push_back({10, {0.05f, 0, 0}, {0.16f, 0.06f, 0.2f}, l.hat});
    }
    if (level >= 3) pieces.push_back({3, {0, 0.1f, -0.16f}, {0.2f, 0.2f, 0.02f}, 0xffd600});
    std::string j = "{\"pieces\": [\n";
    for (size_t i = 0; i < pieces.size(); ++i) {
        const P& p = pieces[i];
        j += "  {\"bone\": " + std::to_string(p.bone) + ", \"center\": [" + Num(p.center.x) + ", " + Num(p.center.y) + ", " +
             Num(p.center.z) + "], \"size\": [" + Num(p.size.x) + ", " + Num(p.size.y) + ", " + Num(p.size.z) +
             "], \"color\": " + ColorJson(p.color) + "}" + (i + 1 < pieces.size() ? ",\n" : "\n");
    }
    j += "], \"blendShapes\": []}\n";
    return j;
}

// The bones a mesh of the rig is bound to, in rig order.
std::string BoneRefs(const std::vector<Node*>& bones) {
    std::vector<std::string> refs;
    for (const Node* b : bones) refs.push_back(RefTo(b->id));
    return List(refs);
}

struct Kind {
    const char* model;  // "H_R"
    const char* mesh;   // "YUANGONG"
    const char* body;   // character body template name
    int aiName;         // AIEnum value
};

const std::vector<Kind>& Kinds() {
    static const std::vector<Kind> k = {
        {"H_R", "YUANGONG", "Worker", 22}, {"H_CZ", "CHANGZHANG", "ChangZhang", 24}, {"H_FWY", "FUWUYUAN", "FuWuYuan", 25}};
    return k;
}

std::string Two(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

std::string MeshName(const Kind& k, int level) { return std::string("Car_LO_") + k.mesh + "_" + Two(level); }

// A level model: the rig with the level's mesh on it.
std::unique_ptr<Node> LevelModel(const Kind& k, int level) {
    auto r = std::make_unique<Node>(std::string(k.model) + "_" + Two(level));
    const std::vector<Node*> bones = BuildRig(*r, "m");
    Node& mesh = r->Child(MeshName(k, level));
    mesh.Add("SkinnedMeshRenderer")
        .F("sharedMesh", Asset("Prefabs/AIModel/Meshes/" + MeshName(k, level)))
        .F("bones", BoneRefs(bones))
        .F("rootBone", RefTo(bones[0]->id));
    return r;
}

// A character body: the rig, the first level's mesh and the skin manager; the
// factory head also carries the coin bonus.
std::unique_ptr<Node> Character(const Kind& k) {
    auto r = std::make_unique<Node>(k.body);
    const std::vector<Node*> bones = BuildRig(*r, "c");
    Node& mesh = r->Child(MeshName(k, 1));
    mesh.Add("SkinnedMeshRenderer")
        .F("materials", List({Asset("Materials/Characters/Body")}))
        .F("sharedMesh", Asset("Prefabs/AIModel/Meshes/" + MeshName(k, 1)))
        .F("bones", BoneRefs(bones))
        .F("rootBone", RefTo(bones[0]->id));
    r->Add("SkinManager", "skin").F("aiName", Int(k.aiName));
    if (k.aiName == 24) {
        Node& buff = r->Child("BUFF").At({0, 2.3f, 0});
        Comp& box = buff.Add("BoxCollider");
        box.F("center", Vec({0, 0.4f, 0})).F("size", Vec({1, 1, 1}));
        buff.Add("TapBinding").F("bindings", List({Struct({{"target", RefTo("skin")}, {"method", Str("ShowTianFuPanel")}})}));
        Node& coin = buff.Child("Money");
        Boxes(coin, 0xffd54a, {{{0, 0.4f, 0}, {0.6f, 0.6f, 0.12f}}});
        for (const char* fx : {"LvUpEffect", "TapMoney"}) {
            Node& p = buff.Child(fx);
            p.Add("ParticleSystemRenderer")
                .F("color", Color(Rgb(fx[0] == 'L' ? 0x7cf29a : 0xffd54a)))
                .F("boxes", List({Struct({{"center", Vec({0, 0.5f, 0})}, {"size", Vec({0.8f, 0.8f, 0.8f})}})}));
            p.Add("ParticleSystem").F("duration", Num(1)).F("loop", "false").F("startLifetime", Num(0.6f)).F("playOnAwake", "false");
        }
    }
    return r;
}

}  // namespace

std::unique_ptr<Node> CharacterBody(int aiName) {
    for (const Kind& k : Kinds())
        if (k.aiName == aiName) return Character(k);
    return nullptr;
}

namespace {

// ---------------------------------------------------------------- hand props

struct PropLook {
    const char* base;
    uint32_t color;
    V3 size;
};

// The tools by the middle part of their name.
PropLook PropOf(const std::string& name) {
    static const PropLook looks[] = {
        {"CQ", 0xd32f2f, {0.12f, 0.12f, 0.45f}},     {"PQ", 0x1976d2, {0.16f, 0.3f, 0.16f}},
        {"BJ", 0x757575, {0.08f, 0.08f, 0.4f}},      {"YKQ", 0x388e3c, {0.14f, 0.22f, 0.06f}},
        {"PM", 0xfbc02d, {0.2f, 0.14f, 0.2f}},       {"Oil", 0x5d4037, {0.18f, 0.28f, 0.18f}},
        {"DPWX", 0x455a64, {0.1f, 0.1f, 0.5f}},      {"LunTai", 0x212121, {0.5f, 0.5f, 0.18f}},
        {"DLJX", 0xff7043, {0.1f, 0.1f, 0.35f}},     {"PB", 0x90caf9, {0.3f, 0.04f, 0.3f}},
        {"Superme", 0xab47bc, {0.2f, 0.2f, 0.2f}},   {"Dollr", 0x66bb6a, {0.3f, 0.16f, 0.02f}},
    };
    for (const auto& l : looks)
        if (name.find(std::string("_") + l.base + "_") != std::string::npos) return l;
    return {"", 0x9e9e9e, {0.15f, 0.15f, 0.15f}};
}

const std::vector<std::string>& PropNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> n;
        const char* bases[] = {"Hand_L_CQ", "Hand_R_CQ", "Hand_L_PQ", "Hand_L_BJ", "Hand_L_YKQ", "Hand_R_PM",
                               "Hand_L_Oil", "Hand_L_DPWX", "Hand_L_LunTai", "Hand_L_DLJX", "Hand_R_DLJX",
                               "Hand_L_PM", "Hand_R_DPWX", "Hand_L_PB"};
        for (const char* b : bases)
            for (int lv = 1; lv <= 4; ++lv) n.push_back(std::string(b) + "_" + Two(lv));
        n.push_back("Hand_L_Superme_01");
        n.push_back("Hand_R_Superme_01");
        n.push_back("Hand_R_Dollr_01");
        return n;
    }();
    return names;
}

std::unique_ptr<Node> Prop(const std::string& name) {
    auto r = std::make_unique<Node>(name);
    const PropLook l = PropOf(name);
    const int level = name.back() - '0';
    // Level 1 plain, then bronze, silver and gold bands.
    const uint32_t band[5] = {0, 0x9e9e9e, 0xb07a3a, 0xc8ccd4, 0xe2b53b};
    Boxes(*r, l.color, {{{0, -l.size.y / 2, 0}, l.size}});
    Part(*r, "Band", band[std::clamp(level, 1, 4)], {{{0, -l.size.y / 2, 0}, {l.size.x * 1.1f, l.size.y * 0.25f, l.size.z * 1.1f}}});
    return r;
}

// ---------------------------------------------------------------- pictures

std::string Ring() {
    Picture p(64, 64);
    p.Ring(32, 32, 30, 8, Hex(0xffffff));
    return p.Png();
}

std::string Disc(int size) {
    Picture p(size, size);
    p.Disc(size / 2, size / 2, size / 2 - 1, Hex(0xffffff));
    return p.Png();
}

std::string Rounded(int w, int h, int r) {
    Picture p(w, h);
    p.Rounded(0, 0, w, h, r, Hex(0xffffff));
    return p.Png();
}

std::string Bubble() {
    Picture p(160, 56);
    p.Rounded(0, 0, 160, 46, 16, Hex(0xffffff));
    p.Polygon({{24, 44}, {44, 44}, {22, 56}}, Hex(0xffffff));
    return p.Png();
}

// An icon: a symbol drawn in white on transparent.
std::string Icon(const std::function<void(Picture&)>& draw) {
    Picture p(64, 64);
    draw(p);
    return p.Png();
}

const Rgba kWhite = Hex(0xffffff);

void Check(Picture& p, Rgba c) {
    p.Polygon({{12, 34}, {20, 26}, {28, 36}, {28, 48}}, c);
    p.Polygon({{20, 44}, {46, 16}, {54, 24}, {28, 52}}, c);
}

void Cross(Picture& p, Rgba c) {
    p.Polygon({{16, 22}, {22, 16}, {48, 42}, {42, 48}}, c);
    p.Polygon({{42, 16}, {48, 22}, {22, 48}, {16, 42}}, c);
}

std::string Mark(uint32_t color, bool done) {
    Picture p(64, 64);
    p.Disc(32, 32, 30, Hex(color));
    p.Ring(32, 32, 30, 3, Hex(0xffffff));
    if (done) Check(p, kWhite);
    else Cross(p, kWhite);
    return p.Png();
}

struct Trouble {
    uint32_t color;
    void (*symbol)(Picture&);  // in white (and the disc's colour) on the disc
};

const Rgba kInk = Hex(0x263238);

// A car seen from the side: body, cabin, two wheels.
void CarSide(Picture& p, int y) {
    p.Rounded(12, y, 40, 12, 4, kWhite);
    p.Polygon({{20, static_cast<float>(y)}, {25, y - 8.0f}, {40, y - 8.0f}, {45, static_cast<float>(y)}}, kWhite);
    p.Disc(21, y + 12, 5, kInk);
    p.Disc(43, y + 12, 5, kInk);
}

// A drop: a point on top, round below.
void Drop(Picture& p, int cx, int cy, int r, Rgba c) {
    p.Disc(cx, cy, r, c);
    p.Polygon({{cx - r * 0.92f, cy - r * 0.35f}, {static_cast<float>(cx), cy - r * 2.1f}, {cx + r * 0.92f, cy - r * 0.35f}}, c);
}

void Tyre(Picture& p, int cx, int cy, int r) {
    p.Ring(cx, cy, r, r / 2, kWhite);
    p.Disc(cx, cy, r / 4, kWhite);
}

// The car troubles 1 to 14, as symbols: a player reads them in any language.
const Trouble kTroubles[14] = {
    {0x29b6f6, [](Picture& p) {  // tyre pressure: a gauge
         p.Ring(32, 34, 17, 4, kWhite);
         p.Polygon({{30, 36}, {34, 32}, {45, 22}}, kWhite);
         p.Disc(32, 34, 4, kWhite);
     }},
    {0x4fc3f7, [](Picture& p) {  // windows: a windscreen with a crack
         p.Polygon({{18, 22}, {46, 22}, {52, 44}, {12, 44}}, kWhite);
         p.Polygon({{30, 24}, {33, 24}, {27, 34}, {24, 34}}, kInk);
         p.Polygon({{27, 32}, {30, 32}, {37, 42}, {34, 42}}, kInk);
     }},
    {0x8d6e63, [](Picture& p) {  // dents: the car's body
         CarSide(p, 28);
         p.Disc(34, 31, 3, Hex(0x8d6e63));
     }},
    {0xec407a, [](Picture& p) {  // paint: a brush
         p.Rounded(27, 12, 10, 22, 3, kWhite);
         p.Fill(24, 33, 16, 4, kInk);
         p.Rounded(22, 36, 20, 16, 3, kWhite);
     }},
    {0x424242, [](Picture& p) { Tyre(p, 32, 32, 19); }},  // worn tyres
    {0x6d4c41, [](Picture& p) {  // underbody: the frame under two axles
         p.Fill(12, 22, 40, 5, kWhite);
         p.Fill(12, 37, 40, 5, kWhite);
         p.Fill(16, 22, 5, 20, kWhite);
         p.Fill(43, 22, 5, 20, kWhite);
         p.Fill(29, 22, 6, 20, kWhite);
     }},
    {0x5d4037, [](Picture& p) { Drop(p, 32, 38, 11, kWhite); }},  // oil leaks
    {0x7e57c2, [](Picture& p) {  // alignment: two wheels and arrows
         p.Rounded(14, 18, 9, 28, 3, kWhite);
         p.Rounded(41, 18, 9, 28, 3, kWhite);
         p.Polygon({{26, 32}, {32, 26}, {32, 38}}, kWhite);
         p.Polygon({{38, 32}, {32, 26}, {32, 38}}, kWhite);
     }},
    {0xe53935, [](Picture& p) {  // engine: a block with its cylinders
         p.Rounded(14, 26, 36, 20, 3, kWhite);
         p.Fill(18, 19, 8, 8, kWhite);
         p.Fill(28, 19, 8, 8, kWhite);
         p.Fill(38, 19, 8, 8, kWhite);
         p.Fill(9, 31, 6, 10, kWhite);
     }},
    {0xfdd835, [](Picture& p) {  // electrics: a bolt
         p.Polygon({{36, 10}, {20, 36}, {31, 36}}, kInk);
         p.Polygon({{33, 28}, {44, 28}, {28, 54}}, kInk);
         p.Fill(25, 29, 15, 6, kInk);
     }},
    {0xff8f00, [](Picture& p) {  // lubrication: an oil can
         p.Rounded(14, 28, 24, 18, 3, kWhite);
         p.Polygon({{36, 30}, {52, 20}, {54, 23}, {38, 36}}, kWhite);
         p.Fill(22, 22, 8, 7, kWhite);
         Drop(p, 53, 34, 3, kWhite);
     }},
    {0x43a047, [](Picture& p) {  // front end: a spanner
         p.Polygon({{20, 40}, {40, 20}, {44, 24}, {24, 44}}, kWhite);
         p.Disc(43, 21, 8, kWhite);
         p.Disc(46, 18, 4, Hex(0x43a047));
         p.Disc(21, 43, 6, kWhite);
     }},
    {0x1e88e5, [](Picture& p) {  // wash: drops
         Drop(p, 24, 40, 7, kWhite);
         Drop(p, 41, 40, 7, kWhite);
         Drop(p, 32, 26, 6, kWhite);
     }},
    {0x26c6da, [](Picture& p) {  // cleaning: sparkles
         p.Polygon({{28, 12}, {32, 28}, {28, 44}, {24, 28}}, kWhite);
         p.Polygon({{12, 28}, {28, 24}, {44, 28}, {28, 32}}, kWhite);
         p.Polygon({{44, 34}, {46, 42}, {44, 50}, {42, 42}}, kWhite);
         p.Polygon({{36, 42}, {44, 40}, {52, 42}, {44, 44}}, kWhite);
     }},
};

std::string TroublePicture(const Trouble& t) {
    Picture p(64, 64);
    p.Disc(32, 32, 31, Hex(0x263238));
    p.Disc(32, 32, 27, Hex(t.color));
    t.symbol(p);
    return p.Png();
}

struct FaceLook {
    const char* name;
    uint32_t skin;
    int mouth;  // 0 smile, 1 frown, 2 open, 3 flat, 4 tongue, 5 grin
    bool square;
    bool glasses;
};

// The faces of ActionEffectEmojiEnum, in value order.
const std::vector<std::pair<int, FaceLook>>& Faces() {
    static const std::vector<std::pair<int, FaceLook>> f = {
        {4, {"Angry", 0xef5350, 1, false, false}},      {5, {"Smile", 0xffd54f, 0, false, false}},
        {6, {"Cool", 0xffca28, 5, false, true}},        {7, {"Poop", 0x8d6e63, 0, false, false}},
        {8, {"Drool", 0xffe082, 4, false, false}},      {11, {"RectKuLe", 0x90caf9, 1, true, false}},
        {12, {"RectDeSe", 0xffd54f, 5, true, true}},    {13, {"RectXianQi", 0xbcaaa4, 3, true, false}},
        {14, {"RectGaXiao", 0xfff176, 5, true, false}}, {15, {"RectKaiXin", 0xffd54f, 0, true, false}},
        {16, {"RectJingTan", 0xffcc80, 2, true, false}}, {17, {"RectXiangTu", 0xa5d6a7, 4, true, false}},
        {18, {"RectDuZiTeng", 0xc5e1a5, 1, true, false}}, {19, {"RectShuTan", 0x80deea, 3, true, false}},
        {20, {"RectTianGou", 0xf8bbd0, 4, true, false}}, {21, {"RectHuaChi", 0xf48fb1, 2, true, false}},
        {22, {"RectGaoXing", 0xffee58, 0, true, false}}, {23, {"RectShengQi", 0xe57373, 1, true, false}},
        {24, {"RectJuSang", 0xb0bec5, 1, true, false}}, {25, {"RectNuLi", 0xff8a65, 3, true, true}},
    };
    return f;
}

std::string FacePicture(const FaceLook& f) {
    Picture p(64, 64);
    const Rgba dark = Hex(0x3e2723);
    if (f.square) p.Rounded(2, 2, 60, 60, 12, Hex(f.skin));
    else p.Disc(32, 32, 30, Hex(f.skin));
    if (f.glasses) {
        p.Fill(12, 20, 40, 4, dark);
        p.Rounded(12, 20, 17, 11, 4, dark);
        p.Rounded(35, 20, 17, 11, 4, dark);
    } else {
        p.Disc(22, 25, 4, dark);
        p.Disc(42, 25, 4, dark);
    }
    switch (f.mouth) {
        case 0: p.Polygon({{18, 38}, {46, 38}, {40, 48}, {24, 48}}, dark); break;                 // smile
        case 1: p.Polygon({{24, 40}, {40, 40}, {46, 50}, {18, 50}}, dark); break;                 // frown
        case 2: p.Disc(32, 44, 7, dark); break;                                                     // open
        case 3: p.Fill(20, 42, 24, 4, dark); break;                                                 // flat
        case 4: p.Polygon({{18, 38}, {46, 38}, {40, 46}, {24, 46}}, dark); p.Disc(36, 47, 5, Hex(0xef5350)); break;
        default: p.Rounded(18, 37, 28, 12, 5, dark); p.Fill(20, 39, 24, 4, kWhite); break;        // grin
    }
    return p.Png();
}

void Pictures(Files& out) {
    auto put = [&](const std::string& name, std::string bytes) { out[kRes + kPics + name + ".png"] = std::move(bytes); };
    put("ring", Ring());
    put("disc", Disc(64));
    put("dot", Disc(16));
    put("bar", Rounded(128, 16, 8));
    put("pill", Rounded(96, 32, 16));
    put("bubble", Bubble());
    put("mark_done", Mark(0x43a047, true));
    put("mark_failed", Mark(0xe53935, false));
    put("check", Icon([](Picture& p) {
        p.Rounded(14, 8, 36, 48, 6, kWhite);
        p.Rounded(18, 12, 28, 40, 4, Hex(0x5ac8fa));
        Check(p, kWhite);
    }));
    put("wash", Icon([](Picture& p) {
        for (int i = 0; i < 3; ++i) {
            const float x = 16.0f + 16.0f * static_cast<float>(i);
            p.Polygon({{x, 10}, {x + 7, 26}, {x - 7, 26}}, kWhite);
            p.Disc(static_cast<int>(x), 30, 7, kWhite);
        }
        p.Rounded(8, 42, 48, 12, 6, kWhite);
    }));
    put("sell", Icon([](Picture& p) {
        p.Disc(32, 32, 26, Hex(0xffd54a));
        p.Ring(32, 32, 26, 4, kWhite);
        p.Text("S", 32, 22, 3, Hex(0x8d6e00));
    }));
    put("alcohol", Icon([](Picture& p) {
        p.Rounded(24, 4, 16, 14, 3, Hex(0x8d6e63));
        p.Rounded(18, 16, 28, 44, 8, Hex(0x66bb6a));
        p.Fill(22, 30, 20, 12, kWhite);
    }));
    put("mood", Icon([](Picture& p) {
        p.Disc(22, 24, 12, Hex(0xef5350));
        p.Disc(42, 24, 12, Hex(0xef5350));
        p.Polygon({{11, 28}, {53, 28}, {32, 54}}, Hex(0xef5350));
    }));
    // The service signs: litter, repair, drunk.
    put("sign_laji", Icon([](Picture& p) {
        p.Fill(16, 12, 32, 6, kWhite);
        p.Fill(26, 6, 12, 6, kWhite);
        p.Polygon({{18, 20}, {46, 20}, {42, 58}, {22, 58}}, kWhite);
    }));
    put("sign_weixiu", Icon([](Picture& p) {
        p.Ring(20, 20, 14, 7, kWhite);
        p.Polygon({{24, 30}, {30, 24}, {56, 50}, {50, 56}}, kWhite);
    }));
    put("sign_zuijiu", Icon([](Picture& p) {
        p.Rounded(27, 4, 10, 18, 3, kWhite);
        p.Rounded(18, 20, 28, 40, 9, kWhite);
        p.Text("Z", 32, 32, 2, Hex(0xca554f));
    }));
    // The scene signs: unlock (a plus), level up (an arrow), a visitor (a person).
    put("sign_unlock", Icon([](Picture& p) {
        p.Fill(27, 10, 10, 44, kWhite);
        p.Fill(10, 27, 44, 10, kWhite);
    }));
    put("sign_lvup", Icon([](Picture& p) {
        p.Polygon({{32, 6}, {56, 32}, {8, 32}}, kWhite);
        p.Fill(22, 30, 20, 26, kWhite);
    }));
    put("sign_npc", Icon([](Picture& p) {
        p.Disc(32, 18, 12, kWhite);
        p.Rounded(14, 34, 36, 26, 12, kWhite);
    }));
    for (int t = 0; t < 14; ++t) put("trouble_" + Two(t + 1), TroublePicture(kTroubles[t]));
    for (const auto& [value, face] : Faces()) put(std::string("emoji_") + face.name, FacePicture(face));
}

// ---------------------------------------------------------------- star and box animations

std::unique_ptr<Node> StarTemplate() {
    auto r = std::make_unique<Node>("obj");
    r->Rect(240, 240);
    r->Add("UI.SkeletonGraphic")
        .F("color", Color(Rgb(0xffe066)))
        .F("raycastTarget", "false")
        .F("skeletonData", Asset("Effects/宝箱/free/star"));
    return r;
}

}  // namespace

// ---------------------------------------------------------------- scene signs

std::unique_ptr<Node> SceneSignTemplate(const std::string& name) {
    auto r = std::make_unique<Node>(name);
    const bool item = name == "ItemSign";
    r->Id("sign").Rect(96, 96);
    Image(*r, "disc", 0xffffff, 0.95f, true);
    Node& bg = r->Child("Bg").Id("bg").Rect(84, 84);
    Image(bg, "disc", item ? 0x5742ff : 0xff8f00);
    Node& icon = r->Child("Icon").Id("icon").Rect(56, 56);
    Image(icon, item ? "sign_unlock" : "sign_npc", 0xffffff);
    Comp& sign = r->Add(item ? "SceneItemTouchableSign" : "SceneNpcTouchableSign", "widget");
    sign.F("icon", RefTo(icon.id)).F("bg", RefTo(bg.id)).F("image", RefTo(r->id));
    if (item) sign.F("signSprites", List({Pic("sign_unlock"), Pic("sign_lvup")}));
    Button(*r, "widget", "OnSignTouched");
    return r;
}

void SignCanvas(Node& canvas, Node& itemRoot, Node& npcRoot) {
    canvas.Add("UI.Canvas").F("renderMode", Int(0)).F("sortingOrder", Int(-5));
    canvas.Add("UI.CanvasScaler").F("referenceResolution", "(1080, 1920)").F("matchWidthOrHeight", Num(0));
    canvas.Add("UI.GraphicRaycaster");
    itemRoot.Stretch();
    npcRoot.Stretch();
}

const std::vector<std::string>& EffectFolders() {
    static const std::vector<std::string> f = {
        kRes + "Prefabs/Effects/", kRes + "Prefabs/AIModel/", kRes + "Prefabs/Characters/", kRes + "Prefabs/Equip/",
        kRes + kPics,              kRes + "Effects/",           kRes + "Materials/Characters/",
    };
    return f;
}

std::vector<std::unique_ptr<Node>> EffectSceneRoots(const Table& t) {
    std::vector<std::unique_ptr<Node>> roots;
    auto m = std::make_unique<Node>("EffectsManager");
    // The overlay canvas is the manager's first child.
    Node& canvas = m->Child("EffectCanvas").Id("fxCanvas");
    canvas.rect = true;
    canvas.layer = 5;
    canvas.Add("UI.Canvas").F("renderMode", Int(1)).F("sortingOrder", Int(-10));
    canvas.Add("UI.CanvasScaler").F("referenceResolution", "(1080, 1920)").F("matchWidthOrHeight", Num(0));
    canvas.Add("UI.GraphicRaycaster");
    Node& root = canvas.Child("UIRoot").Id("fxUIRoot").Stretch();
    Node& root1 = root.Child("UIRoot1").Id("fxUIRoot1").Stretch();
    Node& root2 = root.Child("UIRoot2").Id("fxUIRoot2").Stretch();
    canvas.SetLayerDeep(5);
    m->Add("EffectsManager")
        .F("UIRoot", RefTo(root.id))
        .F("UIRoot1", RefTo(root1.id))
        .F("UIRoot2", RefTo(root2.id));

    std::vector<std::pair<std::string, std::string>> emoji;
    for (const auto& [value, face] : Faces()) emoji.push_back({Int(value), Pic(std::string("emoji_") + face.name)});
    std::string emojiMap = "{";
    for (size_t i = 0; i < emoji.size(); ++i) emojiMap += (i ? ", " : "") + emoji[i].first + ": " + emoji[i].second;
    m->Add("EmojiSpriteManager").F("EmojiDic", emojiMap + "}");

    // The bubble texts of each kind, as the text table holds them.
    std::string dialogMap = "{";
    bool first = true;
    for (int kind = 1; kind <= 13; ++kind) {
        std::vector<std::string> ids;
        for (const MultiLanguage& row : t.MultiLanguage)
            if (row.ID > 62000000 + kind * 100 && row.ID < 62000000 + kind * 100 + 100) ids.push_back(Int(row.ID));
        if (ids.empty()) throw ContentError("no bubble texts for dialog kind " + std::to_string(kind));
        dialogMap += (first ? "" : ", ") + Int(kind) + ": " + List(ids);
        first = false;
    }
    m->Add("SignDialogManager").F("dialogDic", dialogMap + "}");

    std::vector<std::string> troubles;
    for (int i = 1; i <= 14; ++i) troubles.push_back(Pic("trouble_" + Two(i)));
    m->Add("SignSpriteManager")
        .F("SignDic", "{1: " + Pic("sign_laji") + ", 2: " + Pic("sign_weixiu") + ", 3: " + Pic("sign_zuijiu") + "}")
        .F("carSignSprites", List(troubles));
    roots.push_back(std::move(m));
    return roots;
}

void EffectContent(const Table&, Files& out) {
    auto tpl = [&](const std::string& path, const std::unique_ptr<Node>& n) {
        out[kRes + path + ".tpl"] = Write({n.get()}, kHeader);
    };
    // One template per effect kind, in EffectEnum order.
    tpl("Prefabs/Effects/CircleProgress", CircleProgress());
    tpl("Prefabs/Effects/MoneyText", MoneyText());
    tpl("Prefabs/Effects/MoneyBlast", MoneyBlast());
    tpl("Prefabs/Effects/AngryNormal", AngryMark());
    tpl("Prefabs/Effects/InstanceProgress", InstanceProgress());
    tpl("Prefabs/Effects/FaceSmile", Face("FaceSmile", 0xffd54f, 0x6d4c41));
    tpl("Prefabs/Effects/FaceCool", Face("FaceCool", 0xffca28, 0x212121));
    tpl("Prefabs/Effects/FacePoop", Face("FacePoop", 0x8d6e63, 0x3e2723));
    tpl("Prefabs/Effects/FaceDrool", Face("FaceDrool", 0xffe082, 0x4fc3f7));
    tpl("Prefabs/Effects/PropertyAlcohol", PropertyBar("PropertyAlcohol", 0xff9800));
    tpl("Prefabs/Effects/PropertyMood", PropertyBar("PropertyMood", 0xec407a));
    tpl("Prefabs/Effects/Dialog", Dialog("Dialog", 0xffffff));
    tpl("Prefabs/Effects/TouchableSign", TouchableSign("TouchableSign"));
    tpl("Prefabs/Effects/TouchableCircleProgress", TouchableCircleProgress());
    tpl("Prefabs/Effects/DialogOutBuilding", Dialog("DialogOutBuilding", 0xfff8e1));
    tpl("Prefabs/Effects/GuideTouchableSign", TouchableSign("GuideTouchableSign"));
    tpl("Prefabs/Effects/TouchableTroubleProgress", TroubleList());
    tpl("Prefabs/Effects/WorkerCircleProgress", WorkerCircleProgress());
    tpl("Prefabs/Effects/CarFllowPrice", CarPrice());
    tpl("Prefabs/Effects/ExpText", FloatText("ExpText", 0x81d4fa, 0x01579b));
    tpl("Prefabs/Effects/ScoreText", FloatText("ScoreText", 0xe1bee7, 0x4a148c));
    tpl("Prefabs/Effects/MoneyTextAdd", FloatText("MoneyTextAdd", 0xb9f6ca, 0x1b5e20));
    tpl("Prefabs/Effects/MoneyTextSubtract", FloatText("MoneyTextSubtract", 0xff8a80, 0x7f0000));

    // Characters: four level models per kind, their meshes, and the bodies.
    for (const Kind& k : Kinds()) {
        for (int level = 1; level <= 4; ++level) {
            tpl("Prefabs/AIModel/" + std::string(k.model) + "_" + Two(level), LevelModel(k, level));
            out[kRes + "Prefabs/AIModel/Meshes/" + MeshName(k, level) + ".mesh"] = MeshJson(k.mesh, level - 1);
        }
        tpl("Prefabs/Characters/" + std::string(k.body), Character(k));
    }

    // The characters' material: the pieces bring their own colours; the
    // simulation animates its floats on each character's copy.
    out[kRes + "Materials/Characters/Body.mat"] =
        "{\"shader\": \"Characters/Skinned\", \"floats\": {\"_ToggleSwitch0\": 0}, \"colors\": {\"_Color\": [1, 1, 1, 1]}}\n";

    for (const std::string& name : PropNames()) tpl("Prefabs/Equip/" + name, Prop(name));

    // The star of the screens and the opening animations of the four boxes.
    tpl("Effects/宝箱/free/obj", StarTemplate());
    out[kRes + "Effects/宝箱/free/star.skel"] = "{\"clips\": {\"dianji\": 0.5}}\n";
    for (const char* box : {"free", "junior", "middle", "senior"})
        out[kRes + "Effects/宝箱/" + box + "/box.skel"] =
            "{\"clips\": {\"open\": 1.2, \"idle\": 1}, \"skins\": [\"" + std::string(box) + "\"]}\n";

    Pictures(out);
}

}  // namespace scenegen
