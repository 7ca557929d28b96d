#pragma once
// The loaded configuration: one row list per table, in file order, and the
// indexes by id. Filled once by Deserialize and read-only afterwards; users get
// references to rows and never change them.
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "data/config/Rows.h"
#include "engine/util/OrderedMap.h"

namespace RowPakSpace {

// The tables of the file, in the order in which a packer writes them.
#define ROWPAK_TABLES(X)                                                                       \
    X(ActionStepData) X(AudioConfigData) X(BargainConfigData) X(BuildConfigData) X(CarConfigData) \
    X(CardBoxConfigData) X(CardConfigData) X(VoGuidData) X(VoGuidStageData) X(EventActionData)  \
    X(GarageConfigData) X(HalfUIConfigData) X(LoginConfigData) X(MasterConfigData) X(MultiLanguage) \
    X(OnLineRewardConfigData) X(PopADConfigData) X(PostSeverData) X(PrefabLevelData)           \
    X(RankAndDropPartConfigData) X(RoomConfigData) X(SkillTFConfigData) X(TaskConfigData)       \
    X(TianFuConfigData) X(WuPinGetCostConfigData) X(WupinConfigData)

// The indexes (table, key field), in the order in which they are built.
#define ROWPAK_INDEXES(X)                                                                      \
    X(ActionStepData, ID) X(AudioConfigData, ID) X(BargainConfigData, ID) X(BuildConfigData, ID) \
    X(CarConfigData, ID) X(CardBoxConfigData, ID) X(CardConfigData, ID) X(VoGuidData, ID)       \
    X(EventActionData, ID) X(HalfUIConfigData, ID) X(LoginConfigData, ID) X(MasterConfigData, ID) \
    X(MultiLanguage, ID) X(PopADConfigData, ID) X(PostSeverData, gameID)                        \
    X(RankAndDropPartConfigData, ID) X(RoomConfigData, ID) X(SkillTFConfigData, ID)             \
    X(TaskConfigData, ID) X(TianFuConfigData, ID) X(WuPinGetCostConfigData, ID)                 \
    X(WupinConfigData, ID)

// An index by id: walks its keys in the order each was first stored; a key
// holds the last row stored under it.
template <class Row>
class RowIndex : public engine::OrderedMap<int, const Row*> {
public:
    // The row stored under the key, or null.
    const Row* Find(int key) const {
        const Row* const* row = this->get(key);
        return row ? *row : nullptr;
    }
};

class Table {
public:
#define ROWPAK_LIST_(Name) std::vector<::RowPakSpace::Name> Name;
    ROWPAK_TABLES(ROWPAK_LIST_)
#undef ROWPAK_LIST_
#define ROWPAK_INDEX_(Name, Key) RowIndex<::RowPakSpace::Name> Name##By##Key;
    ROWPAK_INDEXES(ROWPAK_INDEX_)
#undef ROWPAK_INDEX_

    Table() = default;
    // The indexes point into the lists, so a table is neither copied nor moved.
    Table(const Table&) = delete;
    Table& operator=(const Table&) = delete;

    // Reads a whole file: the header, then every table block. Throws RowPakError.
    void Deserialize(TableReader& reader);
    // Rebuilds every index from the lists (later rows win). Deserialize calls it;
    // a table filled in code calls it once its lists are complete.
    void BuildIndexes();
    void ResetData();
};

// The table names of the file, in packing order.
std::span<const std::string_view> TableNames();

// Calls f(name, list) for each of the 26 lists, in packing order.
template <class T, class F>
void ForEachList(T& table, F&& f) {
#define ROWPAK_VISIT_(Name) f(std::string_view(#Name), table.Name);
    ROWPAK_TABLES(ROWPAK_VISIT_)
#undef ROWPAK_VISIT_
}

}  // namespace RowPakSpace
