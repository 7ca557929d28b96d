/*
 * Decodes a table file into typed row lists and builds lookup indexes over them by key.
 * Deserialize sends each table block to the list of the same name, then has BuildIndexes store
 * pointers to the list elements. Lists and indexes therefore share a lifetime: code that changes a
 * list must rebuild or clear its index.
 */
#include "data/config/Table.h"

#include <array>

namespace RowPakSpace {

namespace {

template <class Row, auto Key>
void BuildIndex(const std::vector<Row>& list, RowIndex<Row>& index) {
    index.clear();
    index.reserve(list.size());
    // The loop variable must stay a reference: its address is stored, and a copy would be gone
    // after the loop.
    for (const Row& row : list) index.insert_or_assign(row.*Key, &row);
}

}  // namespace

void Table::Deserialize(TableReader& reader) {
    reader.ReadHeader();
    std::uint32_t tag = 0;
    while (reader.ReadTag(tag)) {
        // Other top-level tags carry nothing this reader knows how to skip.
        if (tag != kTableTag) continue;
        const std::string name = reader.ReadString();
        bool known = false;
#define ROWPAK_READ_(Name)                 \
    if (!known && name == #Name) {         \
        known = true;                      \
        reader.ReadStructList(this->Name); \
    }
        ROWPAK_TABLES(ROWPAK_READ_)
#undef ROWPAK_READ_
        if (!known) reader.Skip(kTableTag);
    }
    BuildIndexes();
}

void Table::BuildIndexes() {
#define ROWPAK_BUILD_(Name, Key) \
    BuildIndex<::RowPakSpace::Name, &::RowPakSpace::Name::Key>(this->Name, this->Name##By##Key);
    ROWPAK_INDEXES(ROWPAK_BUILD_)
#undef ROWPAK_BUILD_
}

// Indexes are cleared with the lists, or their pointers would outlive the rows.
void Table::ResetData() {
#define ROWPAK_CLEAR_(Name) this->Name.clear();
    ROWPAK_TABLES(ROWPAK_CLEAR_)
#undef ROWPAK_CLEAR_
#define ROWPAK_CLEAR_INDEX_(Name, Key) this->Name##By##Key.clear();
    ROWPAK_INDEXES(ROWPAK_CLEAR_INDEX_)
#undef ROWPAK_CLEAR_INDEX_
}

std::span<const std::string_view> TableNames() {
#define ROWPAK_NAME_(Name) std::string_view(#Name),
    static constexpr std::array kNames{ROWPAK_TABLES(ROWPAK_NAME_)};
#undef ROWPAK_NAME_
    return kNames;
}

}  // namespace RowPakSpace
