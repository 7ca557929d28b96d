/*
 * Turns rows of a config table into models in the bound world. Behave fetches the rows of an id
 * and level through the operateDic cache and hands each to Add, Remove or Replace, which find the
 * parent by path, call back and pass their delayed work to After. Models are recognised by name
 * alone: Remove and the Find calls search for the last part of a row's AssetPath. Bind has to come
 * first, as the lookups go through world_.
 */
#include "world/PrefabManager.h"

#include "core/ResourceManager.h"
#include "core/VoRoutineRunner.h"
#include "data/config/ConfigManager.h"
#include "engine/object/World.h"
#include "engine/util/Log.h"

using RowPakSpace::BehaviorEnum;
using RowPakSpace::PrefabLevelData;

namespace {
constexpr std::string_view kCloneSuffix = "(Clone)";

// The parameters are taken by value so that they live in the coroutine while it waits; references
// would dangle once After has returned.
engine::Routine Later(engine::WaitForSeconds wait, std::function<void()> then) {
    co_await wait;
    then();
}
}  // namespace

void PrefabManager::Init() { operateDic = {}; }

void PrefabManager::After(float delay, std::function<void()> then) {
    if (delay <= 0) {
        then();
        return;
    }
    engine::StartRoutine(VoRoutineRunner::Instance(), Later(engine::WaitForSeconds(delay), std::move(then)));
}

void PrefabManager::Behave(int id, int level, Callback act, float delay) {
    // A copy: a callback may ask for other rows and grow the cache meanwhile.
    const Rows rows = GetPrefabLevelData(id, level);
    for (const PrefabLevelData* row : rows) {
        // One failing row is logged and the rest still run. Work put off by a delay happens after
        // this try has been left, so it is not caught here.
        try {
            BehaveOne(*row, act, delay);
        } catch (const std::exception& e) {
            engine::Log::Error(std::string("PrefabManager row ") + std::to_string(row->ID) + ": " + e.what());
        }
    }
}

void PrefabManager::BehaveOne(const PrefabLevelData& row, const Callback& act, float delay) {
    switch (row.Behavior) {
        case BehaviorEnum::Replace: Replace(row, act, delay); break;
        case BehaviorEnum::Remove: Remove(row, act, delay); break;
        case BehaviorEnum::Add: Add(row, act, delay); break;
        case BehaviorEnum::None: break;
    }
}

// The result points straight into the config table, so the rows, cached ones included, hold only
// as long as that table stays in place.
PrefabManager::Rows PrefabManager::GetOperateList(int id, int level) const {
    Rows rows;
    const auto* table = Veltrix::ConfigManager::Instance().Config();
    if (!table) return rows;
    for (const PrefabLevelData& row : table->PrefabLevelData)
        if (row.ID == id && row.Level == level) rows.push_back(&row);
    return rows;
}

const PrefabManager::Rows& PrefabManager::GetPrefabLevelData(int id, int level) {
    if (auto* levels = operateDic.get(id))
        if (auto* rows = levels->get(level)) return *rows;
    static const Rows kNone;
    Rows rows = GetOperateList(id, level);
    if (rows.empty()) return kNone;  // not cached: the next call scans again
    if (!operateDic.get(id)) operateDic.insert_or_assign(id, engine::OrderedMap<int, Rows>{});
    operateDic.get(id)->insert_or_assign(level, std::move(rows));
    return *operateDic.get(id)->get(level);
}

// "Cars/Red/Body" gives "Body" and a path without a slash comes back whole; one ending in a slash
// gives an empty name, which GetNames leaves out.
std::string PrefabManager::GetName(std::string_view path) {
    if (path.empty()) return {};
    const size_t slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

std::vector<std::string> PrefabManager::GetNames(int id, int level) {
    std::vector<std::string> names;
    for (const PrefabLevelData* row : GetPrefabLevelData(id, level))
        if (std::string n = GetName(row->AssetPath); !n.empty()) names.push_back(std::move(n));
    return names;
}

std::vector<std::string> PrefabManager::GetNames(int id, int level, BehaviorEnum behavior) {
    std::vector<std::string> names;
    for (const PrefabLevelData* row : GetPrefabLevelData(id, level))
        if (row->Behavior == behavior)
            if (std::string n = GetName(row->AssetPath); !n.empty()) names.push_back(std::move(n));
    return names;
}

engine::GameObject* PrefabManager::Find(std::string_view path) const {
    engine::GameObject* found = world_ ? world_->FindPath("/" + std::string(path), false) : nullptr;
    if (!found) engine::Log::Error("未找到 " + std::string(path));
    return found;
}

std::vector<engine::GameObject*> PrefabManager::FindWith(int id, int level, const std::vector<std::string>& names) {
    std::vector<engine::GameObject*> out;
    // Each row looks for the names of all rows of the id and level under its own parent.
    const Rows rows = GetPrefabLevelData(id, level);
    for (const PrefabLevelData* row : rows) {
        engine::GameObject* parent = Find(row->ParentName);
        if (!parent) continue;
        // Hits are not filtered for repeats: two rows under one parent with names A and B yield A,
        // B, A, B.
        for (const std::string& n : names)
            if (engine::GameObject* child = parent->FindChild(n)) out.push_back(child);
    }
    return out;
}

std::vector<engine::GameObject*> PrefabManager::Find(int id, int level) { return FindWith(id, level, GetNames(id, level)); }

std::vector<engine::GameObject*> PrefabManager::Find(int id, int level, BehaviorEnum behavior) {
    return FindWith(id, level, GetNames(id, level, behavior));
}

engine::Transform* PrefabManager::Create(const PrefabLevelData& row) const {
    engine::GameObject* parent = Find(row.ParentName);
    if (!parent || !world_) return nullptr;
    engine::Ref<engine::GameObject> model = Veltrix::ResourceManager::Instance().LoadPrefab(row.AssetPath);
    if (!model) return nullptr;
    engine::GameObject* copy = world_->Instantiate(model.Get(), parent, false);
    if (!copy) return nullptr;
    // Drops a trailing "(Clone)" so the object bears its template's name again; with the suffix
    // left on, Remove and Find would not match it.
    std::string name = copy->name();
    if (name.size() >= kCloneSuffix.size() && name.compare(name.size() - kCloneSuffix.size(), kCloneSuffix.size(), kCloneSuffix) == 0)
        name.erase(name.size() - kCloneSuffix.size());
    copy->SetName(name);
    return copy->transform();
}

void PrefabManager::Add(const PrefabLevelData& row, const Callback& afterAct, float delay) {
    // row is captured by reference and must outlive the delay, as rows of the config table do;
    // afterAct is copied.
    After(delay, [this, &row, afterAct] {
        engine::Transform* obj = Create(row);
        if (obj && afterAct) afterAct(PrefabTarget{obj, row.Behavior});
    });
}

void PrefabManager::Remove(const PrefabLevelData& row, const Callback& beforeAct, float delay) {
    engine::GameObject* parent = Find(row.ParentName);
    if (!parent) return;
    engine::GameObject* obj = parent->FindChild(GetName(row.AssetPath));
    if (!obj) return;
    // Called at once even with a delay, while the object still stands; only the destruction waits,
    // and the Ref turns it into a no-op if the object has gone by then.
    if (beforeAct) beforeAct(PrefabTarget{obj->transform(), row.Behavior});
    engine::Ref<engine::GameObject> target(obj);
    After(delay, [this, target] {
        if (target && world_) world_->DestroyImmediate(target.Get());
    });
}

void PrefabManager::Replace(const PrefabLevelData& row, const Callback& act, float delay) {
    engine::GameObject* parent = Find(row.ParentName);
    if (!parent) return;
    std::vector<engine::Ref<engine::GameObject>> children;
    // A snapshot taken before callbacks or destruction can change the child list. Children that
    // join the parent during the delay are not in it and stay.
    for (size_t i = 0; i < parent->childCount(); ++i) children.emplace_back(parent->GetChild(i));
    if (act)
        for (const auto& c : children)
            if (c) act(PrefabTarget{c->transform(), BehaviorEnum::Remove});
    After(delay, [this, &row, act, children] {
        for (const auto& c : children)
            if (c && world_) world_->DestroyImmediate(c.Get());
        // Delay 0, since the wait is already over: the new model appears in the same step that
        // removes the old ones, and act hears of it with row.Behavior.
        Add(row, act, 0);
    });
}
