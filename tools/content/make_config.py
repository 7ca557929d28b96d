#!/usr/bin/env python3
"""Writes the map-1 configuration tables as content/config/<Table>.csv.

This script is the source of the shipped tables: change it, not the csv
files, and run it to rewrite them. The build packs the csv files and never runs
it; `make test` runs it with --check, which fails when the files differ.

    python3 tools/content/make_config.py            # rewrite content/config
    python3 tools/content/make_config.py --check    # fail if the files differ

The tables' fields, the enumerations' values and the ids of the texts that code
asks for come from the code's declaration, as `rowpak schema` prints it
(--rowpak names the tool; by default the first one found under build/).

The economy's reasoning and its first-minutes numbers are in
content/config/README.md. In short: a car sells for its score plus a fee and
is bought in for half its base score, so the margin is the repair work;
prices grow 6 % a level, rooms and buildings x 3 to x 10 a step, car scores
x 2.2 a tier, so purchases pay back in minutes at first and in tens of
minutes hours later; customer rank scores stay at or below 60, the lowest
score of a repaired tier-1 car.
"""

import argparse
import csv
import io
import json
import keyword
import math
import os
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import texts as T  # noqa: E402

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
OUT = os.path.join(ROOT, "content", "config")

# ---------------------------------------------------------------- schema
def find_rowpak():
    for preset in ("dev", "release", "asan"):
        path = os.path.join(ROOT, "build", preset, "tools", "rowpak", "rowpak")
        if os.access(path, os.X_OK):
            return path
    sys.exit("make_config.py: no rowpak found under build/; build it "
             "(cmake --build --preset dev --target rowpak) or pass --rowpak PATH")


def load_schema(rowpak):
    try:
        out = subprocess.run([rowpak, "schema"], check=True, capture_output=True, text=True).stdout
    except (OSError, subprocess.CalledProcessError) as e:
        sys.exit(f"make_config.py: cannot run {rowpak} schema: {e}")
    return json.loads(out)


class Enum:
    """An enumeration of the schema; a value named like a Python word gets a trailing _ (None_)."""

    def __init__(self, name, values):
        self.name = name
        for key, value in values.items():
            setattr(self, key + "_" if keyword.iskeyword(key) else key, value)


def parse_args():
    ap = argparse.ArgumentParser()
    ap.add_argument("--check", action="store_true", help="exit 1 when the committed files differ")
    ap.add_argument("--out", default=OUT)
    ap.add_argument("--rowpak", help="the rowpak tool that prints the schema")
    return ap.parse_args()


ARGS = parse_args() if __name__ == "__main__" else None
SCHEMA = load_schema(ARGS.rowpak if ARGS and ARGS.rowpak else find_rowpak())
FIELDS = {t["name"]: [f["name"] for f in t["fields"]] for t in SCHEMA["tables"]}
FIELD_KIND = {t["name"]: {f["name"]: "list" if f.get("list") else f["type"] for f in t["fields"]}
              for t in SCHEMA["tables"]}
ENUMS = {name: Enum(name, values) for name, values in SCHEMA["enums"].items()}
# Ids of the texts that code asks for: every one must be written, and no other fixed one.
CODE_TEXTS = {t["id"] + k for t in SCHEMA["texts"] for k in range(t["count"])}

TABLES = {name: [] for name in FIELDS}
LANG = {}  # text id -> (en, zh, zht)


def text(tid, triple):
    assert tid not in LANG, f"text id {tid} written twice"
    en, zh, zht = triple
    assert en and zh and zht, tid
    LANG[tid] = (en, zh, zht)
    return tid


def row(table, **values):
    fields = FIELDS[table]
    unknown = set(values) - set(fields)
    assert not unknown, (table, unknown)
    TABLES[table].append(values)


# ---------------------------------------------------------------- enums
Goods = ENUMS["GoodsTypeEnum"]
Area = ENUMS["FunctionalAreaEnum"]
Build = ENUMS["BuildTypeEnum"]
Behavior = ENUMS["BehaviorEnum"]


ADDITION = {Goods.Staff: [3, 4, 5], Goods.XiuLi: [1, 2, 3], Goods.TimeTool: [3], Goods.StaffMoneyTool: [5],
            Goods.PerfectTool: [1], Goods.CheWei: [0], Goods.ClearCar1: [1, 3], Goods.ClearCar2: [1],
            Goods.Qiantai: [3], Goods.Extra: [0]}

GRADES = [(1, 9), (10, 29), (30, 59), (60, 100)]  # overall levels of grades 1..4
GRADE_L = [(1, 9), (0, 19), (0, 29), (0, 40)]     # level within the grade

# ---------------------------------------------------------------- layout
# Buildings: id -> (start level, price, unlocks building, area, en, zh, zht, description triple)
BUILDINGS = [
    (1001, 3, 0, -999, "Intake", "收车区", "收車區",
     ("Cars are inspected and bought in here.", "在这里验车并收购车辆。", "在這裡驗車並收購車輛。"), [4]),
    (1002, 3, 0, -999, "Body Shop", "钣喷车间", "鈑噴車間",
     ("Fixes tyre pressure, windows, dents and paint.", "修理胎压、车窗、钣金和漆面。", "修理胎壓、車窗、鈑金和漆面。"), [1, 6]),
    (1003, 1, 25000, 1004, "Chassis Shop", "底盘车间", "底盤車間",
     ("Fixes tyres, underbodies, oil leaks and alignment. Cars with these troubles can be repaired and earn more.",
      "修理轮胎、底盘、漏油和四轮定位。带这些故障的车能修好并卖得更贵。",
      "修理輪胎、底盤、漏油和四輪定位。帶這些故障的車能修好並賣得更貴。"), [1, 5, 6]),
    (1004, 0, 400000, -999, "Engine Shop", "机修车间", "機修車間",
     ("Fixes engines, electrics, lubrication and front ends: the most valuable repairs.",
      "修理发动机、电路、润滑和前桥：最值钱的维修。", "修理發動機、電路、潤滑和前橋：最值錢的維修。"), [1, 5, 6]),
    (1007, 3, 0, -999, "Car Wash", "洗车房", "洗車房",
     ("Every repaired car is washed here before it is parked.", "修好的车在这里洗干净再入库。", "修好的車在這裡洗乾淨再入庫。"), [2]),
    (1010, 3, 0, -999, "Showroom", "展厅", "展廳",
     ("Customers pay for their cars here.", "顾客在这里付款提车。", "顧客在這裡付款提車。"), [3]),
]
BUILD_INDEX = {b[0]: b for b in BUILDINGS}

# Room name stems per building.
ROOM_STEM = {
    1001: ("Inspection Bay", "验车区", "驗車區"),
    1002: ("Body Bay", "钣喷工位", "鈑噴工位"),
    1003: ("Chassis Bay", "底盘工位", "底盤工位"),
    1004: ("Engine Bay", "机修工位", "機修工位"),
    1007: ("Wash Bay", "洗车位", "洗車位"),
    1010: ("Sales Counter", "销售柜台", "銷售櫃檯"),
}

# Rooms: (id, start level, price, area type, drop cap of its first item)
ROOMS = [
    (100101, 3, 0, Area.CheckArea, -999),
    (100201, 3, 0, Area.RepairArea1, -999),
    (100202, 1, 2500, Area.RepairArea1, -999),
    (100203, 0, 9000, Area.RepairArea1, -999),
    (100204, 0, 30000, Area.RepairArea1, -999),
    (100301, 0, 25000, Area.RepairArea2, 3),
    (100302, 0, 60000, Area.RepairArea2, -999),
    (100303, 0, 140000, Area.RepairArea2, -999),
    (100304, 0, 300000, Area.RepairArea2, -999),
    (100401, 0, 400000, Area.RepairArea3, 4),
    (100402, 0, 900000, Area.RepairArea3, -999),
    (100403, 0, 2000000, Area.RepairArea3, -999),
    (100404, 0, 4500000, Area.RepairArea3, 5),
    (100701, 3, 0, Area.WashArea, -999),
    (100702, 1, 4000, Area.WashArea, -999),
    (100703, 0, 15000, Area.WashArea, -999),
    (100704, 0, 60000, Area.WashArea, -999),
    (101001, 3, 0, Area.SellArea, -999),
]
ROOM_INDEX = {r[0]: r for r in ROOMS}

# Repair stations per area: slot -> trouble it repairs.
AREA_STATIONS = {
    Area.RepairArea1: {1: 1, 2: 2, 3: 3, 4: 4},
    Area.RepairArea2: {1: 6, 2: 7, 3: 5, 4: 8},   # slot 01 is the lift, slot 03 the tyre changer
    Area.RepairArea3: {1: 9, 2: 10, 3: 11, 4: 12},
}
STATION_NAMES = {
    1: ("Air Compressor", "充气机", "充氣機"),
    2: ("Glass Bench", "车窗修复台", "車窗修復台"),
    3: ("Panel Beating Kit", "钣金工具台", "鈑金工具台"),
    4: ("Paint Booth", "喷漆房", "噴漆房"),
    5: ("Tyre Changer", "换胎机", "換胎機"),
    6: ("Car Lift", "举升机", "舉升機"),
    7: ("Oil Seal Bench", "漏油修理台", "漏油修理台"),
    8: ("Wheel Aligner", "四轮定位仪", "四輪定位儀"),
    9: ("Engine Hoist", "发动机吊架", "發動機吊架"),
    10: ("Diagnostic Computer", "电路诊断仪", "電路診斷儀"),
    11: ("Lubrication Station", "润滑加油站", "潤滑加油站"),
    12: ("Front-End Rig", "前桥维修台", "前橋維修台"),
}

# Price and effect scale of each building's items.
AREA_SCALE = {1001: 1.0, 1002: 1.0, 1003: 8.0, 1004: 60.0, 1007: 1.0, 1010: 1.0}
ROOM_SCALE = {1: 1.0, 2: 1.5, 3: 2.2, 4: 3.2}
SCORE_SCALE = {1002: 1.0, 1003: 2.5, 1004: 6.0}  # extra repair score per area
PRICE_GROWTH = 1.06


def building_of(room):
    return room // 100


def room_no(room):
    return room % 100


def item_title_id(item):
    return 80000000 + (item % 1000000) * 10 + 1


def room_title_id(room):
    return 70000000 + (room % 10000) * 10 + 1


def build_title_id(bid):
    return 60000000 + (bid % 100) * 10 + 1


def level_price(p0, level):
    """Price of the level-up from `level` to `level` + 1."""
    return p0 * PRICE_GROWTH ** (level - 1)


def cost_rows(p0):
    """(costbase, costadd) of the four grades, following level_price."""
    out = []
    for (lo, hi), (l0, l1) in zip(GRADES, GRADE_L):
        start, end = level_price(p0, lo), level_price(p0, hi)
        add = (end - start) / (l1 - l0)
        base = start - add * l0
        out.append((round(base, 2), round(add, 3)))
    return out


# Effect curves per goods type and grade: (getbase1, getadd1, getbase2, getadd2, getbase3, getadd3, timebase)
def effects(goods, scale, score_scale):
    if goods == Goods.XiuLi:
        e = [(0.20, 0.01, 2.0, 0.5, 0, 0, 10), (0.30, 0.01, 8.0, 0.6, 0, 0, 9),
             (0.50, 0.005, 22.0, 0.8, 0, 0, 8), (0.65, 0.005, 48.0, 1.0, 0, 0, 7)]
        return [(a, b, round(c * score_scale, 2), round(d * score_scale, 3), 0, 0, t) for a, b, c, d, _, _, t in e]
    if goods == Goods.Staff:
        e = [(0.0, 0.005, 0.0, 0.01, 5, 0.5, 0), (0.03, 0.002, 0.06, 0.005, 10, 0.5, 0),
             (0.06, 0.002, 0.12, 0.004, 20, 0.7, 0), (0.10, 0.0025, 0.20, 0.005, 42, 1.0, 0)]
        return [(a, b, c, d, round(w * scale, 2), round(x * scale, 3), t) for a, b, c, d, w, x, t in e]
    if goods == Goods.TimeTool:
        return [(0.0, 0.005, 0, 0, 0, 0, 0), (0.05, 0.0025, 0, 0, 0, 0, 0), (0.10, 0.002, 0, 0, 0, 0, 0),
                (0.16, 0.002, 0, 0, 0, 0, 0)]
    if goods == Goods.StaffMoneyTool:
        return [(0.0, 0.01, 0, 0, 0, 0, 0), (0.10, 0.005, 0, 0, 0, 0, 0), (0.20, 0.004, 0, 0, 0, 0, 0),
                (0.32, 0.004, 0, 0, 0, 0, 0)]
    if goods == Goods.PerfectTool:
        return [(0.0, 0.002, 0, 0, 0, 0, 0), (0.02, 0.001, 0, 0, 0, 0, 0), (0.04, 0.001, 0, 0, 0, 0, 0),
                (0.07, 0.00075, 0, 0, 0, 0, 0)]
    if goods == Goods.CheWei:
        return [(0.0, 0.005, 0, 0, 0, 0, 6), (0.05, 0.0025, 0, 0, 0, 0, 5.5), (0.10, 0.002, 0, 0, 0, 0, 5),
                (0.16, 0.0035, 0, 0, 0, 0, 4.5)]
    if goods in (Goods.ClearCar1, Goods.ClearCar2):
        return [(0.20, 0.01, 0, 0, 0, 0, 8), (0.30, 0.01, 0, 0, 0, 0, 7), (0.50, 0.005, 0, 0, 0, 0, 6),
                (0.65, 0.005, 0, 0, 0, 0, 5)]
    if goods == Goods.Extra:
        e = [(10, 2.0), (30, 2.5), (80, 3.0), (170, 4.0)]
        return [(round(a * scale, 2), round(b * scale, 3), 0, 0, 0, 0, 0) for a, b in e]
    raise ValueError(goods)


# Items of a room: list of (slot, goods, start level, p0, buy price, rank score, names, description)
def room_items(room):
    bid, n, area = building_of(room), room_no(room), ROOM_INDEX[room][3]
    s = AREA_SCALE[bid] * ROOM_SCALE.get(n, 1.0)
    items = []
    if area == Area.CheckArea:
        for k in range(1, 5):
            items.append((k, Goods.CheWei, 1 if k == 1 else 0, 40 * s * (1 + 0.4 * (k - 1)), [0, 800, 3000, 10000][k - 1],
                          [0, 4, 7, 10][k - 1], (f"Parking Bay {k}", f"车位{k}", f"車位{k}"),
                          ("A bay where cars wait for inspection. Upgrades lower the buy-in price and speed up the inspection.",
                           "车辆在这里等待验车。升级可降低收车价格并加快验车。", "車輛在這裡等待驗車。升級可降低收車價格並加快驗車。")))
        items.append((30, Goods.Staff, 1, 50 * s, 200, 2, ("Inspector", "验车员", "驗車員"),
                      ("Inspects and buys in the cars. Upgrades make the inspection faster.",
                       "负责验车和收车。升级可加快验车。", "負責驗車和收車。升級可加快驗車。")))
        return items
    if area in AREA_STATIONS:
        rank0 = {Area.RepairArea1: 10, Area.RepairArea2: 30, Area.RepairArea3: 45}[area]
        owned_slot = {Area.RepairArea1: (3, 4), Area.RepairArea2: (3,), Area.RepairArea3: (1,)}[area]
        for slot, trouble in AREA_STATIONS[area].items():
            en, zh, zht = STATION_NAMES[trouble]
            ten, tzh, tzht = T.TROUBLE[trouble]
            start = 1 if slot in owned_slot else 0
            p0 = (30 if start else 40) * s
            buy = round(300 * s * (1 + 0.3 * (slot - 1)))
            items.append((slot, Goods.XiuLi, start, p0, buy, rank0 + 2 * slot, (en, zh, zht),
                          (f"Repairs {ten}. Upgrades raise the perfect-repair chance and the extra score.",
                           f"修理{tzh}。升级可提高完美修复概率和额外评分。", f"修理{tzht}。升級可提高完美修復機率和額外評分。")))
        items.append((5, Goods.TimeTool, 0, 60 * s, round(500 * s), rank0 + 10, ("Power Tool Set", "电动工具组", "電動工具組"),
                      ("Speeds up every repair in this room.", "加快本房间所有维修。", "加快本房間所有維修。")))
        items.append((6, Goods.StaffMoneyTool, 0, 60 * s, round(600 * s), rank0 + 10, ("Break Room", "员工休息室", "員工休息室"),
                      ("Happy mechanics ask for a lower salary.", "员工心情好，工资要求更低。", "員工心情好，工資要求更低。")))
        items.append((7, Goods.PerfectTool, 0, 60 * s, round(800 * s), rank0 + 12, ("Inspection Lamp", "检测灯", "檢測燈"),
                      ("Raises the perfect-repair chance of every station in this room.",
                       "提高本房间所有工位的完美修复概率。", "提高本房間所有工位的完美修復機率。")))
        items.append((30, Goods.Staff, 1, 50 * s, round(200 * s), rank0, ("Mechanic", "技师", "技師"),
                      ("Repairs the cars of this room. Upgrades make the work faster and the mechanic quicker on foot.",
                       "负责本房间的维修。升级可加快维修和走动速度。", "負責本房間的維修。升級可加快維修和走動速度。")))
        return items
    if area == Area.WashArea:
        items.append((1, Goods.ClearCar1, 1, 30 * s, round(300 * s), 5 + 2 * n, ("Pressure Washer", "高压水枪", "高壓水槍"),
                      ("Washes the repaired cars.", "清洗修好的车辆。", "清洗修好的車輛。")))
        items.append((2, Goods.ClearCar2, 0, 40 * s, round(500 * s), 8 + 2 * n, ("Foam Cannon", "泡沫机", "泡沫機"),
                      ("Foam for a spotless finish.", "泡沫清洗，一尘不染。", "泡沫清洗，一塵不染。")))
        items.append((30, Goods.Staff, 1, 50 * s, round(200 * s), 5, ("Washer", "洗车工", "洗車工"),
                      ("Washes the cars. Upgrades make the washer quicker.", "负责洗车。升级可加快速度。", "負責洗車。升級可加快速度。")))
        return items
    if area == Area.SellArea:
        items.append((1, Goods.Extra, 1, 50 * s, 500, 0, ("Sales Desk", "销售台", "銷售台"),
                      ("Charges a handling fee for every car sold. Upgrades raise the fee.",
                       "每售出一辆车收取手续费。升级可提高手续费。", "每售出一輛車收取手續費。升級可提高手續費。")))
        items.append((2, Goods.Extra, 0, 80 * s, 5000, 0, ("Finance Desk", "金融服务台", "金融服務台"),
                      ("A second pay point with its own handling fee.", "第二个收款点，收取独立的手续费。", "第二個收款點，收取獨立的手續費。")))
        return items
    raise ValueError(room)


# ---------------------------------------------------------------- buildings, rooms, items
def make_buildings():
    for bid, level, price, unlock, en, zh, zht, des, props in BUILDINGS:
        row("BuildConfigData", ID=bid, level=level, Path=f"Building_{bid}",
            titleID=text(build_title_id(bid), (en, zh, zht)), desID=text(build_title_id(bid) + 1, des),
            picName=f"building_{bid}", propertyArr=props, lastNeedBuildDoneBuildingID=-999,
            costMoney=price, unlockID=unlock, unlockType=1)
        row("PrefabLevelData", ID=bid, AssetPath=f"DynamicScenePrefab/Kest_Ron_1/Building/building_{bid}", Level=3,
            ParentName=f"SceneItemManager/Building_{bid}/Model", Behavior=Behavior.Replace)


def make_rooms_and_items():
    sort = 0
    item_sort = 0
    rooms_by_building = {}
    for r in ROOMS:
        rooms_by_building.setdefault(building_of(r[0]), []).append(r[0])
    for rid, level, price, area, cap in ROOMS:
        bid, n = building_of(rid), room_no(rid)
        siblings = rooms_by_building[bid]
        nxt = siblings[siblings.index(rid) + 1] if siblings.index(rid) + 1 < len(siblings) else -999
        sen, szh, szht = ROOM_STEM[bid]
        one = len(siblings) == 1
        title = (sen if one else f"{sen} {n}", szh if one else f"{szh}{n}", szht if one else f"{szht}{n}")
        items = room_items(rid)
        sort += 1
        if price == 0 and level != 3:
            raise ValueError(rid)
        row("RoomConfigData", ID=rid, level=level, Path=f"Building_{bid}/Room_{rid}", picName=f"room_{rid}",
            titleID=text(room_title_id(rid), title), desID=text(room_title_id(rid) + 1, BUILD_INDEX[bid][7]),
            sortNum=sort, costBuy=price if price else 0, isWorkerTab=False, roomBuildPicName=f"room_{bid}",
            lastNeedBuildRoomID=-999, FunctionalAreaType=area, unlockID=nxt, conNotBuyID=-999,
            buildType={Area.CheckArea: Build.ShouChe, Area.WashArea: Build.XiChe, Area.SellArea: Build.XiaoShow}.get(
                area, Build.XiuChe),
            unlockType=2, propertyArr=BUILD_INDEX[bid][8],
            iconList=list(range(1, len(items) + 1)), iconIsLockList=[it[2] > 0 for it in items])
        row("PrefabLevelData", ID=rid, AssetPath=f"DynamicScenePrefab/Kest_Ron_1/Room/room_{bid}", Level=3,
            ParentName=f"SceneItemManager/Building_{bid}/Room_{rid}/Model", Behavior=Behavior.Replace)
        station_ids = [rid * 100 + it[0] for it in items if it[1] == Goods.XiuLi]
        staff_id = rid * 100 + 30
        for icon, (slot, goods, start, p0, buy, rank, names, des) in enumerate(items, start=1):
            iid = rid * 100 + slot
            item_sort += 1
            if goods in (Goods.TimeTool, Goods.PerfectTool, Goods.Staff):
                extra = station_ids
            elif goods == Goods.StaffMoneyTool:
                extra = [staff_id]
            else:
                extra = []
            row("WupinConfigData", ID=iid, level=start, iconName=f"RepairUI/item_{goods}_{slot}",
                titleID=text(item_title_id(iid), names), desID=text(item_title_id(iid) + 1, des),
                HaveTime=False, HaveCoin=False, HavePower=False, HaveRLL=False, MaxLevel=4, CostBuy=[],
                workerID=0, isAddToSaveForZero=False, baoQianNum=0, isWokrer=goods == Goods.Staff,
                sortNum=item_sort, taskid="", iconId=icon, additionIdList=ADDITION[goods], goodsTypeEnum=goods,
                Buy=float(buy), extraGoodsList=extra)
            pingzhi = cap if slot == 1 else -999
            row("RankAndDropPartConfigData", ID=iid, rankScore=min(rank, 60), pingzhi=pingzhi)
            eff = effects(goods, AREA_SCALE[bid] * ROOM_SCALE.get(n, 1.0), SCORE_SCALE.get(bid, 1.0))
            for g, ((cb, ca), (b1, a1, b2, a2, b3, a3, tb)) in enumerate(zip(cost_rows(p0), eff), start=1):
                row("WuPinGetCostConfigData", ID=iid * 10 + g, wupinID=iid, maxlv=GRADES[g - 1][1],
                    minlv=GRADES[g - 1][0], costbase=cb, costadd=ca, getbase1=b1, getadd1=a1, getbase2=b2,
                    getadd2=a2, getbase3=b3, getadd3=a3, timebase=tb)
            if goods != Goods.Staff:
                for lv in range(1, 5):
                    row("PrefabLevelData", ID=iid, AssetPath=f"DynamicScenePrefab/Kest_Ron_1/Item/item_{goods}_{slot}_{lv}",
                        Level=lv, ParentName=f"SceneItemManager/Building_{bid}/Room_{rid}/Item_{iid}", Behavior=Behavior.Replace)


# ---------------------------------------------------------------- repair choreography
EQUIP = {1: ["Hand_L_YKQ_0"], 2: ["Hand_R_CQ_0"], 3: ["Hand_L_BJ_0"], 4: ["Hand_L_PQ_0"], 5: ["Hand_L_LunTai_0"],
         6: ["Hand_L_DPWX_0", "Hand_R_DPWX_0"], 7: ["Hand_L_Oil_0"], 8: ["Hand_R_PM_0"], 9: ["Hand_R_PM_0"],
         10: ["Hand_L_DLJX_0", "Hand_R_DLJX_0"], 11: ["Hand_L_Oil_0"], 12: ["Hand_L_PM_0"], 13: ["Hand_L_CQ_0"],
         14: ["Hand_L_CQ_0"]}
# The car's point where a mechanic works on each trouble. Point6 is the inspector's
# (the intake calls the intake's worker there), so no repair sends a mechanic to it.
CAR_POINT = {1: 2, 2: 4, 3: 5, 4: 13, 5: 3, 6: 7, 7: 8, 8: 9, 9: 1, 10: 10, 11: 11, 12: 1, 13: 12, 14: 12}
ANIM = {1: "XiuLi_DaQi", 2: "XiuLi_CheChuang", 3: "XiuLi_BanJin", 4: "XiuLi_PenQi", 5: "XiuLi_LunTai",
        6: "XiuLi_DiPan", 7: "XiuLi_LouYou", 8: "XiuLi_DingWei", 9: "XiuLi_FaDongJi", 10: "XiuLi_DianLu",
        11: "XiuLi_RunHua", 12: "XiuLi_QianQiao", 13: "XiCheZi", 14: "XiCheZi"}
WORK_TIME = {1: 3.0, 2: 3.5, 3: 4.0, 4: 4.5, 5: 4.0, 6: 4.5, 7: 4.5, 8: 5.0, 9: 5.5, 10: 5.0, 11: 5.0, 12: 5.5,
             13: 3.0, 14: 3.0}


Step = ENUMS["ActionStepType"]


def step(sid, kind, **kw):
    base = dict(ID=sid, StepType=kind, Target=0, IsCarPoint=False, TargetEquip=0, EquipName="", AnimationID=[],
                AniTriggerName="", AnimationName="", CarEffectPath="", CarTroubleIndex=0, Time=0.0)
    base.update(kw)
    row("ActionStepData", **base)
    return sid


def make_choreography():
    for trouble in range(1, 15):
        sid = 310000 + trouble * 100
        ids = []

        def nxt():
            nonlocal sid
            sid += 1
            return sid

        hands = [1, 2][:len(EQUIP[trouble])]
        if trouble == 5:
            # Fetch a tyre from the rack (work point 2), then carry it to the wheel: a move to Point3 with an id
            # from 300500 on makes the mechanic walk with the tyre of the changer's level.
            ids.append(step(nxt(), Step.PersonMove, Target=2))
            ids.append(step(nxt(), Step.PutOnEquip, TargetEquip=1, EquipName=EQUIP[5][0]))
            ids.append(step(300501, Step.PersonMove, Target=3, IsCarPoint=True))
        else:
            ids.append(step(nxt(), Step.PersonMove, Target=CAR_POINT[trouble], IsCarPoint=True))
            for h, name in zip(hands, EQUIP[trouble]):
                ids.append(step(nxt(), Step.PutOnEquip, TargetEquip=h, EquipName=name))
        if trouble == 4:
            ids.append(step(nxt(), Step.PlaySceneAnimation, AnimationID=[1]))
            ids.append(step(nxt(), Step.ShowCarEffect, CarEffectPath="Effect/PaintMist"))
        if trouble == 2:
            ids.append(step(nxt(), Step.PlayCarAnimation, AniTriggerName="Window_Down"))
        ids.append(step(nxt(), Step.PlayPersonAnimation, AniTriggerName=ANIM[trouble]))
        ids.append(step(nxt(), Step.ShowEquipEffect, TargetEquip=hands[0]))
        ids.append(step(nxt(), Step.WaitTime, Time=WORK_TIME[trouble]))
        ids.append(step(nxt(), Step.RepairCarEffect, CarTroubleIndex=trouble, Time=1.0))
        ids.append(step(nxt(), Step.WaitTime, Time=1.0))
        ids.append(step(nxt(), Step.HideEquipEffect, TargetEquip=hands[0]))
        if trouble == 2:
            ids.append(step(nxt(), Step.CloseCarAnimation, AniTriggerName="Window_Up"))
        if trouble == 4:
            ids.append(step(nxt(), Step.HideCarEffect, CarEffectPath="Effect/PaintMist"))
            ids.append(step(nxt(), Step.CloseSceneAnimation, AnimationID=[1]))
        ids.append(step(nxt(), Step.ClosePersonAnimation))
        for h in reversed(hands):
            ids.append(step(nxt(), Step.PutDownEquip, TargetEquip=h))
        if trouble <= 12:
            area = [Area.RepairArea1, Area.RepairArea2, Area.RepairArea3][(trouble - 1) // 4]
            slot = {t: s for s, t in AREA_STATIONS[area].items()}[trouble]
            first_rooms = [r[0] for r in ROOMS if r[3] == area]
            item_list = [r * 100 + slot for r in first_rooms]
        else:
            slot = trouble - 12
            item_list = [r[0] * 100 + slot for r in ROOMS if r[3] == Area.WashArea]
        row("EventActionData", ID=3000 + trouble, StepActionList=ids, ItemID=item_list[0], ItemIndexID=slot,
            ItemIdList=item_list)


# ---------------------------------------------------------------- cars
CAR_NAMES = {
    1001: ("Trekka S", "行者S", "行者S", "suv", "CarSuv1", ("A sturdy little SUV, the first car of every garage.", "结实的小型SUV，每家修理厂的第一辆车。", "結實的小型SUV，每家修理廠的第一輛車。")),
    1002: ("Haulix", "驮马", "馱馬", "pika", "CarPk1", ("A pickup that carries anything.", "什么都能拉的皮卡。", "什麼都能拉的皮卡。")),
    1003: ("Citrine", "黄玉", "黃玉", "jiaoche", "CarJc1", ("A thrifty city sedan.", "省油的城市轿车。", "省油的城市轎車。")),
    1004: ("Sprint GT", "疾风GT", "疾風GT", "paoche", "CarPc1", ("A small coupe with a big heart.", "小身材大能量的跑车。", "小身材大能量的跑車。")),
    1005: ("Trekka XL", "行者XL", "行者XL", "suv", "CarSuv2", ("More room, more power.", "空间更大，动力更强。", "空間更大，動力更強。")),
    1006: ("Haulix Pro", "驮马Pro", "馱馬Pro", "pika", "CarPk2", ("A workhorse for professionals.", "专业人士的好帮手。", "專業人士的好幫手。")),
    1007: ("Citrine Lux", "黄玉豪华版", "黃玉豪華版", "jiaoche", "CarJc2", ("A sedan with leather seats.", "配真皮座椅的轿车。", "配真皮座椅的轎車。")),
    1008: ("Sprint RS", "疾风RS", "疾風RS", "paoche", "CarPc2", ("Tuned for the track.", "为赛道调校。", "為賽道調校。")),
    1009: ("Summit", "巅峰", "巔峰", "suv", "CarSuv3", ("An off-roader that climbs mountains.", "能爬山的越野车。", "能爬山的越野車。")),
    1010: ("Workhorse", "耕牛", "耕牛", "pika", "CarPk3", ("A heavy-duty pickup.", "重型皮卡。", "重型皮卡。")),
    1011: ("Meridian", "子午线", "子午線", "jiaoche", "CarJc3", ("A comfortable long-distance sedan.", "舒适的长途轿车。", "舒適的長途轎車。")),
    1012: ("Falcon", "猎隼", "獵隼", "paoche", "CarPc3", ("A sleek sports car.", "线条流畅的跑车。", "線條流暢的跑車。")),
    1013: ("Summit Prime", "巅峰至尊", "巔峰至尊", "suv", "CarSuv4", ("The king of SUVs.", "SUV之王。", "SUV之王。")),
    1014: ("Titan", "泰坦", "泰坦", "pika", "CarPk4", ("The biggest pickup on the road.", "路上最大的皮卡。", "路上最大的皮卡。")),
    1015: ("Meridian Royale", "子午线皇家版", "子午線皇家版", "jiaoche", "CarJc4", ("A limousine for important guests.", "接待贵宾的豪华轿车。", "接待貴賓的豪華轎車。")),
    1016: ("Falcon Apex", "猎隼极速版", "獵隼極速版", "paoche", "CarPc4", ("The fastest car in town.", "城里最快的车。", "城裡最快的車。")),
    1017: ("Drift Legend", "漂移传奇", "漂移傳奇", "teshu", "CarAE86", ("A legend of mountain roads.", "山路上的传奇。", "山路上的傳奇。")),
    1018: ("Thunder Cruiser", "雷霆巡洋", "雷霆巡洋", "teshu", "CarHDWL", ("A roaring cruiser.", "轰鸣的巡洋舰。", "轟鳴的巡洋艦。")),
    1019: ("Midnight Hauler", "午夜货车", "午夜貨車", "teshu", "CarBJDWL", ("It only comes out at night.", "只在夜里出没。", "只在夜裡出沒。")),
    1020: ("Golden Classic", "黄金经典", "黃金經典", "teshu", "CarLYC", ("A polished classic of gold.", "金光闪闪的经典老车。", "金光閃閃的經典老車。")),
}
LEVEL_FACTOR = [1.0, 1.4, 1.9, 2.5]
TIER_FACTOR = 2.2
CHOSE_ODD = {1: 100, 2: 160, 3: 250, 4: 400}
COST_EX = {1: [30, 80, 200], 2: [60, 160, 400], 3: [120, 320, 800], 4: [240, 640, 1600], "s": [150, 400, 1000]}
LEVEL_ITEM = {1: (10020103, [10, 30, 60]), 2: (10030103, [10, 30, 60]), 3: (10040101, [10, 30, 60]),
              4: (10040401, [20, 50, 80]), "s": (10070101, [20, 50, 80])}
SPECIAL_REQUIRES = {1017: (1004, 4), 1018: (1008, 3), 1019: (1012, 3), 1020: (1016, 3)}


def make_cars():
    for cid, (en, zh, zht, ctype, ai, des) in CAR_NAMES.items():
        special = ctype == "teshu"
        if special:
            tier, k = None, 0
            car_level = 10 + (cid - 1017)
            f = TIER_FACTOR ** 2 * 1.2
            chose, costex, key = 300, COST_EX["s"], "s"
            req_id, req_lv = SPECIAL_REQUIRES[cid]
            price0 = 150000 * (1 + 0.5 * (cid - 1017))
        else:
            tier, k = (cid - 1001) // 4 + 1, (cid - 1001) % 4
            car_level = tier
            f = TIER_FACTOR ** (tier - 1) * (1 + 0.12 * k)
            chose, costex, key = CHOSE_ODD[tier], COST_EX[tier], tier
            if k > 0:
                req_id, req_lv = cid - 1, 2
            elif tier > 1:
                req_id, req_lv = cid - 1, 3
            else:
                req_id, req_lv = 10020103, 1
            price0 = 3000 * 4 ** (tier - 1) * (1 + 0.5 * k)
        base = [round(60 * f * m) for m in LEVEL_FACTOR]
        rep = [round(40 * f * m) for m in LEVEL_FACTOR]
        wash = [max(1, round(20 * f * m)) for m in LEVEL_FACTOR]
        cap = [b + 4 * r for b, r in zip(base, rep)]
        item, lvls = LEVEL_ITEM[key]
        row("CarConfigData", ID=cid, carLevel=car_level, choseOdd=chose, state=3 if cid == 1001 else 0,
            carType=ctype, costExArr=costex, nameid=text(50000000 + cid * 10 + 1, (en, zh, zht)),
            desid=text(50000000 + cid * 10 + 2, des), desBuffId=0, carMergeModelName=f"car_{cid}", AIName=ai,
            BaseScore=base, RepairScore=rep, WashScore=wash, carScoreShangxian=cap, propertyAddArr=[],
            UnLockItemID=[req_id, item, item, item], UnLockItemLevel=[req_lv] + lvls,
            UpgradePrice=[round(price0), round(price0 * 1.5), round(price0 * 3), round(price0 * 6)])


# ---------------------------------------------------------------- parts and boxes
MERGE_ODDS = [8, 15, 30, 60, 120]
TUJIAN_EXP = [10, 25, 60, 150, 400]
DROP_ODDS = [60, 25, 10, 4, 1]
FAIL_RETURN = [0.1, 0.3, 0.8, 2.0, 4.0]
SPECIAL_PARTS = {10: ("Drift Kit", "漂移套件", "漂移套件"), 11: ("Thunder Exhaust", "雷霆排气", "雷霆排氣"),
                 12: ("Night Lights", "午夜灯组", "午夜燈組"), 13: ("Gold Trim", "黄金饰条", "黃金飾條")}


def make_parts():
    for q in range(1, 6):
        for slot in range(1, 5):
            pid = slot * 100 + q
            key, en, zh, zht = T.SLOT[slot]
            name = (f"{T.QUALITY_EN[q - 1]} {en.lower()}: merge material and collection experience.",
                    f"{T.QUALITY_ZH[q - 1]}{zh}：合成材料，也能提供图鉴经验。",
                    f"{T.QUALITY_ZHT[q - 1]}{zht}：合成材料，也能提供圖鑑經驗。")
            row("CardConfigData", ID=pid, PathName=f"{key}_{q}", NameID=0, DesID=text(51000000 + pid, name),
                pingzhi=q, dropFromObj=0, dropOdds=float(DROP_ODDS[q - 1]), mergeSuccessOdds=MERGE_ODDS[q - 1],
                cardType=slot, expForTuJian=TUJIAN_EXP[q - 1], failReturnCoin=FAIL_RETURN[q - 1], choesenOdds=25)
    for ctype, (en, zh, zht) in SPECIAL_PARTS.items():
        pid = ctype * 100 + 6
        car = 1017 + ctype - 10
        cen, czh, czht = CAR_NAMES[car][:3]
        row("CardConfigData", ID=pid, PathName=f"special_{ctype}", NameID=0,
            DesID=text(51000000 + pid, (f"{en}: merge it to develop the {cen}.", f"{zh}：合成可研发{czh}。",
                                         f"{zht}：合成可研發{czht}。")),
            pingzhi=6, dropFromObj=0, dropOdds=0.0, mergeSuccessOdds=40, cardType=ctype, expForTuJian=200,
            failReturnCoin=3.0, choesenOdds=25)


BOXES = [
    (1, "初级", 1, (0, 0, 0), [70, 25, 5, 0, 0, 0], "box_1", [60], ("Starter Box", "初级零件箱", "初級零件箱")),
    (2, "中级", 3, (0, 1, 0), [40, 40, 15, 5, 0, 0], "box_2", [180], ("Pro Box", "中级零件箱", "中級零件箱")),
    (3, "高级", 8, (0, 0, 1), [10, 35, 35, 15, 4, 1], "box_3", [600], ("Master Box", "高级零件箱", "高級零件箱")),
    (6, "免费", 1, (0, 0, 0), [80, 20, 0, 0, 0, 0], "box_free", [300], ("Free Box", "免费零件箱", "免費零件箱")),
]


def make_boxes():
    for bid, btype, cost, (pt, zj, gj), odds, pic, times, names in BOXES:
        row("CardBoxConfigData", ID=bid, NameID=text(52000000 + bid, names), BoxType=btype, CostCount=cost,
            cardAllCount=3, PTCount=pt, ZJCount=zj, GJCount=gj, OddsArr=odds, boxPic=pic, TimesArr=times)


# ---------------------------------------------------------------- garage, master, rewards, offers
def make_garage():
    for lv in range(1, 11):
        cost = 0 if lv == 10 else round(2000 * 2.2 ** (lv - 1), -1)
        row("GarageConfigData", ID=lv, lv=lv, CostBuy=int(cost), Capacity=5 * lv)


def make_master():
    for lv in range(0, 21):
        row("MasterConfigData", ID=lv, lv=lv, expNeed=10 if lv == 0 else round(20 * 1.35 ** lv), costExp=round(50 * 1.3 ** max(lv - 1, 0)))


def make_login():
    days = [(1, 0, 1000), (2, 2, 2), (3, 1, 5), (4, 3, 2), (5, 1, 10), (6, 4, 2), (7, 7, 1017), (8, 1, 15)]
    for day, btype, num in days:
        row("LoginConfigData", ID=day, bonusType=btype, whatDay=day, bonusNum=num, desID1=0, desID2=0)


def make_online():
    rewards = [(1, 1, 1, 300, "coin"), (2, 2, 2, 600, "part"), (3, 1, 2, 900, "coin"),
               (4, 3, 2, 1800, "part"), (5, 1, 5, 2700, "coin")]
    names = {"coin": ("Coins", "金币", "金幣"), "part": ("Car parts", "零件", "零件")}
    for rid, rtype, count, t, kind in rewards:
        minutes = t // 60
        row("OnLineRewardConfigData", ID=rid, rewardType=rtype, count=count, time=float(t),
            iconName=f"RewardUI/online_{kind}", rewardName=f"RewardUI/online_{kind}_big", min=minutes,
            nameText=text(59000000 + rid * 10 + 1, names[kind]),
            titleText=text(59000000 + rid * 10 + 2, (f"{minutes} min online", f"在线{minutes}分钟", f"在線{minutes}分鐘")))


def make_popad():
    offers = [
        (1, "coin", 2, 300, ("Bonus Coins", "金币奖励", "金幣獎勵"),
         ("Watch a short video for a bag of coins.", "看一段短视频，领取一袋金币。", "看一段短影片，領取一袋金幣。"), "coin_big"),
        (2, "vipcar", 5, 600, ("VIP Car", "贵宾车", "貴賓車"),
         ("A VIP has arrived and pays well for a visit.", "贵宾到访，出手大方。", "貴賓到訪，出手大方。"), "coin_big"),
        (3, "speedup", 2, 240, ("Rush Hour", "高峰时段", "高峰時段"),
         ("Double speed for the whole garage for two minutes.", "全场双倍速度，持续两分钟。", "全場雙倍速度，持續兩分鐘。"), "timer_big"),
        (4, "tuhao", 3, 0, ("Rich Visitor", "土豪来访", "土豪來訪"),
         ("A rich visitor leaves you a generous gift.", "土豪给你留下一份大礼。", "土豪給你留下一份大禮。"), "coin_big"),
    ]
    for oid, pic, bonus, cd, title, des, icon in offers:
        row("PopADConfigData", ID=oid, btnPicName=pic, btnstayTime=0, bonusType=0, bonusNum=bonus, cDTimeForShow=cd,
            titleID=text(58000000 + oid * 10 + 1, title), desID=text(58000000 + oid * 10 + 2, des),
            iconPicName=icon, bonusTypePicName="")


# ---------------------------------------------------------------- talents
TALENT_BRANCHES = {
    1: (("Master Mechanic", "修车大师", "修車大師"), [
        ((1,), (0.05,), 1, ("Sharp Eye", "火眼金睛", "火眼金睛"), ("Repairs score 5% more.", "维修评分提高5%。", "維修評分提高5%。")),
        ((2,), (0.10,), 1, ("Shiny Wash", "洗得锃亮", "洗得鋥亮"), ("Washes score 10% more.", "洗车评分提高10%。", "洗車評分提高10%。")),
        ((3,), (0.05,), 2, ("Steady Hands", "稳如泰山", "穩如泰山"), ("Perfect-repair chance +5%.", "完美修复概率+5%。", "完美修復機率+5%。")),
        ((4,), (30.0,), 2, ("Scrap Finder", "废件淘宝", "廢件淘寶"), ("Repairs have a 30% chance to drop a car part.", "维修时有30%概率掉落零件。", "維修時有30%機率掉落零件。")),
        ((19, 20), (1.0, 1.0), 3, ("Treasure Hunter", "寻宝高手", "尋寶高手"), ("Legendary and epic parts drop and draw more often.", "传奇和史诗零件更容易掉落和抽到。", "傳奇和史詩零件更容易掉落和抽到。")),
        ((1, 3), (0.10, 0.05), 3, ("Craftsman", "能工巧匠", "能工巧匠"), ("Repairs score 10% more and perfect-repair chance +5%.", "维修评分提高10%，完美修复概率+5%。", "維修評分提高10%，完美修復機率+5%。")),
        ((1, 3), (0.10, 0.05), 5, ("Pillar of Heaven", "擎天柱", "擎天柱"), ("Repairs score 10% more, perfect-repair chance +5%, and the master dresses the part.", "维修评分提高10%，完美修复概率+5%，厂长换上新装。", "維修評分提高10%，完美修復機率+5%，廠長換上新裝。")),
    ]),
    2: (("Sales Star", "销售明星", "銷售明星"), [
        ((9,), (0.05,), 1, ("Smooth Talker", "能说会道", "能說會道"), ("Customers pay 5% more.", "顾客多付5%。", "顧客多付5%。")),
        ((10,), (0.10,), 1, ("Easy to Please", "好说话", "好說話"), ("Customers accept cars with 10% less score.", "顾客能接受评分低10%的车。", "顧客能接受評分低10%的車。")),
        ((7,), (0.10,), 2, ("Word of Mouth", "口碑相传", "口碑相傳"), ("More customers come.", "来的顾客更多。", "來的顧客更多。")),
        ((13,), (50.0,), 2, ("Lucky Find", "意外收获", "意外收穫"), ("Sales sometimes leave a special part behind.", "卖车时偶尔会留下特殊零件。", "賣車時偶爾會留下特殊零件。")),
        ((11,), (0.20,), 3, ("Fleet Deals", "车队生意", "車隊生意"), ("Group buyers come sooner.", "团购客来得更快。", "團購客來得更快。")),
        ((8,), (0.20,), 3, ("High Society", "上流社会", "上流社會"), ("Rich visitors come sooner.", "土豪来得更快。", "土豪來得更快。")),
        ((9,), (0.10,), 5, ("Big Brother", "猴哥", "猴哥"), ("Customers pay 10% more, and the master dresses the part.", "顾客多付10%，厂长换上新装。", "顧客多付10%，廠長換上新裝。")),
    ]),
    3: (("Lucky Gambler", "赌神", "賭神"), [
        ((21,), (0.10,), 1, ("Inventor", "发明家", "發明家"), ("Merges succeed more often.", "合成成功率提高。", "合成成功率提高。")),
        ((18,), (0.10,), 1, ("Never Give Up", "永不言败", "永不言敗"), ("Every failed merge makes the next one likelier.", "每次合成失败都会提高下次成功率。", "每次合成失敗都會提高下次成功率。")),
        ((15,), (20.0,), 2, ("Golden Eye", "黄金眼", "黃金眼"), ("Paid boxes sometimes upgrade a part.", "付费箱子有时会提升零件品质。", "付費箱子有時會提升零件品質。")),
        ((14,), (0.5,), 2, ("Box Expert", "开箱专家", "開箱專家"), ("Superior parts come out of boxes more often.", "更容易开出高级零件。", "更容易開出高級零件。")),
        ((16,), (300.0,), 3, ("Golden Finger", "金手指", "金手指"), ("Unlocks the golden finger in the part market.", "解锁零件市场的金手指。", "解鎖零件市場的金手指。")),
        ((17,), (300.0,), 3, ("Plus One", "多一张", "多一張"), ("Unlocks the plus-one skill in the part market.", "解锁零件市场的多一张技能。", "解鎖零件市場的多一張技能。")),
        ((5, 21), (1.0, 0.10), 5, ("God of Gamblers", "赌神附体", "賭神附體"), ("A failed merge can be reborn, merges succeed more often, and the master dresses the part.", "合成失败可以重生，合成成功率提高，厂长换上新装。", "合成失敗可以重生，合成成功率提高，廠長換上新裝。")),
    ]),
}


def make_talents():
    for branch, (head, nodes) in TALENT_BRANCHES.items():
        hid = 100000 + branch * 100 + 1
        row("TianFuConfigData", ID=hid, iconName=f"branch_{branch}", isFenLei=True, IsLast=False,
            NameID=text(53000000 + hid % 10000, head), desIDArr=[], disable=-999, unlockArr=[], costNum=1, state=1,
            skillValueArr=[], tianfuCengJi=0, skillArr=[])
        for i, (codes, values, cost, name, des) in enumerate(nodes):
            nid = hid + 1 + i          # 02..08
            slot = i + 2
            last = slot == 8
            tier = (slot - 2) // 2 + 1 if not last else 4
            if last:
                unlock, disable = [], -999
            else:
                alt = nid + 1 if slot % 2 == 0 else nid - 1
                nxt_pair = [hid + 1 + 2 * tier, hid + 2 + 2 * tier] if tier < 3 else [hid + 7]
                unlock, disable = nxt_pair, alt
            row("TianFuConfigData", ID=nid, iconName=f"talent_{nid}", isFenLei=False, IsLast=last,
                NameID=text(53000000 + nid % 10000, name), desIDArr=[text(54000000 + nid % 10000, des)],
                disable=disable, unlockArr=unlock, costNum=cost, state=1 if tier == 1 and not last else 0,
                skillValueArr=list(values), tianfuCengJi=tier, skillArr=list(codes))


# ---------------------------------------------------------------- tasks
def make_tasks():
    tasks = [
        ("升级", "", [10020103], 3, 300, [-999], ("Upgrade the Panel Beating Kit to level 3.", "将钣金工具台升到3级。", "將鈑金工具台升到3級。")),
        ("车辆数目处理", "修理车辆", [], 5, 300, [-999], ("Repair 5 cars.", "修好5辆车。", "修好5輛車。")),
        ("建造", "", [10020102], 1, 500, [-999], ("Buy the Glass Bench in Body Bay 1.", "在钣喷工位1购买车窗修复台。", "在鈑噴工位1購買車窗修復台。")),
        ("升级", "", [10100101], 5, 500, [-999], ("Upgrade the Sales Desk to level 5.", "将销售台升到5级。", "將銷售台升到5級。")),
        ("建造", "", [10010102], 1, 800, [-999], ("Buy Parking Bay 2.", "购买车位2。", "購買車位2。")),
        ("解锁房间", "", [100202], 1, 1500, [-999], ("Build Body Bay 2.", "建造钣喷工位2。", "建造鈑噴工位2。")),
        ("升级", "", [10020104], 10, 1000, [-999], ("Upgrade the Paint Booth to level 10.", "将喷漆房升到10级。", "將噴漆房升到10級。")),
        ("升级", "", [10020101], 10, 1000, [-999], ("Upgrade the Air Compressor to level 10.", "将充气机升到10级。", "將充氣機升到10級。")),
        ("解锁房间", "", [100702], 1, 2000, [-999], ("Build Wash Bay 2.", "建造洗车位2。", "建造洗車位2。")),
        ("车辆数目处理", "售出完美车辆", [], 3, 1500, [-999], ("Sell 3 perfectly repaired cars.", "售出3辆完美修复的车。", "售出3輛完美修復的車。")),
        ("拥有零件", "普通级零件", [], 8, 1000, [3], ("Collect 8 common parts.", "收集8个普通零件。", "收集8個普通零件。")),
        ("拥有车", "1级车", [], 2, 2000, [2], ("Own 2 tier-1 car models.", "拥有2款1级车型。", "擁有2款1級車型。")),
        ("市场宝箱", "", [], 3, 2000, [-999], ("Buy 3 part boxes.", "购买3个零件箱。", "購買3個零件箱。")),
        ("建造", "", [10020105, 10020107], 2, 2500, [-999], ("Buy the Power Tool Set and the Inspection Lamp in Body Bay 1.", "在钣喷工位1购买电动工具组和检测灯。", "在鈑噴工位1購買電動工具組和檢測燈。")),
        ("活动", "天赋点", [], 2, 3000, [1], ("Spend 2 talent points.", "使用2个天赋点。", "使用2個天賦點。")),
        ("解锁建筑", "", [1003], 1, 5000, [-999], ("Build the Chassis Shop.", "建造底盘车间。", "建造底盤車間。")),
        ("活动", "合成车辆", [], 3, 4000, [2], ("Merge parts 3 times in the workshop.", "在车间合成3次。", "在車間合成3次。")),
        ("车辆数目处理", "清洗车辆", [], 100, 5000, [-999], ("Wash 100 cars.", "清洗100辆车。", "清洗100輛車。")),
        ("拥有零件", "中级零件", [], 6, 5000, [3], ("Collect 6 fine parts.", "收集6个中级零件。", "收集6個中級零件。")),
        ("升级", "", [10030103], 30, 20000, [-999], ("Upgrade the Tyre Changer in Chassis Bay 1 to level 30.", "将底盘工位1的换胎机升到30级。", "將底盤工位1的換胎機升到30級。")),
        ("拥有车", "2级车", [], 2, 20000, [2], ("Own 2 tier-2 car models.", "拥有2款2级车型。", "擁有2款2級車型。")),
        ("车辆数目处理", "售出跑车车辆", [], 30, 20000, [-999], ("Sell 30 sports cars.", "售出30辆跑车。", "售出30輛跑車。")),
        ("解锁建筑", "", [1004], 1, 100000, [-999], ("Build the Engine Shop.", "建造机修车间。", "建造機修車間。")),
        ("修理厂升星", "", [], 1, 200000, [-999], ("Earn the garage's first star.", "获得修理厂的第一颗星。", "獲得修理廠的第一顆星。")),
    ]
    for n, (kind, sub, check, need, bonus, panel, des) in enumerate(tasks, start=1):
        tid = 1000 + n
        row("TaskConfigData", ID=tid, openPanelIDPosArr=panel, roomJumpIDPosArr=[], taskDesRef="", taskFenLie1=kind,
            taskFenLie2=sub, taskID=tid, taskNeedNum=need, bonusNum=bonus, bonusType=0, sortNum=n,
            desCheckIDArr=check, teskDesID=text(55000000 + tid, des))


# ---------------------------------------------------------------- guide
YES, NO = ENUMS["VoGuidYesNoEnum"].YES, ENUMS["VoGuidYesNoEnum"].NO
Cond = ENUMS["VoGuidNextDialogCondition"]
Pose = ENUMS["VoGuideMascotPose"]
Hand = ENUMS["VoGuidDirection"]
Trigger = ENUMS["VoGuidTriggerCondition"]


def guide(sid, nxt, dialog=None, cond=Cond.Click, pool="", follow="", scene="", ui="", hand=Hand.Down, wait=NO,
          trigger=NO, pose=Pose.None_, record=NO, hide=0):
    did = text(56000000 + sid, dialog) if dialog else 0
    row("VoGuidData", ID=sid, NextID=nxt, IsRecord=record, DialogContentID=did, DialogCompleteState=hide,
        NextDialogCondition=cond if dialog else Cond.None_, InvokeAIPool=pool, FollowTarget=follow,
        PauseResumeAI=ENUMS["VoGuidPauseResume"].None_,
        SceneTarget=scene, UITarget=ui, UIHandDirection=hand if ui else Hand.None_, WaitUIAnimation=wait,
        DoseTriggerUI=trigger, MascotPose=pose)


def chain(start, end, steps):
    """steps: list of (id, kwargs); links them in order, the last one records the stage."""
    ids = [s for s, _ in steps]
    assert ids[0] == start and ids[-1] == end
    for i, (sid, kw) in enumerate(steps):
        last = i == len(steps) - 1
        guide(sid, 0 if last else ids[i + 1], record=YES if last else NO, **kw)


def make_guide():
    stages = []
    chain(1001, 1030, [
        (1001, dict(dialog=("Welcome to your own garage! I'll show you how it works.", "欢迎来到你自己的修理厂！我来教你怎么经营。", "歡迎來到你自己的修理廠！我來教你怎麼經營。"), pose=Pose.weixiao)),
        (1002, dict(dialog=("We buy worn cars, repair them and sell them at a profit. Here comes the first one!", "我们收购旧车，修好后高价卖出。第一辆车来了！", "我們收購舊車，修好後高價賣出。第一輛車來了！"), pose=Pose.jiayou)),
        (1003, dict(pool="GuideCarPool")),
        (1004, dict(follow="GuideCar1(Clone)")),
        (1005, dict(dialog=("The inspector checks the car. A repairable car is bought in for half its score.", "验车员检查车辆，能修的车按评分的一半收购。", "驗車員檢查車輛，能修的車按評分的一半收購。"), pose=Pose.paishou)),
        (1006, dict(follow="GuideCar1(Clone)")),
        (1007, dict(dialog=("The mechanic fixes every trouble. Each repair raises the car's score.", "技师修好每一个故障，每次维修都会提高车辆评分。", "技師修好每一個故障，每次維修都會提高車輛評分。"), pose=Pose.weixiao)),
        (1008, dict(follow="GuideCar1(Clone)")),
        (1009, dict(dialog=("After the repairs every car gets a wash.", "修完之后每辆车都要洗一洗。", "修完之後每輛車都要洗一洗。"))),
        (1010, dict(follow="GuideCar1(Clone)")),
        (1011, dict(dialog=("Repaired cars wait in the garage until a customer buys them. Here comes a buyer!", "修好的车停在车库，等顾客来买。买家来了！", "修好的車停在車庫，等顧客來買。買家來了！"), pose=Pose.jiayou)),
        (1012, dict(pool="GuideCustomerPool")),
        (1013, dict(follow="GuideCustomer1(Clone)")),
        (1014, dict(dialog=("Sold! The customer pays the car's score plus a handling fee.", "卖掉了！顾客支付车辆评分加手续费。", "賣掉了！顧客支付車輛評分加手續費。"), pose=Pose.zan)),
        (1015, dict(dialog=("Better equipment earns more. Tap the body shop.", "设备越好，赚得越多。点击钣喷车间。", "設備越好，賺得越多。點擊鈑噴車間。"), cond=Cond.None_, scene="Room_100201/交互区域")),
        (1016, dict(ui="RepairUI(Clone)/levelUpButton", wait=YES, trigger=YES)),
        (1017, dict(dialog=("Each new station repairs another kind of trouble, and every level makes it better. Close the panel now.", "每个新工位能多修一种故障，每升一级都会更强。现在关闭面板。", "每個新工位能多修一種故障，每升一級都會更強。現在關閉面板。"), cond=Cond.None_, ui="RepairUI(Clone)/hideButton", trigger=YES, hand=Hand.Up)),
        (1030, dict(dialog=("Your garage earns coins while it runs, and even while you are away. Good luck, boss!", "修理厂营业就能赚钱，你离开时也一样。祝你好运，老板！", "修理廠營業就能賺錢，你離開時也一樣。祝你好運，老闆！"), pose=Pose.zan)),
    ])
    stages.append((1001, 1030, Trigger.Scene, 0.0))
    card = "CarMergePanel(Clone)/DevPanel/MergeCarditem(Clone)1"
    tab = "CarMergePanel(Clone)/DevPanel/TabBtnMerge"
    chain(1201, 1228, [
        (1201, dict(dialog=("You can now develop new car models from car parts!", "现在可以用零件研发新车型了！", "現在可以用零件研發新車型了！"), pose=Pose.jiayou)),
        (1202, dict(dialog=("First we need parts. Open the part market.", "首先需要零件，打开零件市场。", "首先需要零件，打開零件市場。"))),
        (1203, dict(ui="mainPanel(Clone)/BtnPartMarket", trigger=YES)),
        (1204, dict(ui="PartMarketPanel(Clone)/PartMarketFreeItem(Clone)", trigger=YES)),
        (1205, dict(ui="PartMarketBuyPanel(Clone)/btnEnter", wait=YES, trigger=YES)),
        (1206, dict(dialog=("We need one part of each of the four kinds. Open a paid box too: this one is on me.", "四种零件各需要一个。再开一个付费箱，这次我请客。", "四種零件各需要一個。再開一個付費箱，這次我請客。"), pose=Pose.weixiao)),
        (1207, dict(ui="PartMarketPanel(Clone)/PartMarketItem(Clone)1", trigger=YES)),
        (1208, dict(ui="PartMarketBuyPanel(Clone)/btnBuy", trigger=YES)),
        (1209, dict(ui="PartMarketBuyPanel(Clone)/btnEnter", wait=YES, trigger=YES)),
        (1210, dict(ui="PartMarketPanel(Clone)/btnBack", trigger=YES, hand=Hand.Up)),
        (1211, dict(dialog=("Now take the parts to the car workshop.", "现在把零件带到汽车研发车间。", "現在把零件帶到汽車研發車間。"))),
        (1214, dict(ui="mainPanel(Clone)/BtnCarMerge", trigger=YES)),
        (1215, dict(dialog=("Put one part of each kind into the slots.", "每种零件各放一个到槽位里。", "每種零件各放一個到槽位裡。"))),
        (1216, dict(ui=card, trigger=YES)),
        (1217, dict(ui=tab + "2", trigger=YES)),
        (1218, dict(ui=card, trigger=YES)),
        (1219, dict(ui=tab + "3", trigger=YES)),
        (1220, dict(ui=card, wait=YES, trigger=YES)),
        (1221, dict(ui=tab + "4", trigger=YES)),
        (1222, dict(ui=card, wait=YES, trigger=YES)),
        (1223, dict(dialog=("All four slots are filled. Press Merge!", "四个槽位都满了，点击合成！", "四個槽位都滿了，點擊合成！"), pose=Pose.jiayou)),
        (1224, dict(ui="CarMergePanel(Clone)/DevPanel/btnMerge", wait=YES, trigger=YES)),
        (1225, dict(ui="MergeSuccessPanel(Clone)/btnEnter", wait=YES, trigger=YES)),
        (1226, dict(dialog=("A new car model! Customers will now bring it to your garage.", "新车型诞生了！顾客会开着它来你的修理厂。", "新車型誕生了！顧客會開著它來你的修理廠。"), pose=Pose.zan)),
        (1227, dict(ui="CarMergePanel(Clone)/btnBack", trigger=YES, hand=Hand.Up)),
        (1228, dict(dialog=("Keep collecting parts and developing models. Higher tiers earn much more.", "继续收集零件研发新车，高级车型赚得更多。", "繼續收集零件研發新車，高級車型賺得更多。"))),
    ])
    stages.append((1201, 1228, Trigger.Money, 2000.0))
    chain(1301, 1312, [
        (1301, dict(dialog=("Your master has levelled up and earned a talent point!", "厂长升级了，获得一个天赋点！", "廠長升級了，獲得一個天賦點！"), pose=Pose.paishou)),
        (1302, dict(dialog=("Talents improve the whole garage. Tap the master.", "天赋能提升整个修理厂。点击厂长。", "天賦能提升整個修理廠。點擊廠長。"))),
        (1303, dict(ui="CoinUI(Clone)/changZhang", trigger=YES, hand=Hand.LeftUp)),
        (1304, dict(ui="TianFuPanel(Clone)/TianFuBtn_100102", trigger=YES)),
        (1305, dict(ui="TianFuPanel(Clone)/buyDesObjLittle/btnBuy", trigger=YES)),
        (1306, dict(dialog=("Choose wisely: each talent shuts out its neighbour, and every branch ends with a new outfit.", "慎重选择：每个天赋会排除相邻的另一个，每条分支的尽头都有新装。", "慎重選擇：每個天賦會排除相鄰的另一個，每條分支的盡頭都有新裝。"), pose=Pose.weixiao)),
        (1307, dict(ui="TianFuPanel(Clone)/btnBack", trigger=YES, hand=Hand.Up)),
        (1312, dict(dialog=("You can reset the talents later for some experience.", "以后可以花经验重置天赋。", "以後可以花經驗重置天賦。"))),
    ])
    stages.append((1301, 1312, Trigger.Time, 600.0))
    chain(1701, 1710, [
        (1701, dict(dialog=("A free part box is waiting in the part market!", "零件市场里有一个免费零件箱在等你！", "零件市場裡有一個免費零件箱在等你！"), pose=Pose.jiayou)),
        (1710, dict(dialog=("The free box opens up to three times a day.", "免费箱每天最多可以开三次。", "免費箱每天最多可以開三次。"))),
    ])
    stages.append((1701, 1710, Trigger.Message, 0.0))
    chain(1401, 1405, [
        (1401, dict(dialog=("Stay online a little longer: online rewards are waiting.", "多在线一会儿，在线奖励等着你。", "多在線一會兒，在線獎勵等著你。"))),
        (1405, dict(dialog=("Open the reward window to collect them.", "打开奖励窗口就能领取。", "打開獎勵窗口就能領取。"))),
    ])
    stages.append((1401, 1405, Trigger.Message, 0.0))
    chain(1501, 1504, [
        (1501, dict(dialog=("Your business is growing. Time for a new building!", "生意越来越好，该建新建筑了！", "生意越來越好，該建新建築了！"))),
        (1504, dict(dialog=("New buildings repair new troubles, and those cars sell for more.", "新建筑能修新的故障，这些车卖得更贵。", "新建築能修新的故障，這些車賣得更貴。"))),
    ])
    stages.append((1501, 1504, Trigger.Message, 0.0))
    for start, end, cond, value in stages:
        row("VoGuidStageData", StartStep=start, EndStep=end, SceneID=1, TriggerCondition=cond, TriggerValue=value)


# ---------------------------------------------------------------- bargain, sounds, other texts
def make_bargain():
    n = 0
    for kind, lines in T.BARGAIN.items():
        for line in lines:
            n += 1
            row("BargainConfigData", ID=n, strID=text(57000000 + n, line), wordType=kind)


AUDIO = [
    (101, "Audio/UI/panel_open"), (102, "Audio/UI/click"), (103, "Audio/UI/reward"), (104, "Audio/UI/button"),
    (105, "Audio/UI/level_up"), (106, "Audio/UI/income_good"), (107, "Audio/UI/income_bad"),
    (108, "Audio/UI/reward_big"), (109, "Audio/UI/coins"), (110, "Audio/UI/upgrade"), (111, "Audio/UI/buy"),
    (112, "Audio/UI/build_done"), (113, "Audio/UI/unlock"), (114, "Audio/UI/denied"), (115, "Audio/UI/toast"),
    (116, "Audio/UI/tab"), (117, "Audio/UI/merge_start"), (118, "Audio/UI/merge_fail"),
    (119, "Audio/UI/merge_success"), (120, "Audio/UI/box_open"),
    (301, "Audio/Scene/car_arrive"), (302, "Audio/Scene/car_horn"), (303, "Audio/Scene/wrench"),
    (304, "Audio/Scene/spray_paint"), (305, "Audio/Scene/hammer"), (306, "Audio/Scene/tyre_gun"),
    (307, "Audio/Scene/lift"), (308, "Audio/Scene/wash_water"), (309, "Audio/Scene/cash_register"),
    (310, "Audio/Scene/electric_buzz"), (311, "Audio/Scene/engine_hoist"), (312, "Audio/Scene/ambience"),
    (1000, "Audio/Music/scene"), (1001, "Audio/Music/bar1"), (4001, "Audio/Music/garage"),
    (4002, "Audio/Music/speed_up"),
]


def make_audio():
    for aid, path in AUDIO:
        row("AudioConfigData", ID=aid, AudioName=path)


def make_texts():
    for tid, triple in T.FIXED.items():
        text(tid, triple)
    tips = next(t for t in SCHEMA["texts"] if t["name"] == "LoadingTips")
    assert len(T.LOADING_TIPS) == tips["count"], "one loading tip per id that code asks for"
    for i, triple in enumerate(T.LOADING_TIPS):
        text(tips["id"] + i, triple)
    written = set(T.FIXED) | {tips["id"] + i for i in range(tips["count"])}
    assert written == CODE_TEXTS, ("fixed texts differ from the ids code asks for: missing "
                                   f"{sorted(CODE_TEXTS - written)}, unused {sorted(written - CODE_TEXTS)}")
    for tid, triple in T.SCREEN.items():
        text(tid, triple)
    for kind, lines in T.DIALOG.items():
        for i, triple in enumerate(lines, start=1):
            text(62000000 + kind * 100 + i, triple)


# ---------------------------------------------------------------- output
def cell(value):
    if isinstance(value, bool):
        return "true" if value else "false"
    if isinstance(value, list):
        return "|".join(cell(v) for v in value)
    if isinstance(value, float):
        if value == int(value) and abs(value) < 1e15:
            return str(int(value))
        return f"{value:.6f}".rstrip("0").rstrip(".")
    return str(value)


def defaults(table, values):
    out = []
    for f in FIELDS[table]:
        if f in values:
            out.append(cell(values[f]))
        else:
            out.append("")
    return out


def render(table):
    buf = io.StringIO()
    w = csv.writer(buf, lineterminator="\n")
    w.writerow(FIELDS[table])
    rows = TABLES[table]
    if table == "MultiLanguage":
        rows = [dict(ID=tid, engLan=en, chineseLan=zh, chineseFanTiLan=zht, koreanLan="", japaneseLan="")
                for tid, (en, zh, zht) in sorted(LANG.items())]
    for r in rows:
        w.writerow(defaults(table, r))
    return buf.getvalue()


def fill_scalars():
    """Writes the empty value of its type into every cell left out above, so every cell states its value."""
    for table, rows in TABLES.items():
        for r in rows:
            for f in FIELDS[table]:
                if f not in r:
                    r[f] = {"list": [], "string": ""}.get(FIELD_KIND[table][f], 0)


def generate():
    make_texts()
    make_buildings()
    make_rooms_and_items()
    make_choreography()
    make_cars()
    make_parts()
    make_boxes()
    make_garage()
    make_master()
    make_login()
    make_online()
    make_popad()
    make_talents()
    make_tasks()
    make_guide()
    make_bargain()
    make_audio()
    fill_scalars()
    return {name: render(name) for name in FIELDS}


def main():
    args = ARGS
    files = generate()
    stale = []
    for name, body in files.items():
        path = os.path.join(args.out, name + ".csv")
        old = open(path, encoding="utf-8").read() if os.path.exists(path) else None
        if old != body:
            stale.append(name)
            if not args.check:
                os.makedirs(args.out, exist_ok=True)
                with open(path, "w", encoding="utf-8", newline="") as f:
                    f.write(body)
    if args.check and stale:
        print("out of date: " + ", ".join(stale), file=sys.stderr)
        return 1
    print(f"{len(files)} tables, {sum(len(v) for v in TABLES.values())} rows, {len(LANG)} texts"
          + (f", rewrote {len(stale)}" if stale and not args.check else ""))
    return 0


if __name__ == "__main__":
    sys.exit(main())
