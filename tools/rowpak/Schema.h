#pragma once
// The code's declaration of the tables as JSON, for the content generator and
// the checks of the sources: every table with its fields in declaration order,
// the enumerations those fields use, and the texts that code asks for by id.
//
//   {"tables": [{"name": "AudioConfigData",
//                "fields": [{"name": "ID", "type": "int"}, {"name": "AudioName", "type": "string"}]}, ...],
//    "enums": {"GoodsTypeEnum": {"None": 0, "Staff": 1, ...}, ...},
//    "texts": [{"name": "Notice", "id": 102211, "count": 1, "parameters": 0}, ...]}
//
// A field type is "int", "float", "bool", "string" or an enumeration's name;
// a list field has "list": true.
#include <string>
#include <string_view>
#include <vector>

namespace rowpak {

std::string SchemaJson();

// The field names of a table in declaration order; empty for an unknown table.
std::vector<std::string_view> FieldNames(std::string_view table);

}  // namespace rowpak
