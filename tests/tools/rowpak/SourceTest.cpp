// The table sources (CSV) that `rowpak pack` reads, and the JSON of `rowpak dump`.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "data/config/RowPakWriter.h"
#include "data/config/Table.h"
#include "tools/rowpak/Csv.h"
#include "tools/rowpak/Dump.h"
#include "tools/rowpak/Source.h"

namespace rowpak {
namespace {

using namespace RowPakSpace;
namespace fs = std::filesystem;

// The errors of one table's source text, as "LINE:COL: MESSAGE".
std::vector<std::string> Errors(std::string_view tableName, std::string_view text) {
    Table table;
    std::vector<SourceError> errors;
    // The return value and the error list must agree: success with errors listed, or failure
    // without one, fails the calling test here.
    const bool ok = ReadTableSource(tableName, text, "T.csv", table, errors);
    EXPECT_EQ(ok, errors.empty());
    std::vector<std::string> out;
    for (const auto& e : errors) out.push_back(std::to_string(e.line) + ":" + std::to_string(e.column) + ": " + e.message);
    return out;
}

TEST(RowPakSource, CellsOfEveryKindParse) {
    // The mark is a literal of its own because a hex escape takes every hex digit that follows,
    // and the "ca" of carType would be read as part of it. The header puts carType before ID, so
    // columns are matched by name. The two blank lines add no rows, while the line break inside
    // quotes stays in its cell. Blanks around numbers, as in "  1002 " and "| 3", are accepted.
    const std::string text =
        "\xEF\xBB\xBF"  // a byte-order mark
        "carType,ID,costExArr,UnLockItemID,state\r\n"
        "\r\n"
        "\"suv, \"\"big\"\"\",1001,1|2| 3,,3\r\n"
        "\n"
        "\"two\nlines\",  1002 ,,7,\n";
    Table table;
    std::vector<SourceError> errors;
    // gtest evaluates the streamed text only when the assertion fails, so errors[0] is not touched
    // on success, when the list is empty.
    ASSERT_TRUE(ReadTableSource("CarConfigData", text, "CarConfigData.csv", table, errors)) << errors[0].Text();
    ASSERT_EQ(table.CarConfigData.size(), 2u);
    const CarConfigData& a = table.CarConfigData[0];
    EXPECT_EQ(a.carType, "suv, \"big\"");
    EXPECT_EQ(a.ID, 1001);
    EXPECT_EQ(a.costExArr, (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(a.UnLockItemID.empty());
    EXPECT_EQ(a.state, 3);
    EXPECT_EQ(a.carLevel, 0);  // no column: default
    const CarConfigData& b = table.CarConfigData[1];
    EXPECT_EQ(b.carType, "two\nlines");
    EXPECT_EQ(b.ID, 1002);
    EXPECT_EQ(b.UnLockItemID, (std::vector<int>{7}));
    EXPECT_EQ(b.state, 0);  // empty cell: default

    Table more;
    // The second row also has a list cell holding just a blank, which must parse without an error.
    // Bools are given as TRUE, 0, true and 1 to cover both the word and the digit forms.
    ASSERT_TRUE(ReadTableSource("RoomConfigData",
                                "ID,isWorkerTab,FunctionalAreaType,iconIsLockList,Path\n"
                                "100101,TRUE,3,true|0|1,\n100102,0,9, , a b \n",
                                "RoomConfigData.csv", more, errors));
    ASSERT_EQ(more.RoomConfigData.size(), 2u);
    EXPECT_TRUE(more.RoomConfigData[0].isWorkerTab);
    EXPECT_EQ(more.RoomConfigData[0].FunctionalAreaType, FunctionalAreaEnum::RepairArea1);
    EXPECT_EQ(more.RoomConfigData[0].iconIsLockList, (std::vector<bool>{true, false, true}));
    EXPECT_EQ(static_cast<int>(more.RoomConfigData[1].FunctionalAreaType), 9);  // any number is kept
    EXPECT_EQ(more.RoomConfigData[1].Path, " a b ");  // texts are not trimmed

    Table floats;
    // The floats are compared exactly, so each element must parse to the same float as the literal
    // in the code, including the negative one and the one with an exponent.
    ASSERT_TRUE(ReadTableSource("TianFuConfigData", "ID,skillValueArr\n1,0.4|-2|1e-3\n", "x.csv", floats, errors));
    EXPECT_EQ(floats.TianFuConfigData[0].skillValueArr, (std::vector<float>{0.4f, -2.0f, 0.001f}));
}

TEST(RowPakSource, ErrorsNameLineAndColumn) {
    struct Case {
        const char* table;
        const char* text;
        std::string error;
    };
    // Lines and columns start at 1, and columns count characters, not bytes: in the row with two
    // Chinese characters, the quotes, the characters and the comma take columns 1 to 5, so the
    // number is at 6. Errors inside a list give the column where the cell starts and the element's
    // number, also from 1. An unclosed quote is reported where it opens, and a short row just past
    // its last cell.
    const std::vector<Case> cases = {
        {"AudioConfigData", "", "1:1: no header line"},
        {"AudioConfigData", "ID,Foo\n", "1:4: unknown column 'Foo' (AudioConfigData has no such field)"},
        {"AudioConfigData", "ID,AudioName,ID\n", "1:14: column 'ID' repeats the one at column 1"},
        {"AudioConfigData", "ID,\n", "1:4: empty column name"},
        {"AudioConfigData", "ID,AudioName\n1,a\nx1,b\n", "3:1: column 'ID': 'x1' is not a 32-bit integer"},
        {"AudioConfigData", "AudioName,ID\n\"中文\",3000000000\n",
         "2:6: column 'ID': '3000000000' is not a 32-bit integer"},
        {"AudioConfigData", "ID,AudioName\n1,a,b\n", "2:5: row has 3 cells, the header has 2"},
        {"AudioConfigData", "ID,AudioName\n1\n", "2:2: row has 1 cells, the header has 2"},
        {"AudioConfigData", "ID,AudioName\n1,\"open\n\n", "2:3: quoted cell is not closed"},
        {"AudioConfigData", "ID,AudioName\n1,ab\"c\n", "2:5: quote inside an unquoted cell (quote the whole cell)"},
        {"AudioConfigData", "ID,AudioName\n1,\"ab\"c\n", "2:7: unexpected text after a closing quote"},
        {"AudioConfigData", "ID,AudioName\n1,a\xFF\n", "2:4: invalid UTF-8"},
        {"CarConfigData", "ID,costExArr\n1,1|x\n", "2:3: column 'costExArr': element 2: 'x' is not a 32-bit integer"},
        {"CarConfigData", "ID,costExArr\n1,1||2\n", "2:3: column 'costExArr': element 2 of the list is empty"},
        {"CardConfigData", "ID,dropOdds\n1,1.2.3\n", "2:3: column 'dropOdds': '1.2.3' is not a number"},
        {"RoomConfigData", "ID,isWorkerTab\n1,yes\n", "2:3: column 'isWorkerTab': 'yes' is not a bool (true, false, 1 or 0)"},
        {"NoSuchTable", "ID\n1\n", "1:1: no table is named 'NoSuchTable'"},
    };
    for (const Case& c : cases) {
        const auto errors = Errors(c.table, c.text);
        // Fatal, because errors[0] is read next. It also requires that one mistake gives one error
        // and no follow-up errors.
        ASSERT_EQ(errors.size(), 1u) << c.text;
        EXPECT_EQ(errors[0], c.error) << c.text;
    }
    // Every bad cell is reported, and none of the file's rows is kept.
    EXPECT_EQ(Errors("AudioConfigData", "ID\nx\n1\ny\n").size(), 2u);
}

// Gives each test an empty folder of its own under the system's temporary directory and removes it
// afterwards, also when an assertion has failed.
class RowPakPackDir : public ::testing::Test {
protected:
    void SetUp() override {
        // The pid keeps two suites that run at once apart.
        dir_ = fs::temp_directory_path() / ("rowpak_test_" + std::to_string(::getpid()) + "_" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A run that was killed can leave a folder behind, and process ids are reused, so old
        // files are cleared before the test writes its own.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }
    // The temporary stream is closed at the end of the statement, so the file is complete before
    // PackDir reads it.
    void Write(const std::string& name, const std::string& text) { std::ofstream(dir_ / name) << text; }

    fs::path dir_;
};

// Just two tables have a file here. The others must still be packed, as empty tables, and
// README.md must not be taken for a table.
TEST_F(RowPakPackDir, PacksEveryTableAndDumpsThemInFileOrder) {
    Write("MasterConfigData.csv", "ID,expNeed\n1,10\n2,25\n");
    Write("CardConfigData.csv", "ID,dropOdds,PathName\n1,0.4,\"a\"\"b\"\n");
    Write("README.md", "not a table");
    std::vector<std::uint8_t> bytes;
    std::vector<SourceError> errors;
    ASSERT_TRUE(PackDir(dir_, bytes, errors));

    const auto json = DumpJson(bytes);
    ASSERT_TRUE(json);
    // All 26 tables, in packing order, the empty ones too.
    size_t last = 0;
    // The search text includes the quotes, colon and bracket, so one table's name inside another
    // string does not match. The ASSERT has to come first: npos is the largest size_t and would
    // pass the comparison with last.
    for (std::string_view name : TableNames()) {
        const size_t at = json->find("\"" + std::string(name) + "\": [");
        ASSERT_NE(at, std::string::npos) << name;
        EXPECT_GT(at, last) << name;
        last = at;
    }
    EXPECT_NE(json->find("\"ActionStepData\": [],"), std::string::npos);
    // Fields without a column in the source are dumped with their defaults. The float 0.4 must
    // print in its short form, and the quote in the text must be escaped.
    const auto cards = DumpJson(bytes, "CardConfigData");
    ASSERT_TRUE(cards);
    EXPECT_EQ(*cards,
              "{\n  \"CardConfigData\": [\n    {\"ID\":1,\"PathName\":\"a\\\"b\",\"NameID\":0,\"DesID\":0,"
              "\"pingzhi\":0,\"dropFromObj\":0,\"dropOdds\":0.4,\"mergeSuccessOdds\":0,\"cardType\":0,"
              "\"expForTuJian\":0,\"failReturnCoin\":0.0,\"choesenOdds\":0}\n  ]\n}\n");
    EXPECT_FALSE(DumpJson(bytes, "Nope"));
}

// Audio.csv is written second but its error is expected first, so the order of the errors does not
// follow the order of writing. Both files are reported, which shows that one bad file does not
// stop the reading of the next.
TEST_F(RowPakPackDir, ReportsEveryBadFileAndWritesNothing) {
    Write("AudioConfigData.csv", "ID\nx\n");
    Write("Audio.csv", "ID\n1\n");
    std::vector<std::uint8_t> bytes;
    std::vector<SourceError> errors;
    EXPECT_FALSE(PackDir(dir_, bytes, errors));
    EXPECT_TRUE(bytes.empty());
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0].Text(), (dir_ / "Audio.csv").string() + ":1:1: error: no table is named 'Audio'");
    EXPECT_EQ(errors[1].Text(),
              (dir_ / "AudioConfigData.csv").string() + ":2:1: error: column 'ID': 'x' is not a 32-bit integer");

    // Cleared so that the count below covers only the call on the missing folder.
    errors.clear();
    EXPECT_FALSE(PackDir(dir_ / "missing", bytes, errors));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].message, "not a folder");
}

TEST(RowPakDump, KeysFollowTheFileAndFloatsReadBack) {
    // Tables in a non-packing order, one twice; the dump keeps first appearance.
    RowPakWriter w;
    w.Header();
    // The two SkillTFConfigData blocks surround another table. The dump must join their rows in
    // one array at the place of the first block, because a repeated key would make the JSON
    // ambiguous.
    w.TableBlock(std::vector<SkillTFConfigData>{{1, 2, 0.1f}});
    w.TableBlock(std::vector<PrefabLevelData>{{5, "p", 2, "q", BehaviorEnum::Replace}});
    w.TableBlock(std::vector<SkillTFConfigData>{{2, 3, 1e20f}});
    const auto json = DumpJson(w.Take());
    ASSERT_TRUE(json);
    EXPECT_EQ(*json,
              "{\n  \"SkillTFConfigData\": [\n"
              "    {\"ID\":1,\"skillType\":2,\"skillVal\":0.1},\n"
              "    {\"ID\":2,\"skillType\":3,\"skillVal\":1e+20}\n  ],\n"
              "  \"PrefabLevelData\": [\n"
              "    {\"ID\":5,\"AssetPath\":\"p\",\"Level\":2,\"ParentName\":\"q\",\"Behavior\":3}\n  ]\n}\n");
    // Two bytes are too few for a header. Bad data throws, whereas an unknown table name gives an
    // empty result.
    const std::vector<std::uint8_t> bad = {1, 2};
    EXPECT_THROW(DumpJson(bad), RowPakError);
}

TEST(RowPakDump, TablesAfterARowWithUnreadBytesAreDumped) {
    // The AudioConfigData row declares 10 bytes: its ID record and 2 bytes that
    // form no tag. The reader goes on at those 2 bytes, so they begin the tag of
    // the BuildConfigData block that follows.
    RowPakWriter w;
    w.Header().UInt32(kTableTag).Text("AudioConfigData").UInt32(1);
    // The row size adds up as 4 bytes of tag, 4 bytes of value and the 2 loose bytes, 10 in all.
    w.UInt32(10).UInt32(MakeTag(2, 0)).UInt32(7).UInt8(0).UInt8(0);
    // These two bytes complete the tag that the loose bytes began, which is why kTableTag is not
    // written for this block.
    w.UInt8(0x6F).UInt8(0).Text("BuildConfigData").UInt32(1).RowElement(BuildConfigData{.ID = 1001});
    const std::vector<std::uint8_t> bytes = w.Take();

    Table table;
    TableReader reader(bytes);
    table.Deserialize(reader);
    // Table's own reader must get past the odd row first. The dump below is then held to the same
    // result.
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

TEST(RowPakSource, InvalidUtf8IsReportedWhereTheParserCountsLinesAndColumns) {
    struct Case {
        const char* name;
        std::string text;
        int line;
        int column;
    };
    // A lone CR ends a line, and CRLF counts as one line end. The byte-order mark takes no column:
    // "ID,Audio" fills columns 1 to 8, so the bad byte is at 9.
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
