/*
 * Turns the compiled row types into JSON: the ROWPAK_TABLES and SG_TEXT_IDS macros supply the
 * tables and texts, and ForEachField supplies the fields of a row. SchemaJson expands to one
 * DescribeRow call per table, which calls DescribeType for each field. A single enums object is
 * passed down through both and gathers the enumerations met on the way.
 */
#include "tools/rowpak/Schema.h"

#include <nlohmann/json.hpp>
#include <type_traits>

#include "core/TextIds.h"
#include "data/config/Table.h"

namespace rowpak {
namespace {

using namespace RowPakSpace;
using Json = nlohmann::ordered_json;

template <class T>
void DescribeType(Json& field, Json& enums) {
    if constexpr (IsList<T>::value) {
        // A list takes the type of its element and then adds the flag, so a list of ints gives
        // "type": "int" with "list": true.
        DescribeType<typename IsList<T>::Element>(field, enums);
        field["list"] = true;
    } else if constexpr (std::is_enum_v<T>) {
        field["type"] = RowEnum<T>::kName;
        Json values = Json::object();
        for (const auto& [name, value] : RowEnum<T>::kValues) values[std::string(name)] = value;
        // Keyed by name, so an enumeration used by several fields appears once; a later field only
        // writes the same values again.
        enums[std::string(RowEnum<T>::kName)] = std::move(values);
    } else if constexpr (std::is_same_v<T, bool>) {
        // bool also counts as an integral type, so it has to be tested before the integer branch.
        field["type"] = "bool";
    } else if constexpr (std::is_floating_point_v<T>) {
        field["type"] = "float";
    } else if constexpr (std::is_integral_v<T>) {
        field["type"] = "int";
    } else {
        static_assert(std::is_same_v<T, std::string>, "a field type the schema cannot name");
        field["type"] = "string";
    }
}

template <class Row>
Json DescribeRow(Json& enums) {
    Json fields = Json::array();
    ForEachField<Row>([&](const auto& f) {
        Json field = {{"name", f.name}};
        DescribeType<typename std::decay_t<decltype(f)>::ValueType>(field, enums);
        fields.push_back(std::move(field));
    });
    return {{"name", Row::kTableName}, {"fields", std::move(fields)}};
}

}  // namespace

std::string SchemaJson() {
    Json tables = Json::array();
    Json enums = Json::object();
#define ROWPAK_SCHEMA_TABLE_(Name) tables.push_back(DescribeRow<Name>(enums));
    ROWPAK_TABLES(ROWPAK_SCHEMA_TABLE_)
#undef ROWPAK_SCHEMA_TABLE_
    Json texts = Json::array();
#define ROWPAK_SCHEMA_TEXT_(name, id, count, parameters) \
    texts.push_back({{"name", #name}, {"id", id}, {"count", count}, {"parameters", parameters}});
    SG_TEXT_IDS(ROWPAK_SCHEMA_TEXT_)
#undef ROWPAK_SCHEMA_TEXT_
    Json out = {{"tables", std::move(tables)}, {"enums", std::move(enums)}, {"texts", std::move(texts)}};
    return out.dump(1) + "\n";
}

std::vector<std::string_view> FieldNames(std::string_view table) {
    std::vector<std::string_view> out;
#define ROWPAK_SCHEMA_NAMES_(Name) \
    if (table == Name::kTableName) ForEachField<Name>([&](const auto& f) { out.push_back(f.name); });
    ROWPAK_TABLES(ROWPAK_SCHEMA_NAMES_)
#undef ROWPAK_SCHEMA_NAMES_
    return out;
}

}  // namespace rowpak
