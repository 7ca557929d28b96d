#pragma once
// Model-level swaps: every building, room and item shows the models of its
// level, row by row of PrefabLevelData (add, remove, or replace everything under
// a parent). Rows are applied as they stand: a level does not apply the levels
// below it.
//
// The manager works on one world, bound by the scene that uses it (the scene
// item manager binds its own); unbound, finds give none and nothing is made.
// With a delay of 0 every row's work is done, and its callbacks have run, when
// Behave returns; a delay above 0 finishes the row later in the frame loop
// (game time), with the callback skipped if its owner died meanwhile.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Singleton.h"
#include "data/config/Rows.h"
#include "engine/object/Transform.h"
#include "engine/util/Delegate.h"
#include "engine/util/OrderedMap.h"

namespace engine {
class World;
}

// The object a row touches, and what is being done to it.
struct PrefabTarget {
    engine::Transform* Tr = nullptr;
    RowPakSpace::BehaviorEnum Behavior = RowPakSpace::BehaviorEnum::None;
};

class PrefabManager : public Veltrix::Singleton<PrefabManager> {
public:
    static constexpr std::string_view kTypeName = "PrefabManager";
    using Rows = std::vector<const RowPakSpace::PrefabLevelData*>;
    using Callback = engine::Delegate<PrefabTarget>;

    void Init() override;

    // The world whose scenes the rows act on (null unbinds).
    void Bind(engine::World* world) { world_ = world; }
    engine::World* BoundWorld() const { return world_; }

    void Behave(int id, int level, Callback act = {}, float delay = 0);
    void BehaveOne(const RowPakSpace::PrefabLevelData& row, const Callback& act, float delay);

    // The rows of (id, level): cached once found; a miss scans again next time.
    const Rows& GetPrefabLevelData(int id, int level);
    Rows GetOperateList(int id, int level) const;

    static std::string GetName(std::string_view path);
    std::vector<std::string> GetNames(int id, int level);
    std::vector<std::string> GetNames(int id, int level, RowPakSpace::BehaviorEnum behavior);

    // The object at a path from the scene root among the active objects; none
    // logs "未找到 " + path.
    engine::GameObject* Find(std::string_view path) const;
    // The objects that stand for (id, level) now.
    std::vector<engine::GameObject*> Find(int id, int level);
    std::vector<engine::GameObject*> Find(int id, int level, RowPakSpace::BehaviorEnum behavior);

    // A new model of the row under its parent, named as its template.
    engine::Transform* Create(const RowPakSpace::PrefabLevelData& row) const;
    void Add(const RowPakSpace::PrefabLevelData& row, const Callback& afterAct, float delay);
    void Remove(const RowPakSpace::PrefabLevelData& row, const Callback& beforeAct, float delay);
    void Replace(const RowPakSpace::PrefabLevelData& row, const Callback& act, float delay);

    // id -> level -> rows.
    engine::OrderedMap<int, engine::OrderedMap<int, Rows>> operateDic;

private:
    std::vector<engine::GameObject*> FindWith(int id, int level, const std::vector<std::string>& names);
    // Runs `then` after `delay` seconds of game time (at once when it is 0).
    static void After(float delay, std::function<void()> then);

    engine::World* world_ = nullptr;
};
