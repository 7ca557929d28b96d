#include "tools/rowpak/Dump.h"

#include <algorithm>
#include <charconv>
#include <nlohmann/json.hpp>
#include <vector>

#include "data/config/Table.h"

namespace rowpak {

namespace {

using Json = nlohmann::ordered_json;
using RowPakSpace::IsList;

// A float as the shortest decimal that reads back as the same float.
double FloatValue(float v) {
    char buf[32];
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    double d = 0;
    std::from_chars(buf, r.ptr, d);
    return d;
}

template <class T>
Json ScalarJson(const T& v) {
    if constexpr (std::is_same_v<T, float>) return FloatValue(v);
    else if constexpr (std::is_enum_v<T>) return static_cast<std::int32_t>(v);
    else return v;
}

template <class Row>
Json RowJson(const Row& row) {
    Json out = Json::object();
    RowPakSpace::ForEachField<Row>([&](const auto& field) {
        using T = typename std::decay_t<decltype(field)>::ValueType;
        const T& v = row.*(field.member);
        if constexpr (IsList<T>::value) {
            Json list = Json::array();
            for (const auto& e : v) list.push_back(ScalarJson(static_cast<typename IsList<T>::Element>(e)));
            out[std::string(field.name)] = std::move(list);
        } else {
            out[std::string(field.name)] = ScalarJson(v);
        }
    });
    return out;
}

// The known table names in the order in which their first block appears. Known
// blocks are read as the game reads them: a row goes on where its fields stop,
// not at its declared end, so skipping by the sizes could walk other tags.
std::vector<std::string> FileOrder(std::span<const std::uint8_t> bytes) {
    std::vector<std::string> order;
    RowPakSpace::Table scratch;
    RowPakSpace::TableReader reader(bytes);
    reader.ReadHeader();
    std::uint32_t tag = 0;
    while (reader.ReadTag(tag)) {
        if (tag != RowPakSpace::kTableTag) continue;
        std::string name = reader.ReadString();
        bool known = false;
        RowPakSpace::ForEachList(scratch, [&](std::string_view listName, auto& list) {
            if (known || listName != name) return;
            known = true;
            reader.ReadStructList(list);
        });
        if (!known) reader.Skip(RowPakSpace::kTableTag);
        else if (std::find(order.begin(), order.end(), name) == order.end()) order.push_back(std::move(name));
    }
    return order;
}

}  // namespace

std::optional<std::string> DumpJson(std::span<const std::uint8_t> bytes, std::optional<std::string_view> only) {
    RowPakSpace::Table table;
    RowPakSpace::TableReader reader(bytes);
    table.Deserialize(reader);

    std::vector<std::string> order = FileOrder(bytes);
    if (only) {
        const auto names = RowPakSpace::TableNames();
        if (std::find(names.begin(), names.end(), *only) == names.end()) return std::nullopt;
        order.assign(1, std::string(*only));
    }

    // One row per line keeps large tables readable and diffable.
    const auto dump = [](const Json& j) { return j.dump(-1, ' ', false, Json::error_handler_t::replace); };
    std::string out = "{";
    bool firstTable = true;
    for (const std::string& name : order) {
        out += firstTable ? "\n  " : ",\n  ";
        firstTable = false;
        out += dump(Json(name)) + ": [";
        RowPakSpace::ForEachList(table, [&](std::string_view listName, const auto& list) {
            if (listName != name) return;
            bool firstRow = true;
            for (const auto& row : list) {
                out += firstRow ? "\n    " : ",\n    ";
                firstRow = false;
                out += dump(RowJson(row));
            }
            if (!list.empty()) out += "\n  ";
        });
        out += "]";
    }
    out += order.empty() ? "}\n" : "\n}\n";
    return out;
}

}  // namespace rowpak
