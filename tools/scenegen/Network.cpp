#include "tools/scenegen/Network.h"

#include "tools/scenegen/Effects.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

namespace scenegen {

using namespace RowPakSpace;

namespace {

// Values of the game's enumerations as the scene stores them.
constexpr int kCustomer = 23, kWorker = 22, kFuWuYuan = 25, kChangZhang = 24, kTuanGouMan = 26, kTuHao = 27,
              kVIPMan = 90, kVIPTuNvLang = 91;
constexpr int kCarSuv1 = 41;
constexpr int kTypeWorker = 1, kTypeCar = 2, kTypeCustomer = 3;
constexpr int kSexMale = 1, kSexFemale = 2;
constexpr int kDirZP = 2;
constexpr int kReach = 1, kLeave = 2, kBoth = 3;          // TriggerTimeEnum
constexpr int kMoodProperty = 2;                           // ActionEffectPropertyEnum
constexpr int kArea1 = 1, kArea2 = 2, kArea3 = 3;         // the car road's VoPath_Area*_Trigger events
constexpr int kHide = 2;                                  // AnimTriggerState
constexpr int kWashCar = 13;                              // CarRepairEnum
constexpr int kGaragePoint = 101101;                      // GameConfig::CAR_GARAGE_POINT
constexpr int kCarTHC = 61, kCarTuanGou = 62;
constexpr int kGuideCar = 101, kGuideCustomer = 104;
// Events the visitors' waypoints send or wait for.
constexpr int kCreateAI = 3001, kTuanGouManLeave = 3002, kCreateSellCar = 3005, kVipCarLeave = 3011, kVipCarReach = 3012;
// The room ids of the stands that a leave by room releases: the rich visitor's
// (his leave sends 3010) and the truck's (sent when it is loaded).
constexpr int kTuHaoRoom = 3010, kTruckRoom = 3001;
// The ids the visitors' stands call the showroom's attendant and the truck's buyer by.
constexpr int kAttendantCall = 2501, kBuyerCall = 2502;
// AI_NewCar_Create: a newly developed model is shown off.
constexpr int kNewCarCall = 3004;

std::string MapOf(const std::vector<std::pair<std::string, std::string>>& entries) {
    std::string s = "{";
    for (size_t i = 0; i < entries.size(); ++i) s += (i ? ", " : "") + entries[i].first + ": " + entries[i].second;
    return s + "}";
}

// ---------------------------------------------------------------- the corridors

struct Corridors {
    std::vector<V3> nodes;
    std::vector<int> links;
    std::map<std::pair<int, int>, int> at;  // by rounded (x * 10, z * 10)

    int Node(float x, float z) {
        const auto key = std::make_pair(static_cast<int>(std::lround(x * 10)), static_cast<int>(std::lround(z * 10)));
        auto it = at.find(key);
        if (it != at.end()) return it->second;
        nodes.push_back({x, 0, z});
        return at[key] = static_cast<int>(nodes.size()) - 1;
    }
    void Link(int a, int b) {
        if (a == b) return;
        links.push_back(a);
        links.push_back(b);
    }
    // Nodes along a line, each joined to the next.
    void Line(const std::vector<std::pair<float, float>>& points) {
        for (size_t i = 0; i + 1 < points.size(); ++i)
            Link(Node(points[i].first, points[i].second), Node(points[i + 1].first, points[i + 1].second));
    }
};

// The driveway along the south fence, the street beyond the gates, the aisles
// between the buildings, the lane between the wash and the showroom, the north
// lane, the doors, and inside each building a lane along its east side through
// the rooms' passages.
Corridors LayCorridors(const MapLayout& m) {
    Corridors c;
    const float s = m.driveZ, north = 35, mid = 12;
    // Columns from the driveway to the north lane, in the gaps between buildings
    // and fences; the garage's middle column stops short of its sign.
    const std::vector<float> columns = {-80, -43, 6.5f, 39, 71.5f, 120.5f, 170};
    const float garageColumn = 55;
    std::vector<float> south = columns;
    south.push_back(garageColumn);
    for (float g : m.gates) south.push_back(g);
    for (const auto& b : m.buildings)
        if (b.area.z0 <= s + 4) south.push_back((b.doorX0 + b.doorX1) / 2);
    std::sort(south.begin(), south.end());
    south.erase(std::unique(south.begin(), south.end()), south.end());
    std::vector<std::pair<float, float>> row;
    for (float x : south) row.push_back({x, s});
    c.Line(row);
    std::vector<std::pair<float, float>> lane;
    for (float x : columns) lane.push_back({x, north});
    c.Line(lane);
    for (float x : columns) {
        std::vector<std::pair<float, float>> col = {{x, s}, {x, -20}, {x, 0}};
        if (x == 6.5f || x == 39) col.push_back({x, mid});
        col.push_back({x, 20});
        col.push_back({x, north});
        c.Line(col);
    }
    c.Line({{garageColumn, s}, {garageColumn, -20}, {garageColumn, 0}, {garageColumn, 20}});
    std::vector<std::pair<float, float>> middle = {{6.5f, mid}, {39, mid}};
    for (const auto& b : m.buildings)
        if (b.area.z0 > s + 4) middle.push_back({(b.doorX0 + b.doorX1) / 2, mid});
    std::sort(middle.begin(), middle.end());
    c.Line(middle);
    // The gates, out to the street.
    for (float g : m.gates) c.Line({{g, s}, {g, m.fenceZ}, {g, m.streetZ + 3}});
    std::vector<std::pair<float, float>> street;
    for (float g : m.gates) street.push_back({g, m.streetZ + 3});
    c.Line(street);
    // Each door: a node outside and one inside, joined to the corridor in front;
    // inside, east to the lane and north through every room.
    for (const auto& b : m.buildings) {
        const float x = (b.doorX0 + b.doorX1) / 2;
        const float front = b.area.z0 <= s + 4 ? s : mid;
        const float inside = b.area.z0 + 1.5f;
        c.Line({{x, front}, {x, b.area.z0 - 1.5f}, {x, inside}});
        if (b.rooms.empty()) continue;
        const float laneX = b.rooms.front().area.x1 - kPassage / 2;
        std::vector<std::pair<float, float>> in = {{x, inside}, {laneX, inside}};
        for (const auto& room : b.rooms) in.push_back({laneX, room.area.cz()});
        c.Line(in);
    }
    return c;
}

// ---------------------------------------------------------------- the network

struct NetworkBuilder {
    const Table& t;
    const MapLayout& m;
    Node& root;
    const NewIdFn& newId;
    std::string carPoolId;  // the street's car pool, which also brings a newly developed model's car
    // Where the guide's own agents start their road: the intake area and the customers' arrival.
    std::string intakeId, arriveId;

    Node& GroupNode(Node& parent, const std::string& name, const char* type = "VoWork.TargetGroup") {
        Node& g = parent.Child(name);
        g.id = newId("wp_" + name);
        g.Add(type).F("Name", Str(name));
        return g;
    }
    Comp& GroupComp(Node& g) { return g.comps.front(); }

    Node& PointNode(Node& group, const std::string& name, V3 at, int roomId = -1) {
        Node& p = group.Child(name);
        p.id = newId("wp_" + group.name + "_" + name);
        p.position = at;
        Comp& c = p.Add("TargetPoint");
        if (roomId >= 0) c.F("RoomID", Int(roomId));
        return p;
    }

    static void Stop(Node& p, float delay, bool enableAngry = true) {
        Comp& c = p.Add("LinkSelector").F("DelayTime", Num(delay));
        if (!enableAngry) c.F("EnableAngry", "false");
    }

    static void Exit(Node& p) {
        p.Add("LinkBase");
        p.Add("ActionDestroy").F("DelayTime", Num(0));
    }

    // Where a first-run guide step that follows the guide's car or customer ends:
    // only the guide's agents send it.
    static void NextStep(Node& p, int when) {
        p.Add("ActionSendStringMessage").F("TriggerTime", Int(when)).F("Message", Str("NextStep"));
    }

    const ItemPlace* Item(int id) const {
        for (const auto& i : m.items)
            if (i.id == id) return &i;
        return nullptr;
    }

    bool HasItemRow(int id) const {
        for (const auto& w : t.WupinConfigData)
            if (w.ID == id) return true;
        return false;
    }

    // An unlock gate on a group object: each listed object shows once its item is bought.
    static void Gate(Node& group, const std::vector<std::pair<int, std::vector<std::string>>>& byItem) {
        std::vector<std::pair<std::string, std::string>> entries;
        for (const auto& [item, ids] : byItem) {
            std::vector<std::string> refs;
            for (const auto& id : ids) refs.push_back(RefTo(id));
            entries.push_back({Int(item), List(refs)});
        }
        if (!entries.empty()) group.Add("UnlockTarget").F("IDTargets", MapOf(entries));
    }

    // ---- customers

    void Customers(const BuildingPlace& showroom) {
        Node& flow = root.Child("GuKe");
        const float doorX = (showroom.doorX0 + showroom.doorX1) / 2;
        const float z0 = showroom.area.z0;
        const RoomPlace& room = showroom.rooms.front();

        Node& arrive = GroupNode(flow, "GuKe1");
        for (int i = 0; i < 3; ++i) {
            Node& p = PointNode(arrive, "Point" + std::to_string(i + 1), {doorX - 4 + 4.0f * i, 0, 12});
            Stop(p, 1);
            // The showroom pleases a customer coming in: a buyer's mood is what drops its comment stars.
            p.Add("ActionEffectProperty").F("ProptyType", Int(kMoodProperty)).F("TriggerTime", Int(kReach));
        }

        Node& line = GroupNode(flow, "GuKe2");
        Node& queue = line.Child("Queue");
        queue.id = newId("wp_GuKe2_Queue");
        queue.position = {doorX, 0, z0 + 1.5f};
        queue.Add("TargetQueue")
            .F("RoomID", Int(room.id))
            .F("LimitCount", Int(4))
            .F("MaxQueuePosCount", Int(5))
            .F("QueueDirection", Int(kDirZP))
            .F("QueueInterval", Num(1.5f));
        Stop(queue, 4);
        queue.Add("ActionDynamicLeave").F("isDynamicTargetGroup", "true");

        // The buyer pays at a desk; the rest leave angry by the door.
        Node& pay = GroupNode(flow, "GuKe3");
        std::vector<std::pair<int, std::vector<std::string>>> gates;
        for (const auto& item : m.items) {
            if (item.id / 100 != room.id) continue;
            Node& p = PointNode(pay, "Desk" + std::to_string(item.id % 100), item.position + V3{0, 0, -1.6f}, room.id);
            Stop(p, 2);
            // The buyer pays the car it chose while it stands here; the desk's item sets the fee.
            p.Add("ActionCustomerReachOrLeave").F("TriggerTime", Int(kBoth));
            NextStep(p, kLeave);  // paid
            // A pleased buyer leaves comment stars for the showroom as it walks off.
            p.Add("ActionSpawnStar").F("BarID", Int(showroom.id)).F("TriggerTime", Int(kLeave));
            p.Add("LvUpTarget").F("ID", Int(item.id));
            gates.push_back({item.id, {p.id}});
        }
        Gate(pay, gates);

        Node& angry = GroupNode(flow, "GuKe4");
        for (int i = 0; i < 2; ++i) {
            Stop(PointNode(angry, "Left" + std::to_string(i + 1), {doorX - 9 - 2.0f * i, 0, 12}), 0.5f);
            Stop(PointNode(angry, "Right" + std::to_string(i + 1), {doorX + 9 + 2.0f * i, 0, 12}), 0.5f);
        }

        // Walking out takes a while and holds its street point all the way: enough
        // points that the leaving never waits for one.
        Node& leave = GroupNode(flow, "GuKe5");
        const float gate = m.gates[1];
        for (int i = 1; i <= 4; ++i) {
            Exit(PointNode(leave, "StreetLeft" + std::to_string(i), {gate - 3 - 3.0f * i, 0, m.streetZ}));
            Exit(PointNode(leave, "StreetRight" + std::to_string(i), {gate + 3 + 3.0f * i, 0, m.streetZ}));
        }

        arriveId = arrive.id;
        GroupComp(arrive).F("NextTargetGroupList", List({RefTo(line.id)}));
        GroupComp(line).F("NextTargetGroupList", List({RefTo(pay.id), RefTo(angry.id)})).F("AngryTargetGroup", RefTo(angry.id));
        GroupComp(pay).F("NextTargetGroupList", List({RefTo(leave.id)})).F("AngryTargetGroup", RefTo(angry.id));
        GroupComp(angry).F("NextTargetGroupList", List({RefTo(leave.id)}));

        Node& pool = flow.Child("CustomerPool");
        pool.position = {gate, 0, m.streetZ - 2};
        pool.Add("AIPoolAuto")
            .F("SpawnType", Int(kCustomer))
            .F("SpawnCount", Int(-1))
            .F("SpawnTime", Num(8))
            .F("DelayTime", Num(2))
            .F("TargetGroupList", List({RefTo(arrive.id)}))
            .F("MonitorTargetGroupList", List({RefTo(line.id)}));
    }

    // ---- workers: a post and the room's stations, for every room with staff

    // The keys of the room's work points that the repair steps of the area's
    // troubles send the worker to (the other steps send it to the car's points).
    std::set<int> StepPointKeys(FunctionalAreaEnum area) const {
        std::set<int> keys;
        for (const auto& row : t.EventActionData) {
            if (AreaOf(row.ID - 3000) != area) continue;
            for (int id : row.StepActionList)
                if (const ActionStepData* step = t.ActionStepDataByID.Find(id))
                    if (step->StepType == ActionStepType::PersonMove && !step->IsCarPoint) keys.insert(step->Target);
        }
        return keys;
    }

    static FunctionalAreaEnum AreaOf(int trouble) {
        if (trouble >= 1 && trouble <= 4) return FunctionalAreaEnum::RepairArea1;
        if (trouble >= 5 && trouble <= 8) return FunctionalAreaEnum::RepairArea2;
        if (trouble >= 9 && trouble <= 12) return FunctionalAreaEnum::RepairArea3;
        if (trouble == 13 || trouble == 14) return FunctionalAreaEnum::WashArea;
        return FunctionalAreaEnum::None;
    }

    void Workers() {
        Node& staff = root.Child("YuanGong");
        int next = 1;
        for (const auto& b : m.buildings)
            for (const auto& room : b.rooms) {
                const int staffItem = room.id * 100 + 30;
                if (!HasItemRow(staffItem)) continue;
                if (next + 1 > 50) return;
                const std::string postName = "YuanGong" + std::to_string(next++);
                const std::string workName = "YuanGong" + std::to_string(next++);
                Node& post = GroupNode(staff, postName);
                Node& postPoint = PointNode(post, "Post", {room.area.x1 - 2.5f, 0, room.area.z0 + 2}, room.id);
                postPoint.Add("LinkRandomSelector").F("DelayTime", Num(4));

                Node& work = GroupNode(staff, workName);
                std::vector<std::pair<int, std::vector<std::string>>> gates;
                std::vector<std::pair<std::string, std::string>> points;
                const std::set<int> stepKeys = StepPointKeys(static_cast<FunctionalAreaEnum>(room.functional));
                int key = 1;
                for (const auto& item : m.items) {
                    if (item.id / 100 != room.id) continue;
                    const V3 at = item.position + V3{0, 0, -std::min(4.5f, (room.area.z1 - room.area.z0) / 2 - 1)};
                    Node& p = PointNode(work, "Item" + std::to_string(item.id % 100), at, room.id);
                    p.Add("LinkRandomSelector").F("DelayTime", Num(3));
                    // A point a repair step sends the worker to tells the car when the
                    // worker is there, and stays open whatever the room has bought.
                    if (stepKeys.count(key)) {
                        p.Add("ActionPersonMoveEnd").F("TriggerTime", Int(kReach)).F("SpecifyAIList", List({Int(kWorker)}));
                    } else {
                        gates.push_back({item.id, {p.id}});
                    }
                    points.push_back({Int(key++), RefTo(p.id)});
                }
                Gate(work, gates);

                // The pool stands by the post and shows with the room's staff.
                Node& pool = post.Child("WorkerPool");
                pool.id = newId("wp_pool_" + std::to_string(room.id));
                pool.position = postPoint.position + V3{-2, 0, 1};
                pool.Add("AIPoolAuto")
                    .F("SpawnType", Int(kWorker))
                    .F("SpawnCount", Int(1))
                    .F("DelayTime", Num(0.5f))
                    .F("roomId", Int(room.id))
                    .F("isWorkerPool", "true")
                    // The staff works while the first-run guide still shuts the other pools.
                    .F("ForceSpawn", "true")
                    .F("TargetGroupList", List({RefTo(post.id), RefTo(work.id)}));
                pool.Add("AITargetDic").F("AiTargetDic", MapOf(points));
                // The staff has no item level of its own: the worker shows with any of the
                // room's items. A gate starts in the state of the last item listed, so the
                // items a built room starts with come last.
                std::vector<std::pair<int, std::vector<std::string>>> shows, initial;
                for (const auto& w : t.WupinConfigData)
                    if (w.ID / 100 == room.id && w.ID != staffItem)
                        (w.level > 0 ? initial : shows).push_back({w.ID, {postPoint.id, pool.id}});
                shows.insert(shows.end(), initial.begin(), initial.end());
                Gate(post, shows);
            }
    }

    // ---- the car road: the intake bays, a bay in every repair and wash room, the
    // garage point, the parked rows and the way out, and the pools that bring the
    // cars and drive the sold ones out.

    // A car's stand in a room: the room's reach action, the sign hidden when it
    // leaves, and the hold its room's event releases. The stop never sends a car
    // to the angry group: a car that finds its next place taken waits for it.
    void CarStand(Node& p, int reachEvent, bool dynamic) {
        // Parked straight, facing the way the waypoint faces.
        p.Add("LinkSelector").F("DelayTime", Num(1)).F("EnableAngry", "false").F("FormatRotation", "true");
        p.Add("ActionCarReachOrLeave").F("TriggerTime", Int(kReach)).F("EventName", Int(reachEvent));
        p.Add("ActionCarReachOrLeave").F("TriggerTime", Int(kLeave));
        Comp& hold = p.Add("ActionTriggerLeave").F("EventName", Int(reachEvent));
        if (dynamic) hold.F("isDynamicTargetGroup", "true");
    }

    // A room's bay shows with any of the room's stations; the items a built room
    // starts with come last, since a gate starts in the state of the last item listed.
    std::vector<std::pair<int, std::vector<std::string>>> RoomGate(int roomId, const std::string& point) const {
        std::vector<std::pair<int, std::vector<std::string>>> later, initial;
        for (const auto& w : t.WupinConfigData) {
            if (w.ID / 100 != roomId || !IsStation(w.goodsTypeEnum)) continue;
            (w.level > 0 ? initial : later).push_back({w.ID, {point}});
        }
        later.insert(later.end(), initial.begin(), initial.end());
        return later;
    }

    static bool IsStation(GoodsTypeEnum g) {
        return g == GoodsTypeEnum::XiuLi || g == GoodsTypeEnum::ClearCar1 || g == GoodsTypeEnum::ClearCar2;
    }

    const RoomPlace* Room(int id) const {
        for (const auto& b : m.buildings)
            for (const auto& r : b.rooms)
                if (r.id == id) return &r;
        return nullptr;
    }

    // The rooms of an area in the order of its stations: the rooms of the items
    // that serve a trouble of the area (station i of a car is child i of the area).
    std::vector<int> StationRooms(FunctionalAreaEnum area) const {
        for (const auto& row : t.EventActionData) {
            const int trouble = row.ID - 3000;
            if (AreaOf(trouble) != area) continue;
            std::vector<int> rooms;
            for (int item : row.ItemIdList) rooms.push_back(item / 100);
            return rooms;
        }
        return {};
    }

    void CarRoad() {
        Node& cars = root.Child("Cars");

        // The way out: the street east and west of the middle gate.
        Node& out = GroupNode(cars, "ChuChang1");
        const float exitGate = m.gates[1];
        for (int i = 1; i <= 3; ++i) {
            Exit(PointNode(out, "StreetWest" + std::to_string(i), {exitGate - 14 - 4.0f * i, 0, m.streetZ}));
            Exit(PointNode(out, "StreetEast" + std::to_string(i), {exitGate + 14 + 4.0f * i, 0, m.streetZ}));
        }

        // The intake: a bay group per car bay of the intake room.
        Node& intake = GroupNode(cars, "YanCheArea1", "VoWork.TargetArea");
        intakeId = intake.id;
        std::vector<Node*> intakeGroups;
        for (const auto& b : m.buildings)
            for (const auto& room : b.rooms) {
                if (static_cast<FunctionalAreaEnum>(room.functional) != FunctionalAreaEnum::CheckArea) continue;
                for (const auto& item : m.items) {
                    if (item.id / 100 != room.id || static_cast<GoodsTypeEnum>(item.goodsType) != GoodsTypeEnum::CheWei)
                        continue;
                    if (intakeGroups.size() >= 19) break;
                    Node& g = GroupNode(intake, "YanChe" + std::to_string(intakeGroups.size() + 1));
                    Node& p = PointNode(g, "Bay", item.position, room.id);
                    CarStand(p, kArea1, true);
                    NextStep(p, kReach);  // in for the buy-in
                    p.Add("LvUpTarget").F("ID", Int(item.id));
                    Gate(g, {{item.id, {p.id}}});
                    intakeGroups.push_back(&g);
                }
            }

        // The repair areas and the wash: a group per room, in the order of the
        // area's stations, with one bay where the car stands for all the room's work.
        auto stationArea = [&](FunctionalAreaEnum area, const std::string& areaName, const std::string& groupName,
                               int& next, int last) -> Node* {
            const std::vector<int> rooms = StationRooms(area);
            if (rooms.empty()) return nullptr;
            Node& a = GroupNode(cars, areaName, "VoWork.TargetArea");
            for (int roomId : rooms) {
                const RoomPlace* room = Room(roomId);
                if (!room || next > last) break;
                Node& g = GroupNode(a, groupName + std::to_string(next++));
                V3 at{room->area.cx(), 0, room->area.cz()};
                if (area != FunctionalAreaEnum::WashArea)
                    if (const ItemPlace* lift = Item(roomId * 100 + 1)) at = lift->position;
                Node& p = PointNode(g, "Bay", at, roomId);
                if (area == FunctionalAreaEnum::WashArea) {
                    CarStand(p, kArea3, false);
                    NextStep(p, kReach);
                    // The water runs while the clean car rolls out.
                    p.Add("ActionCarAnimate")
                        .F("delayTime", Num(0.5f))
                        .F("lastTime", Num(2))
                        .F("TriggerTime", Int(kLeave))
                        .F("LeaveTriggerState", Int(kHide))
                        .F("CarRepairType", Int(kWashCar));
                } else {
                    CarStand(p, kArea2, true);
                    NextStep(p, kReach);
                }
                Gate(g, RoomGate(roomId, p.id));
            }
            return &a;
        };
        int xiuChe = 1, xiChe = 1;
        Node* a1 = stationArea(FunctionalAreaEnum::RepairArea1, "XiuCheArea1", "XiuChe", xiuChe, 24);
        Node* a2 = stationArea(FunctionalAreaEnum::RepairArea2, "XiuCheArea2", "XiuChe", xiuChe, 24);
        Node* a3 = stationArea(FunctionalAreaEnum::RepairArea3, "XiuCheArea3", "XiuChe", xiuChe, 24);
        Node* wash = stationArea(FunctionalAreaEnum::WashArea, "XiCheArea", "XiChe", xiChe, 15);
        if (!wash) throw ContentError("the car road has no wash");

        // The garage point at the mouth of the parking: a repaired car is stored
        // when it leaves; while the garage is full it holds the car standing there.
        const float garageX = m.garageX;
        Node& garage = GroupNode(cars, "ShouChe1");
        Node& park = PointNode(garage, "Park", {garageX, 0, m.garageZ0}, kGaragePoint);
        park.Add("LinkSelector").F("DelayTime", Num(1)).F("EnableAngry", "false").F("FormatRotation", "true");
        park.Add("ActionDynamicUnlockTarget");
        park.Add("ActionCarStatisticData").F("TriggerTime", Int(kLeave));
        NextStep(park, kLeave);  // stored in the garage
        // The parked cars stand along the rows, where they leave the road.
        Node& parked = GroupNode(cars, "XiaoHui");
        for (int i = 0; i < 6; ++i) {
            const float z = m.garageZ0 + 8 + 9.0f * static_cast<float>(i / 2);
            const float side = i % 2 ? 1.0f : -1.0f;
            Exit(PointNode(parked, "Lot" + std::to_string(i + 1), {garageX + side * m.garageAisle, 0, z}));
        }

        // Where each stand sends the car by the branch its troubles give: 0 straight
        // on (out of the intake for a car that cannot be repaired, to the wash after a
        // repair), 1 to 3 the repair areas, 4 the wash of the guide's car.
        auto refs = [](std::initializer_list<Node*> nodes) {
            std::vector<std::string> r;
            for (Node* n : nodes) r.push_back(n ? RefTo(n->id) : std::string("null"));
            return List(r);
        };
        for (Node* g : intakeGroups)
            GroupComp(*g).F("NextTargetGroupList", refs({&out, a1, a2, a3, wash})).F("AngryTargetGroup", RefTo(out.id));
        for (Node* a : {a1, a2, a3})
            if (a)
                for (auto& g : a->children)
                    GroupComp(*g).F("NextTargetGroupList", refs({wash, a1, a2, a3, wash})).F("AngryTargetGroup", RefTo(wash->id));
        for (auto& g : wash->children)
            GroupComp(*g).F("NextTargetGroupList", refs({&garage})).F("AngryTargetGroup", RefTo(garage.id));
        GroupComp(garage).F("NextTargetGroupList", refs({&parked}));

        // The cars come along the street from the west, each of a model of the collection.
        Node& pool = cars.Child("CarPool");
        pool.id = carPoolId;
        pool.position = {m.gates.front() - 30, 0, m.streetZ};
        pool.Add("AIPoolAuto")
            .F("SpawnType", Int(kCarSuv1))
            .F("SpawnCount", Int(-1))
            .F("SpawnTime", Num(12))
            .F("DelayTime", Num(3))
            .F("TargetGroupList", refs({&intake}))
            .F("MonitorTargetGroupList", refs({&intake}));
        pool.Add("AIPoolDynamicCreate");
        // A sold car drives out of the parking.
        Node& sold = cars.Child("SoldCarPool");
        sold.position = {garageX, 0, m.garageZ0 + 20};
        sold.Add("AIPoolCarPoolInit").F("TargetGroupList", refs({&out}));
    }

    // ---- the special visitors: the rich visitor, the group buy's truck and buyer,
    // the special car, and the showroom's attendant who meets them. Their spawners
    // wait for their conditions (and stay shut in a normal run); each visitor
    // stands where it is served until its leave comes, then goes.

    // A stand where a visitor waits to be let go.
    Node& VisitorStand(Node& group, const std::string& name, V3 at, int roomId = -1) {
        Node& p = PointNode(group, name, at, roomId);
        p.Add("LinkSelector").F("DelayTime", Num(1)).F("EnableAngry", "false").F("FormatRotation", "true");
        return p;
    }

    // Calls the pool of an id of the visitors' shared stream when an agent arrives.
    static void Call(Node& p, int id) {
        p.Add("ActionSendEventMessage").F("TriggerTime", Int(kReach)).F("EventType", Int(kCreateAI)).F("eventId", Int(id));
    }

    void Visitors(const BuildingPlace& showroom) {
        Node& v = root.Child("Visitors");
        const float doorX = (showroom.doorX0 + showroom.doorX1) / 2;
        const float inside = showroom.area.z0 + 4;
        const float gate = m.gates[1];
        // Three exits along the street eastward from x.
        auto streetExit = [&](const std::string& name, float x) {
            Node& g = GroupNode(v, name);
            for (int i = 1; i <= 3; ++i) Exit(PointNode(g, "Street" + std::to_string(i), {x + 3.0f * i, 0, m.streetZ}));
            return &g;
        };
        // A pool that makes an agent only when a stand calls it.
        auto onCall = [&](const std::string& name, const std::string& id, V3 at, int kind, const Node& first,
                          const Node& then) -> Node& {
            Node& pool = v.Child(name);
            pool.id = newId(id);
            pool.position = at;
            pool.Add("AIPoolAuto")
                .F("SpawnType", Int(kind))
                .F("SpawnCount", Int(0))
                .F("TargetGroupList", List({RefTo(first.id), RefTo(then.id)}));
            return pool;
        };
        // A pool of a special visitor that waits for its conditions, and `delay` seconds.
        auto onCondition = [&](const std::string& name, V3 at, int kind, float delay, const Node& stop, const Node& out) {
            Node& pool = v.Child(name);
            pool.position = at;
            pool.Add("AIPoolAutoNeedCondition")
                .F("SpawnType", Int(kind))
                .F("SpawnCount", Int(-1))
                .F("DelayTime", Num(delay))
                .F("TargetGroupList", List({RefTo(stop.id), RefTo(out.id)}));
        };

        // The attendant comes out of the showroom's back to whoever is served, then goes back in.
        Node& meet = GroupNode(v, "TuHao3");
        Node& meetPoint = PointNode(meet, "Meet", {doorX + 2, 0, inside}, showroom.rooms.front().id);
        meetPoint.Add("LinkSelector").F("DelayTime", Num(3));
        meetPoint.Add("ActionFwyReach").F("TriggerTime", Int(kReach));
        Node& back = GroupNode(v, "TuHao4");
        const V3 backDoor{showroom.area.x1 - 3, 0, showroom.area.z1 - 3};
        Exit(PointNode(back, "Back", backDoor));
        GroupComp(meet).F("NextTargetGroupList", List({RefTo(back.id)}));
        const Node& attendants = onCall("AttendantPool", "wp_pool_attendant", backDoor, kFuWuYuan, meet, back);

        // The rich visitor waits in the showroom until his offer is over.
        Node& tuHao = GroupNode(v, "TuHao1");
        Node& tuHaoStand = VisitorStand(tuHao, "Stand", {doorX - 2, 0, inside}, kTuHaoRoom);
        tuHaoStand.Add("ActionEventTriggerLeave");
        Call(tuHaoStand, kAttendantCall);
        Node* tuHaoOut = streetExit("TuHao2", gate - 20);
        GroupComp(tuHao).F("NextTargetGroupList", List({RefTo(tuHaoOut->id)}));
        onCondition("TuHaoPool", {gate - 14, 0, m.streetZ}, kTuHao, 300, tuHao, *tuHaoOut);

        // The group buy: the truck parks at the garage's far end; its buyer walks to the
        // showroom, and when the haggle is over walks back and the truck is loaded.
        Node& truckStop = GroupNode(v, "TuanGouCar1");
        const V3 truckAt{m.garageX, 0, m.garageZ0 + 58};
        Node& truckStand = VisitorStand(truckStop, "Stand", truckAt, kTruckRoom);
        truckStand.Add("ActionEventTriggerLeave");
        Call(truckStand, kBuyerCall);
        Node* truckOut = streetExit("TuanGouCar2", gate + 18);
        GroupComp(truckStop).F("NextTargetGroupList", List({RefTo(truckOut->id)}));
        onCondition("TuanGouPool", {gate + 26, 0, m.streetZ}, kCarTuanGou, 420, truckStop, *truckOut);

        Node& buyerWait = GroupNode(v, "TuanGouMan1");
        Node& buyerStand = VisitorStand(buyerWait, "Stand", {doorX, 0, inside + 2});
        buyerStand.Add("ActionSpecialEventTrigger").F("EventType", Int(kTuanGouManLeave));
        Call(buyerStand, kAttendantCall);
        Node& buyerBack = GroupNode(v, "TuanGouMan2");
        Node& aboard = PointNode(buyerBack, "Aboard", truckAt + V3{-3, 0, 0});
        aboard.Add("LinkBase");
        // Aboard: the truck is loaded with what was bought, and the buyer rides off in it.
        aboard.Add("ActionSendEventMessage")
            .F("TriggerTime", Int(kReach))
            .F("EventType", Int(kCreateSellCar))
            .F("eventId", Int(kCreateSellCar));
        aboard.Add("ActionDestroy").F("DelayTime", Num(0));
        GroupComp(buyerWait).F("NextTargetGroupList", List({RefTo(buyerBack.id)}));
        const Node& buyers = onCall("TuanGouManPool", "wp_pool_buyer", truckAt + V3{-3, 0, 0}, kTuanGouMan, buyerWait, buyerBack);

        // The special car stops on the street at the intake's gate until its offer is over.
        Node& vip = GroupNode(v, "Vip1");
        Node& vipStand = VisitorStand(vip, "Stand", {m.gates.front(), 0, m.streetZ + 3});
        vipStand.Add("ActionSpecialEventTrigger").F("EventType", Int(kVipCarLeave));
        vipStand.Add("ActionSendEventMessage").F("TriggerTime", Int(kReach)).F("EventType", Int(kVipCarReach)).F("HasEventID", "false");
        Node* vipOut = streetExit("Vip2", m.gates.front() + 30);
        GroupComp(vip).F("NextTargetGroupList", List({RefTo(vipOut->id)}));
        onCondition("VipCarPool", {m.gates.front() - 34, 0, m.streetZ}, kCarTHC, 240, vip, *vipOut);

        // The calls: the visitors' stands call the attendant and the truck its buyer;
        // a newly developed model's reveal calls a car from the street.
        Node& calls = v.Child("Calls");
        calls.Add("SharedAIPoolAuto")
            .F("TriggerByEvent", "true")
            .F("EventPoolAutoDic", MapOf({{Int(kAttendantCall), RefTo(attendants.id)},
                                          {Int(kBuyerCall), RefTo(buyers.id)},
                                          {Int(kNewCarCall), RefTo(carPoolId)}}));
    }

    void Build() {
        carPoolId = newId("carPool");  // the visitors' calls, laid first, name it
        Corridors c = LayCorridors(m);
        std::vector<std::string> nodes, obstacles;
        for (const V3& n : c.nodes) nodes.push_back(Vec(n));
        std::vector<std::string> links;
        for (int i : c.links) links.push_back(Int(i));
        for (const Solid& s : m.solids) obstacles.push_back(Struct({{"center", Vec(s.center)}, {"size", Vec(s.size)}}));
        root.Add("VoWork.TargetGroupManager");
        root.Add("VoWork.VoPath");
        root.Add("NavGraph").F("nodes", List(nodes)).F("links", List(links)).F("obstacles", List(obstacles));

        for (const auto& b : m.buildings)
            if (b.id == 1010) {
                Customers(b);
                Visitors(b);
            }
        Workers();
        CarRoad();
    }

    // The first-run guide's cast: pools its spawn steps start, one agent each,
    // the car from the street like the others and the buyer from the gate. The
    // step lets its pool spawn for 0.5 s only, so the pool makes it at once.
    void GuidePools(Node& guideRoot) {
        auto pool = [&](const std::string& name, V3 at, int kind, const std::string& first) {
            Node& p = guideRoot.Child(name);
            p.id = newId("wp_" + name);
            p.position = at;
            p.Add("AIPool")
                .F("SpawnType", Int(kind))
                .F("SpawnCount", Int(1))
                .F("DelayTime", Num(0))
                .F("TargetGroupList", List({RefTo(first)}));
        };
        pool("GuideCarPool", {m.gates.front() - 30, 0, m.streetZ}, kGuideCar, intakeId);
        pool("GuideCustomerPool", {m.gates[1], 0, m.streetZ - 2}, kGuideCustomer, arriveId);
    }
};

// ---------------------------------------------------------------- agent templates

struct AgentLook {
    std::string name;
    int kind, type;
    float speed;
    uint32_t color;
    int sex = 0;
};

std::unique_ptr<Node> AgentModel(const AgentLook& a) {
    // Workers, attendants and the factory head wear the scene's character bodies.
    std::unique_ptr<Node> root = CharacterBody(a.kind);
    const bool body = root != nullptr;
    if (!body) root = std::make_unique<Node>(a.name);
    root->name = a.name;
    std::vector<Comp> own;
    own.push_back({"Seeker", "", true, {}});
    Comp ai{"VoWork.VoAILerp", "", true, {}};
    ai.F("AIName", Int(a.kind)).F("AiType", Int(a.type)).F("speed", Num(a.speed)).F("rotationSpeed", Num(8));
    own.push_back(std::move(ai));
    own.push_back({"Animator", "", true, {}});
    if (a.sex) {
        Comp sex{"VoWork.PropertySex", "", true, {}};
        sex.F("Sex", Int(a.sex));
        own.push_back(std::move(sex));
    }
    root->comps.insert(root->comps.begin(), own.begin(), own.end());
    if (body) return root;
    // Others: a plain body to see, with a light face toward their front.
    const float h = 1.7f;
    Node& model = root->Child("Model");
    model.Add("MeshRenderer")
        .F("color", Color(Rgb(a.color)))
        .F("boxes", List({Struct({{"center", Vec({0, h / 2, 0})}, {"size", Vec({0.6f, h, 0.4f})}}),
                          Struct({{"center", Vec({0, h * 0.75f, 0.25f})}, {"size", Vec({0.3f, 0.2f, 0.2f})},
                                  {"color", Color(Rgb(0xffffff))}})}));
    return root;
}

}  // namespace

void Network(const Table& t, const MapLayout& layout, Node& pathRoot, Node& guideRoot, const NewIdFn& newId) {
    NetworkBuilder builder{t, layout, pathRoot, newId, {}, {}, {}};
    builder.Build();
    builder.GuidePools(guideRoot);
}

void AgentTemplates(const Table&, Files& out) {
    std::vector<AgentLook> looks;
    const uint32_t customerColors[15] = {0x2e86de, 0x10ac84, 0xee5253, 0x5f27cd, 0xff9f43, 0x54a0ff, 0x1dd1a1, 0xf368e0,
                                         0x576574, 0x48dbfb, 0xff6b6b, 0x00d2d3, 0x8395a7, 0xc8d6e5, 0xfeca57};
    for (int skin = 1; skin <= 15; ++skin)
        looks.push_back({"Customer" + std::to_string(skin), kCustomer, kTypeCustomer, 4, customerColors[skin - 1],
                         skin % 2 ? kSexMale : kSexFemale});
    looks.push_back({"Worker1", kWorker, kTypeWorker, 5, 0x1e3799});
    looks.push_back({"FuWuYuan1", kFuWuYuan, kTypeWorker, 5, 0xe55039});
    looks.push_back({"ChangZhang1", kChangZhang, kTypeWorker, 5, 0x3c6382});
    looks.push_back({"TuanGouMan1", kTuanGouMan, kTypeCustomer, 4, 0xf6b93b});
    looks.push_back({"TuHao1", kTuHao, kTypeCustomer, 4, 0xfad390});
    looks.push_back({"VIPMan1", kVIPMan, kTypeCustomer, 4, 0x78e08f, kSexMale});
    looks.push_back({"VIPTuNvLang1", kVIPTuNvLang, kTypeCustomer, 4, 0xb71540, kSexFemale});
    looks.push_back({"GuideCustomer1", kGuideCustomer, kTypeCustomer, 4, 0x2e86de, kSexMale});
    for (const auto& a : looks) {
        auto model = AgentModel(a);
        out["content/resources/Prefabs/AI/" + a.name + ".tpl"] = Write({model.get()}, kGeneratedNote);
    }
}

}  // namespace scenegen
