// The code's declaration of the tables, as the content generator reads it, and
// the shipped sources against it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "core/TextIds.h"
#include "data/config/Table.h"
#include "tools/rowpak/Schema.h"

namespace rowpak {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

std::string Join(const std::vector<std::string_view>& names) {
    std::string out;
    for (const auto name : names) out += (out.empty() ? "" : ",") + std::string(name);
    return out;
}

// Every shipped table has its file, and its header lists the declared fields in
// declaration order: what the generator writes, and what a hand edit must keep.
TEST(RowPakSchema, ShippedHeadersAreTheDeclaredFieldsInOrder) {
    const fs::path dir = fs::path(SG_SOURCE_DIR) / "content" / "config";
    const Json schema = Json::parse(SchemaJson());
    for (const auto& table : schema["tables"]) {
        const std::string name = table["name"];
        std::ifstream in(dir / (name + ".csv"), std::ios::binary);
        ASSERT_TRUE(in) << name << ".csv is missing";
        std::string header;
        std::getline(in, header);
        if (header.rfind("\xEF\xBB\xBF", 0) == 0) header.erase(0, 3);
        if (!header.empty() && header.back() == '\r') header.pop_back();
        EXPECT_EQ(header, Join(FieldNames(name))) << name;
    }
}

TEST(RowPakSchema, DescribesFieldTypesEnumerationsAndFixedTexts) {
    const Json schema = Json::parse(SchemaJson());
    const Json* wupin = nullptr;
    for (const auto& t : schema["tables"])
        if (t["name"] == "WupinConfigData") wupin = &t;
    ASSERT_TRUE(wupin);
    const auto& fields = (*wupin)["fields"];
    ASSERT_EQ(fields.size(), RowPakSpace::FieldCount<RowPakSpace::WupinConfigData>());
    EXPECT_EQ(fields[0], Json({{"name", "ID"}, {"type", "int"}}));
    EXPECT_EQ(fields[2], Json({{"name", "iconName"}, {"type", "string"}}));
    EXPECT_EQ(fields[5], Json({{"name", "HaveTime"}, {"type", "bool"}}));
    EXPECT_EQ(fields[10], Json({{"name", "CostBuy"}, {"type", "float"}, {"list", true}}));
    EXPECT_EQ(fields[33], Json({{"name", "goodsTypeEnum"}, {"type", "GoodsTypeEnum"}}));

    const auto& goods = schema["enums"]["GoodsTypeEnum"];
    EXPECT_EQ(goods["None"], 0);
    EXPECT_EQ(goods["XiuLi"], static_cast<int>(RowPakSpace::GoodsTypeEnum::XiuLi));
    EXPECT_EQ(goods["Extra"], static_cast<int>(RowPakSpace::GoodsTypeEnum::Extra));
    EXPECT_EQ(goods.size(), 11u);

    // Each id once, even across ranges.
    std::set<int> ids;
    for (const auto& t : schema["texts"])
        for (int k = 0; k < t["count"].get<int>(); ++k) EXPECT_TRUE(ids.insert(t["id"].get<int>() + k).second) << t;
    EXPECT_TRUE(ids.count(TextIds::QualityNames + 5));
    EXPECT_TRUE(ids.count(TextIds::Notice));
}

}  // namespace
}  // namespace rowpak
