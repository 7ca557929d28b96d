#include "tools/scenegen/Cars.h"

#include <set>
#include <stdexcept>

#include "data/state/AIEnum.h"

namespace scenegen {

using namespace RowPakSpace;

namespace {

constexpr int kTypeCar = 2, kTypeSpecialCar = 4, kWorker = 22;
// The special visitor's car keeps the paint of its model.
constexpr const char* kVipPaint = "Materials/CarPaintVIP";
constexpr int kReach = 1, kLeave = 2;  // TriggerTimeEnum
constexpr int kArea1 = 1;              // VoPath_Area1_Trigger: the inspection is done
constexpr uint32_t kTyre = 0x2a2a2e, kRust = 0x8a5a2b, kGlass = 0x9fb6c8, kTruckPaint = 0x2d6a4f, kBed = 0x6c757d;

struct Box {
    V3 center, size;
    uint32_t color = 0;  // 0: the renderer's colour
};

// A box whose bottom sits at y0.
Box Up(float x, float y0, float z, float w, float h, float d, uint32_t color = 0) {
    return {{x, y0 + h / 2, z}, {w, h, d}, color};
}

std::string Boxes(const std::vector<Box>& boxes) {
    std::vector<std::string> items;
    for (const Box& b : boxes) {
        std::vector<std::pair<std::string, std::string>> f = {{"center", Vec(b.center)}, {"size", Vec(b.size)}};
        if (b.color) f.push_back({"color", Color(Rgb(b.color))});
        items.push_back(Struct(f));
    }
    return List(items);
}

int AgentKind(const std::string& name) {
    for (const auto& [value, member] : EnumMembers<VoWork::AIEnum>::kList)
        if (member == name) return static_cast<int>(value);
    throw ContentError("the car model " + name + " is no agent kind");
}

std::string MeshPath(const std::string& type, const char* part) { return "Prefabs/AI/Meshes/Car_" + type + "_" + part; }

// The meshes of a car shape, on one bone each: the body with its cabin, the hood,
// the front tyres; the body and hood dent, the tyre goes flat.
std::string MeshJson(const std::vector<Box>& pieces, const char* shape) {
    std::string j = "{\"pieces\": [";
    for (size_t i = 0; i < pieces.size(); ++i) {
        const Box& b = pieces[i];
        j += std::string(i ? ",\n  " : "\n  ") + "{\"bone\": 0, \"center\": [" + Num(b.center.x) + ", " + Num(b.center.y) +
             ", " + Num(b.center.z) + "], \"size\": [" + Num(b.size.x) + ", " + Num(b.size.y) + ", " + Num(b.size.z) + "]";
        if (b.color) {
            const Col c = Rgb(b.color);
            j += ", \"color\": [" + Num(c.r) + ", " + Num(c.g) + ", " + Num(c.b) + ", 1]";
        }
        j += "}";
    }
    return j + "],\n \"blendShapes\": [\"" + shape + "\"]}\n";
}

void CarMeshes(const std::string& type, Files& out) {
    const CarShape s = CarShapeOf(type);
    const float sill = 0.3f, waist = s.height * 0.5f;
    const bool pickup = type == "pika";
    const float cabinLen = pickup ? s.length * 0.38f : s.length * 0.5f;
    const float cabinZ = pickup ? s.length * 0.12f : -s.length * 0.06f;
    // The painted shell and roof, the windscreen before the roof and the rear window behind it.
    const float cabinH = s.height - waist - sill;
    std::vector<Box> body = {Up(0, sill, 0, s.width, waist, s.length),
                             Up(0, sill + waist, cabinZ, s.width * 0.86f, cabinH, cabinLen),
                             Up(0, sill + waist, cabinZ + cabinLen / 2 + 0.25f, s.width * 0.8f, cabinH * 0.75f, 0.5f, kGlass),
                             Up(0, sill + waist, cabinZ - cabinLen / 2 - 0.15f, s.width * 0.8f, cabinH * 0.6f, 0.3f, kGlass)};
    if (pickup) body.push_back(Up(0, sill + waist, -s.length * 0.3f, s.width, 0.15f, s.length * 0.36f));
    const float x = s.width / 2 - 0.12f, z = s.length * 0.32f;
    const std::string root = "content/resources/";
    out[root + MeshPath(type, "Body") + ".mesh"] = MeshJson(body, "Dent");
    out[root + MeshPath(type, "Hood") + ".mesh"] =
        MeshJson({Up(0, sill + waist, s.length * 0.36f, s.width * 0.96f, 0.05f, s.length * 0.26f)}, "Dent");
    out[root + MeshPath(type, "Tyre") + ".mesh"] =
        MeshJson({Up(-x, 0, z, 0.28f, 0.66f, 0.66f), Up(x, 0, z, 0.28f, 0.66f, 0.66f)}, "Flat");
}

// A car as the car agent finds it: the drive animators, the body and hood with
// the paint material, the wheels (a flat tyre in front, a broken wheel behind),
// the defect effects and the effects the repair steps show, and the points round
// the car that the workers walk to.
std::unique_ptr<Node> CarAgent(const Table& t, const CarConfigData& row, const char* paintPath = kCarPaint) {
    const CarShape s = CarShapeOf(row.carType);
    auto root = std::make_unique<Node>(row.AIName + "1");
    root->tag = "car";
    root->Add("Seeker");
    root->Add("VoWork.VoAILerp")
        .F("AIName", Int(AgentKind(row.AIName)))
        .F("AiType", Int(kTypeCar))
        .F("CarID", Int(row.ID))
        .F("speed", Num(8))
        .F("rotationSpeed", Num(6));
    root->Add("Animator");
    root->Add("BoxCollider").F("center", Vec({0, s.height / 2, 0})).F("size", Vec({s.width, s.height, s.length}));
    // A tap on the car shows its troubles.
    root->Add("VoWork.TapSelectableCar", "tapCar");
    root->Add("TapBinding").F("bindings", List({Struct({{"target", RefTo("tapCar")}, {"method", Str("OnTap")}})}));

    Node& car = root->Child("Car");
    car.Add("Animator");
    Node& body = car.Child("Body");
    body.Add("Animator");
    const std::string paint = Asset(paintPath);
    // The body and the hood take a dent (blend shape 0), the front tyre goes flat.
    body.id = "body";
    body.Add("SkinnedMeshRenderer")
        .F("materials", List({paint}))
        .F("sharedMesh", Asset(MeshPath(row.carType, "Body")))
        .F("bones", List({RefTo(body.id)}));
    Node& hood = body.Child("YQG");
    hood.id = "hood";
    hood.Add("SkinnedMeshRenderer")
        .F("materials", List({paint}))
        .F("sharedMesh", Asset(MeshPath(row.carType, "Hood")))
        .F("bones", List({RefTo(hood.id)}));
    for (bool front : {true, false}) {
        const std::string name = front ? "Wheel_01" : "Wheel_02";
        const float z = (front ? 1 : -1) * s.length * 0.32f;
        Node& w = car.Child(name);
        w.Add("Animator");
        const float x = s.width / 2 - 0.12f;
        Node& tyre = w.Child(name + "_L");
        if (front) {
            tyre.id = "frontTyre";
            tyre.Add("SkinnedMeshRenderer")
                .F("color", Color(Rgb(kTyre)))
                .F("sharedMesh", Asset(MeshPath(row.carType, "Tyre")))
                .F("bones", List({RefTo(tyre.id)}));
        } else {
            tyre.Add("MeshRenderer")
                .F("color", Color(Rgb(kTyre)))
                .F("boxes", Boxes({Up(-x, 0, z, 0.28f, 0.66f, 0.66f), Up(x, 0, z, 0.28f, 0.66f, 0.66f)}));
        }
        if (!front) {
            Node& bad = w.Child("Wheel_02_L_Bad");
            bad.active = false;
            bad.Add("MeshRenderer")
                .F("color", Color(Rgb(kRust)))
                .F("boxes", Boxes({Up(-x, 0, z, 0.28f, 0.42f, 0.8f), Up(x, 0, z, 0.28f, 0.42f, 0.8f)}));
        }
    }

    // The defect effects, hidden until a trouble shows them, and the exhaust.
    Node& fx = root->Child("FX_Particle");
    struct Effect {
        const char* name;
        Box box;
    };
    const Effect effects[] = {
        {"FX_Black_Oil", Up(0, 0.01f, 0.4f, s.width * 0.8f, 0.02f, 1.6f, 0x111111)},
        {"FX_Black_Would", Up(0, s.height + 0.1f, s.length * 0.3f, 0.9f, 0.9f, 0.9f, 0x555555)},
        {"FX_Fire", Up(0, s.height * 0.6f, s.length * 0.38f, 0.8f, 0.7f, 0.6f, 0xff6a00)},
        {"FX_WeiQi", Up(0.4f, 0.15f, -s.length / 2 - 0.35f, 0.35f, 0.35f, 0.5f, 0xbbbbbb)},
        {"FX_Perfect", Up(0, s.height + 0.4f, 0, 0.7f, 0.7f, 0.7f, 0xffe066)},
    };
    for (const Effect& e : effects) {
        Node& n = fx.Child(e.name);
        n.active = false;
        n.Add("MeshRenderer").F("boxes", Boxes({e.box}));
    }
    std::set<std::string> shown;
    for (const ActionStepData& step : t.ActionStepData)
        if (!step.CarEffectPath.empty()) shown.insert(step.CarEffectPath);
    for (const std::string& path : shown) {
        Node* at = &fx;
        for (size_t from = 0;;) {
            const size_t slash = path.find('/', from);
            at = &at->Child(path.substr(from, slash == std::string::npos ? std::string::npos : slash - from));
            if (slash == std::string::npos) break;
            from = slash + 1;
        }
        at->active = false;
        at->Add("MeshRenderer").F("boxes", Boxes({Up(0, 0, 0, s.width + 0.8f, s.height + 0.5f, s.length + 0.8f, 0xdde8f0)}));
    }

    // The workers' points round the car, in its own frame, down both sides from
    // the front, each facing the car.
    Node& points = root->Child("交互点位");
    const std::set<int> wanted = CarPointsOf(t);
    const int last = *wanted.rbegin();
    const int ranks = (last + 1) / 2;
    for (int n : wanted) {
        Node& p = points.Child("Point" + std::to_string(n));
        const float side = n % 2 ? -1.0f : 1.0f;
        const int rank = (n - 1) / 2;
        const float span = s.length - 0.6f;
        p.position = {side * (s.width / 2 + 0.7f), 0, s.length / 2 - 0.3f - span * static_cast<float>(rank) / static_cast<float>(std::max(1, ranks - 1))};
        p.rotation = {0, side > 0 ? -90.0f : 90.0f, 0};
        p.Add("TargetCarPoint");
        p.Add("LinkCarPoint").F("DelayTime", Num(1));
        if (n == kInspectionPoint) {
            p.Add("ActionWorkerReachOrLeave").F("TriggerTime", Int(kReach));
            p.Add("ActionWorkerReachOrLeave").F("TriggerTime", Int(kLeave)).F("EventName", Int(kArea1));
        } else {
            p.Add("ActionPersonMoveEnd").F("TriggerTime", Int(kReach)).F("SpecifyAIList", List({Int(kWorker)}));
        }
    }
    return root;
}

// The group buyer's truck: a special car with its body and wheel animators, the
// exhaust, and five slots on its bed where the cars it bought are loaded.
std::unique_ptr<Node> Truck() {
    auto root = std::make_unique<Node>("CarTuanGou1");
    root->Add("Seeker");
    root->Add("VoWork.VoAILerp")
        .F("AIName", Int(AgentKind("CarTuanGou")))
        .F("AiType", Int(kTypeSpecialCar))
        .F("speed", Num(6))
        .F("rotationSpeed", Num(4));
    root->Add("Animator");
    const float length = 16, width = 2.6f;
    Node& car = root->Child("Car");
    Node& body = car.Child("Body");
    body.Add("Animator");
    body.Add("MeshRenderer")
        .F("color", Color(Rgb(kTruckPaint)))
        .F("boxes", Boxes({Up(0, 0.5f, length / 2 - 1.6f, width, 2.4f, 3.2f),                 // the cab
                           Up(0, 2.1f, length / 2 - 0.3f, width * 0.9f, 0.7f, 0.5f, kGlass),  // its windscreen
                           Up(0, 0.5f, -1.4f, width, 0.35f, length - 3.6f, kBed)}));          // the bed
    Node& wheels = car.Child("Wheel");
    wheels.Add("Animator");
    std::vector<Box> tyres;
    for (float z : {length / 2 - 1.6f, -1.0f, -length / 2 + 1.5f})
        for (float x : {-width / 2 + 0.15f, width / 2 - 0.15f}) tyres.push_back(Up(x, 0, z, 0.3f, 0.9f, 0.9f, kTyre));
    wheels.Add("MeshRenderer").F("boxes", Boxes(tyres));
    Node& fx = root->Child("FX_Particle");
    Node& exhaust = fx.Child("FX_WeiQi");
    exhaust.active = false;
    exhaust.Add("MeshRenderer").F("boxes", Boxes({Up(0.8f, 0.2f, -length / 2 - 0.4f, 0.4f, 0.4f, 0.6f, 0xbbbbbb)}));
    // The slots, one behind the other along the bed.
    Node& slots = body.Child("Slots");
    std::vector<std::string> refs;
    for (int i = 0; i < 5; ++i) {
        Node& s = slots.Child("Slot" + std::to_string(i + 1)).At({0, 0.85f, length / 2 - 4.9f - 2.3f * static_cast<float>(i)});
        s.scale = {0.45f, 0.45f, 0.45f};
        s.id = "slot" + std::to_string(i + 1);
        refs.push_back(RefTo(s.id));
    }
    root->Add("AIPoolCreateCar").F("carParents", List(refs));
    return root;
}

}  // namespace

CarShape CarShapeOf(const std::string& type) {
    if (type == "suv") return {4.6f, 1.7f, 1.9f};
    if (type == "pika") return {5.2f, 1.6f, 1.9f};
    if (type == "paoche") return {4.4f, 1.15f, 1.9f};
    if (type == "teshu") return {5.0f, 1.7f, 2.0f};
    return {4.6f, 1.4f, 1.8f};
}

std::set<int> CarPointsOf(const Table& t) {
    std::set<int> points = {kInspectionPoint, 1};
    for (const ActionStepData& s : t.ActionStepData)
        if (s.StepType == ActionStepType::PersonMove && s.IsCarPoint) {
            if (s.Target == kInspectionPoint)
                throw ContentError("repair step " + std::to_string(s.ID) + " sends a mechanic to the inspector's point " +
                                   std::to_string(kInspectionPoint));
            points.insert(s.Target);
        }
    return points;
}

void CarTemplates(const Table& t, Files& out) {
    // The paint the car agents write their colour and condition into.
    out["content/resources/" + std::string(kCarPaint) + ".mat"] =
        "{\"shader\": \"Car/Paint\", \"floats\": {\"_CLEANCAR\": 1, \"_perfectcar\": 0, \"_BL\": 0, \"_XJ\": 0, "
        "\"_ZJ\": 0, \"_WATERCLEAN\": 0}, \"colors\": {\"_Color\": [0.8, 0.8, 0.8, 1], \"_CAR_COLOR\": [0.8, 0.8, 0.8, 1]}}\n";
    for (const CarConfigData& row : t.CarConfigData) {
        CarMeshes(row.carType, out);
        auto car = CarAgent(t, row);
        out["content/resources/Prefabs/AI/" + car->name + ".tpl"] = Write({car.get()}, kGeneratedNote);
    }
    // The first-run guide's car: the first model, as the guide agent its troubles are fixed for.
    if (!t.CarConfigData.empty()) {
        CarConfigData guide = t.CarConfigData.front();
        guide.AIName = "GuideCar";
        auto car = CarAgent(t, guide);
        out["content/resources/Prefabs/AI/" + car->name + ".tpl"] = Write({car.get()}, kGeneratedNote);
    }
    // The special visitor's car, in gold, and the group buyer's truck.
    out["content/resources/" + std::string(kVipPaint) + ".mat"] =
        "{\"shader\": \"Car/Paint\", \"floats\": {\"_CLEANCAR\": 1}, \"colors\": {\"_Color\": [0.89, 0.71, 0.23, 1], "
        "\"_CAR_COLOR\": [0.89, 0.71, 0.23, 1]}}\n";
    CarConfigData vip;
    vip.AIName = "CarTHC";
    vip.carType = "teshu";
    CarMeshes(vip.carType, out);
    auto vipCar = CarAgent(t, vip, kVipPaint);
    out["content/resources/Prefabs/AI/" + vipCar->name + ".tpl"] = Write({vipCar.get()}, kGeneratedNote);
    auto truck = Truck();
    out["content/resources/Prefabs/AI/" + truck->name + ".tpl"] = Write({truck.get()}, kGeneratedNote);
}

}  // namespace scenegen
