// Second look at the table tool: the dump follows the reader where a row leaves
// bytes unread, and source errors point at the right place whatever the line ends.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/config/RowPakWriter.h"
#include "data/config/Table.h"
#include "tools/rowpak/Csv.h"
#include "tools/rowpak/Dump.h"

namespace rowpak {
namespace {

using namespace RowPakSpace;

TEST(RowPakDumpReview, TablesAfterARowWithUnreadBytesAreDumped) {
    // The AudioConfigData row declares 10 bytes: its ID record and 2 bytes that
    // form no tag. The reader goes on at those 2 bytes, so they begin the tag of
    // the BuildConfigData block that follows.
    RowPakWriter w;
    w.Header().UInt32(kTableTag).Text("AudioConfigData").UInt32(1);
    w.UInt32(10).UInt32(MakeTag(2, 0)).UInt32(7).UInt8(0).UInt8(0);
    w.UInt8(0x6F).UInt8(0).Text("BuildConfigData").UInt32(1).RowElement(BuildConfigData{.ID = 1001});
    const std::vector<std::uint8_t> bytes = w.Take();

    Table table;
    TableReader reader(bytes);
    table.Deserialize(reader);
    ASSERT_EQ(table.BuildConfigData.size(), 1u);

    const auto json = DumpJson(bytes);
    ASSERT_TRUE(json);
    const size_t audio = json->find("\"AudioConfigData\": [");
    const size_t build = json->find("\"BuildConfigData\": [");
    ASSERT_NE(audio, std::string::npos) << *json;
    ASSERT_NE(build, std::string::npos) << *json;
    EXPECT_LT(audio, build);
    EXPECT_NE(json->find("{\"ID\":1001,"), std::string::npos) << *json;
}

TEST(RowPakCsvReview, InvalidUtf8IsReportedWhereTheParserCountsLinesAndColumns) {
    struct Case {
        const char* name;
        std::string text;
        int line;
        int column;
    };
    const std::vector<Case> cases = {
        {"LF", "ID,AudioName\n1,a\xFF\n", 2, 4},
        {"CR line ends", "ID,AudioName\r1,a\r2,b\xFF\r", 3, 4},
        {"CRLF", "ID,AudioName\r\n1,a\xFF\r\n", 2, 4},
        {"byte-order mark", "\xEF\xBB\xBFID,Audio\xFFName\n", 1, 9},
    };
    for (const Case& c : cases) {
        std::vector<CsvRecord> records;
        SourceError error;
        EXPECT_FALSE(ParseCsv(c.text, "T.csv", records, error)) << c.name;
        EXPECT_EQ(error.message, "invalid UTF-8") << c.name;
        EXPECT_EQ(error.line, c.line) << c.name;
        EXPECT_EQ(error.column, c.column) << c.name;
    }
    // The same columns as the parser gives the cells of valid text.
    std::vector<CsvRecord> records;
    SourceError error;
    ASSERT_TRUE(ParseCsv("\xEF\xBB\xBFID,Audio\r1,\xC3\xA9x\r", "T.csv", records, error));
    EXPECT_EQ(records[0].cells[1].column, 4);
    EXPECT_EQ(records[1].line, 2);
}

}  // namespace
}  // namespace rowpak
