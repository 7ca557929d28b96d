// The table file: reading rules, failures, a round trip through every row class,
// and the indexes.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "data/config/RowPakWriter.h"
#include "data/config/Table.h"

namespace RowPakSpace {
namespace {

using Bytes = std::vector<std::uint8_t>;

// The index fills the low 16 bits and the code the high 16, so in the little-endian file Tag(8, 1)
// is the bytes 1, 0, 8, 0. Adding 100 to a code marks one element of a list: 2 is an int field,
// 102 an int in a list.
constexpr std::uint32_t Tag(std::uint16_t code, std::uint16_t index) { return MakeTag(code, index); }

// A RowPakError passes through to the caller. LoadError turns it into text; in the tests that call
// Load directly it ends the test as a failure.
void Load(const Bytes& bytes, Table& table) {
    TableReader reader(bytes);
    table.Deserialize(reader);
}

// The message of the failure, or "" when the file loads.
std::string LoadError(const Bytes& bytes) {
    Table table;
    try {
        Load(bytes, table);
    } catch (const RowPakError& e) {
        // The text is copied into the returned string before the exception object is destroyed.
        return e.what();
    }
    return "";
}

// A file whose single AudioConfigData row has the given field records.
Bytes AudioFileWithRow(const Bytes& fields, std::uint32_t declaredSize) {
    RowPakWriter w;
    // The declared size is written as given and not checked against the fields, which lets a case
    // state a size that is too small or too large for them.
    w.Header().UInt32(kTableTag).Text("AudioConfigData").UInt32(1).UInt32(declaredSize).Raw(fields);
    return w.Take();
}
Bytes AudioFileWithRow(const Bytes& fields) {
    return AudioFileWithRow(fields, static_cast<std::uint32_t>(fields.size()));
}

// The writer starts out empty and adds no header by itself, so the same helper builds a bare run
// of field records or, when build calls Header, a whole file.
Bytes Records(const std::function<void(RowPakWriter&)>& build) {
    RowPakWriter w;
    build(w);
    return w.Take();
}

TEST(RowPakReader, MalformedFilesFailWithTheReadersMessage) {
    // 8 bytes, a 4-byte tag and a 4-byte value. Declared as 6, the row ends 2 bytes into the
    // value; declared as 100, it reaches past the end of the file.
    const Bytes idRecord = Records([](RowPakWriter& w) { w.UInt32(Tag(2, 0)).UInt32(7); });
    struct Case {
        const char* name;
        Bytes bytes;
        const char* message;
    };
    const std::vector<Case> cases = {
        {"empty file", {}, kErrOutOfBound},
        {"header text shorter than its length word", Records([](RowPakWriter& w) { w.UInt32(6).UInt8('R'); }),
         kErrOutOfBound},
        {"other header text", Records([](RowPakWriter& w) { w.Text("ROWPAX").UInt32(4); }), kErrInvalidFile},
        {"header text of another length", Records([](RowPakWriter& w) { w.Text("ROW").UInt32(4); }),
         kErrInvalidFile},
        {"version 3", Records([](RowPakWriter& w) { w.Header(3); }), kErrInvalidVersion},
        {"version word missing", Records([](RowPakWriter& w) { w.Text("ROWPAK").UInt8(4); }), kErrOutOfBound},
        {"table name past the end",
         Records([](RowPakWriter& w) { w.Header().UInt32(kTableTag).UInt32(50).Text("Audio"); }), kErrOutOfBound},
        {"row count missing",
         Records([](RowPakWriter& w) { w.Header().UInt32(kTableTag).Text("AudioConfigData"); }), kErrOutOfBound},
        {"huge row count, no rows",
         Records([](RowPakWriter& w) { w.Header().UInt32(kTableTag).Text("AudioConfigData").UInt32(0xFFFFFFFF); }),
         kErrOutOfBound},
        {"value crosses the row's end", AudioFileWithRow(idRecord, 6), kErrOutOfBound},
        {"text crosses the row's end",
         AudioFileWithRow(Records([](RowPakWriter& w) { w.UInt32(Tag(8, 1)).Text("abcdef"); }), 10), kErrOutOfBound},
        {"row size past the end of the file", AudioFileWithRow(idRecord, 100) /* no more records */,
         kErrOutOfBound},
        {"skipped list of structures past the end",
         AudioFileWithRow(Records([](RowPakWriter& w) { w.UInt32(Tag(111, 5)).UInt32(1).UInt32(40).UInt32(0); })),
         kErrOutOfBound},
        {"unknown table skipped past the end",
         Records([](RowPakWriter& w) { w.Header().UInt32(kTableTag).Text("Nope").UInt32(3).UInt32(0); }),
         kErrOutOfBound},
        {"struct tag in a row", AudioFileWithRow(Records([](RowPakWriter& w) { w.UInt32(Tag(11, 0)).UInt32(1); })),
         kErrInvalidTag},
        {"type code 0 in a row", AudioFileWithRow(Records([](RowPakWriter& w) { w.UInt32(Tag(0, 3)); })),
         kErrInvalidTag},
        {"type code 12 in a row", AudioFileWithRow(Records([](RowPakWriter& w) { w.UInt32(Tag(12, 3)); })),
         kErrInvalidTag},
        {"type code 100 in a row", AudioFileWithRow(Records([](RowPakWriter& w) { w.UInt32(Tag(100, 3)); })),
         kErrInvalidTag},
        {"type code 112 in a row", AudioFileWithRow(Records([](RowPakWriter& w) { w.UInt32(Tag(112, 3)); })),
         kErrInvalidTag},
    };
    // A file that loads yields "", which matches none of the messages, so a case also fails when
    // the reader accepts its bytes.
    for (const Case& c : cases) EXPECT_EQ(LoadError(c.bytes), c.message) << c.name;
}

TEST(RowPakReader, HeaderOnlyFileLoadsEmptyTable) {
    Table table;
    Load(Records([](RowPakWriter& w) { w.Header(); }), table);
    // The lists and the indexes are separate members of the table, and this visit covers the lists
    // alone; two of the indexes are checked by name below.
    ForEachList(table, [](std::string_view name, const auto& list) { EXPECT_TRUE(list.empty()) << name; });
    EXPECT_TRUE(table.AudioConfigDataByID.empty());
    EXPECT_TRUE(table.PostSeverDataBygameID.empty());
}

TEST(RowPakReader, SpecExampleBytesLoad) {
    // The start of a file with one AudioConfigData row {ID 7, AudioName "a"}.
    const Bytes bytes = {6, 0, 0, 0, 'R', 'O', 'W', 'P', 'A', 'K', 4, 0, 0, 0, 0, 0, 0x6F, 0, 15, 0, 0, 0,
                         'A', 'u', 'd', 'i', 'o', 'C', 'o', 'n', 'f', 'i', 'g', 'D', 'a', 't', 'a',
                         1, 0, 0, 0, 0x11, 0, 0, 0, 0, 0, 2, 0, 7, 0, 0, 0, 1, 0, 8, 0, 1, 0, 0, 0, 'a'};
    Table table;
    // The row's size word 0x11 is 17: 8 bytes for the ID record, then 4 for the tag, 4 for the
    // length and 1 for the letter of AudioName. The size word does not count itself.
    Load(bytes, table);
    ASSERT_EQ(table.AudioConfigData.size(), 1u);
    EXPECT_EQ(table.AudioConfigData[0].ID, 7);
    EXPECT_EQ(table.AudioConfigData[0].AudioName, "a");
    // The writer produces exactly these bytes for that table.
    const Bytes written = RowPakWriter().Header().TableBlock(table.AudioConfigData).Take();
    // Comparing whole files also fixes what loading alone would let pass, such as the order in
    // which the writer puts the fields.
    EXPECT_EQ(written, bytes);
}

TEST(RowPakReader, SkipRulesAndWhatIsNotAnError) {
    RowPakWriter w;
    w.Header();
    w.UInt32(Tag(2, 5));  // a stray top-level tag: only its own 4 bytes are consumed
    // An unknown table is skipped whole, rows and all.
    w.UInt32(kTableTag).Text("NotATable").UInt32(2).UInt32(3).UInt8(1).UInt8(2).UInt8(3).UInt32(0);
    // The size word stands before the fields, so the row is built apart first and its length
    // measured when the block is written.
    const Bytes row = Records([](RowPakWriter& r) {
        r.UInt32(Tag(2, 0)).UInt32(1);                        // ID = 1
        r.UInt32(Tag(3, 0)).UInt64(99);                       // Int64 under ID's index: skipped
        r.UInt32(Tag(3, 40)).UInt64(5);                       // an index the row does not have
        r.UInt32(Tag(2, 0)).UInt32(2);                        // written twice: the later value holds
        r.UInt32(Tag(10, 1)).UInt32(77);                      // StepType: a value that names no member
        r.UInt32(Tag(109, 3)).UInt8(1);                       // IsCarPoint as a list element: skipped
        r.UInt32(Tag(9, 3)).UInt8(2);                         // any non-zero byte is true
        // List elements carry no count: each is a record of its own under the same index. They
        // need not be adjacent, as the third one follows two skipped records and still joins the
        // same list.
        r.UInt32(Tag(102, 6)).UInt32(5);                      // AnimationID, three elements in file order
        r.UInt32(Tag(102, 6)).UInt32(3);
        r.UInt32(Tag(108, 20)).Text("x");                     // skipped repeated text
        // One structure of 2 bytes: the count, then a size word and that many bytes. A skip has to
        // step over exactly these, or the AnimationID record after it would be read from the wrong
        // place.
        r.UInt32(Tag(111, 21)).UInt32(1).UInt32(2).UInt16(9); // skipped list of structures
        r.UInt32(Tag(102, 6)).UInt32(4);
        r.UInt32(Tag(7, 11)).Float(1.5f);  // Time
    });
    w.UInt32(kTableTag).Text("ActionStepData").UInt32(1).UInt32(static_cast<std::uint32_t>(row.size())).Raw(row);
    w.UInt32(kTableTag).Text("ActionStepData").UInt32(1).RowElement(ActionStepData{.ID = 9});  // appends
    w.UInt8(0).UInt8(0).UInt8(0);  // 1 to 3 trailing bytes are no tag
    Table table;
    Load(w.Take(), table);

    ASSERT_EQ(table.ActionStepData.size(), 2u);
    const ActionStepData& a = table.ActionStepData[0];
    // Neither the earlier 1 nor the skipped Int64 99 is left in the field.
    EXPECT_EQ(a.ID, 2);
    // Compared as a number because the reader keeps an enum value that has no named member instead
    // of rejecting it.
    EXPECT_EQ(static_cast<int>(a.StepType), 77);
    EXPECT_TRUE(a.IsCarPoint);
    EXPECT_EQ(a.AnimationID, (std::vector<int>{5, 3, 4}));
    EXPECT_EQ(a.Time, 1.5f);
    // Absent fields keep their defaults.
    EXPECT_EQ(a.Target, 0);
    EXPECT_EQ(a.EquipName, "");
    EXPECT_EQ(a.CarTroubleIndex, 0);
    // The second block of the same name adds its row behind the first block's row and does not
    // replace it.
    EXPECT_EQ(table.ActionStepData[1].ID, 9);
}

TEST(RowPakReader, ReadingGoesOnWhereTheRowStoppedNotAtItsDeclaredEnd) {
    // Row 1 declares 10 bytes: its ID record and 2 bytes that form no tag. Those
    // 2 bytes begin the size word of row 2, as the reader does not skip to the end.
    RowPakWriter w;
    w.Header().UInt32(kTableTag).Text("AudioConfigData").UInt32(2);
    w.UInt32(10).UInt32(Tag(2, 0)).UInt32(7).UInt8(8).UInt8(0);
    // With the 8, 0 left over from row 1, these two zeros make the size word 8, the length of the
    // ID record that follows. A reader that jumped to row 1's declared end would take 0, 0, 0, 0
    // as the size and lose the 9.
    w.UInt8(0).UInt8(0).UInt32(Tag(2, 0)).UInt32(9);
    Table table;
    Load(w.Take(), table);
    ASSERT_EQ(table.AudioConfigData.size(), 2u);
    EXPECT_EQ(table.AudioConfigData[0].ID, 7);
    EXPECT_EQ(table.AudioConfigData[1].ID, 9);
}

// ---- A round trip through every row class ---------------------------------

// Gives every field of a row a distinct non-default value derived from seed.
template <class Row>
Row Filled(int seed) {
    Row row{};
    // Fields are numbered from here: seed 1 gives 101, 102 and so on, seed 2 gives 201 onwards.
    // The two filled rows therefore differ as long as a row has fewer than 100 fields.
    int n = seed * 100;
    ForEachField<Row>([&](const auto& field) {
        using T = typename std::decay_t<decltype(field)>::ValueType;
        T& v = row.*(field.member);
        ++n;
        const auto scalar = [&](auto& out, int k) {
            using E = std::decay_t<decltype(out)>;
            // The text holds a quote, a comma, a line end and multi-byte characters, so a length
            // counted in characters instead of bytes would break the round trip. The float's
            // quarter is exact in binary, which lets SameRow compare with ==. Enums cycle through
            // 1 to 7 and can repeat between fields, but are not 0.
            if constexpr (std::is_same_v<E, std::string>) out = "t" + std::to_string(k) + ", \"é中\"\n";
            else if constexpr (std::is_same_v<E, float>) out = static_cast<float>(k) + 0.25f;
            else if constexpr (std::is_enum_v<E>) out = static_cast<E>(k % 7 + 1);
            else out = static_cast<E>(k);
        };
        if constexpr (IsList<T>::value) {
            using E = typename IsList<T>::Element;
            for (int k = 0; k < 3; ++k) {
                // Bools are set apart because vector<bool> elements and the other types need
                // different values: this gives true, false, true, so a false element that got lost
                // would show.
                if constexpr (std::is_same_v<E, bool>) v.push_back(k != 1);
                else {
                    E e{};
                    // Field 101 gets the elements 1010, 1011 and 1012, so a swapped order or an
                    // element put in another field's list is noticed.
                    scalar(e, n * 10 + k);
                    v.push_back(e);
                }
            }
        } else if constexpr (std::is_same_v<T, bool>) {
            v = true;
        } else {
            scalar(v, n);
        }
    });
    return row;
}

template <class Row>
bool SameRow(const Row& a, const Row& b) {
    bool same = true;
    // The visit cannot stop early, so a mismatch is held in same and the remaining comparisons are
    // skipped by the &&.
    ForEachField<Row>([&](const auto& field) { same = same && a.*(field.member) == b.*(field.member); });
    return same;
}

TEST(RowPakReader, EveryRowClassSurvivesAWriteAndRead) {
    Table original;
    ForEachList(original, [](std::string_view, auto& list) {
        using Row = typename std::decay_t<decltype(list)>::value_type;
        list.push_back(Filled<Row>(1));
        // A default row between two filled ones shows that no value carries over from one row to
        // the next.
        list.push_back(Row{});
        list.push_back(Filled<Row>(2));
    });
    const Bytes bytes = WriteTableFile(original);
    Table loaded;
    Load(bytes, loaded);

    int tables = 0;
    ForEachList(loaded, [&](std::string_view name, const auto& list) {
        ++tables;
        using Row = typename std::decay_t<decltype(list)>::value_type;
        // Inside the lambda a failed ASSERT leaves only this call, so the remaining tables are
        // still checked.
        ASSERT_EQ(list.size(), 3u) << name;
        EXPECT_TRUE(SameRow(list[0], Filled<Row>(1))) << name;
        EXPECT_TRUE(SameRow(list[1], Row{})) << name;
        EXPECT_TRUE(SameRow(list[2], Filled<Row>(2))) << name;
    });
    // Filling and checking both go through ForEachList, so a class missing from it would go
    // unnoticed without this count. It has to change when a table is added or removed.
    EXPECT_EQ(tables, 26);
    EXPECT_EQ(WriteTableFile(loaded), bytes);
}

// ---- Indexes ---------------------------------------------------------------

TEST(RowPakIndexes, LaterRowWinsInFirstStoredOrder) {
    RowPakWriter w;
    w.Header();
    w.TableBlock(std::vector<AudioConfigData>{{5, "first"}, {3, "other"}, {5, "second"}});
    w.TableBlock(std::vector<PostSeverData>{{1, 40, 100}, {2, 40, 200}, {3, 41, 300}});
    Table table;
    Load(w.Take(), table);

    ASSERT_EQ(table.AudioConfigData.size(), 3u);
    EXPECT_EQ(table.AudioConfigData[0].AudioName, "first");
    // Both rows with ID 5 stay in the list, and the index points at the later one, in place and
    // not as a copy.
    EXPECT_EQ(table.AudioConfigDataByID.Find(5), &table.AudioConfigData[2]);
    std::vector<int> keys;
    for (const auto& [key, row] : table.AudioConfigDataByID) keys.push_back(key);
    // Key 5 keeps the place of its first row even though the third row replaced its target, so it
    // still comes before 3.
    EXPECT_EQ(keys, (std::vector<int>{5, 3}));
    EXPECT_EQ(table.AudioConfigDataByID.Find(4), nullptr);

    // Keyed by gameID, not ID.
    ASSERT_EQ(table.PostSeverDataBygameID.size(), 2u);
    // Rows 1 and 2 share gameID 40 and the later one holds, which gives 200 and leaves two keys
    // for three rows.
    EXPECT_EQ(table.PostSeverDataBygameID.Find(40)->postServerID, 200);
    // 1 occurs as an ID only, so a lookup that found it would mean the index used the wrong field.
    EXPECT_EQ(table.PostSeverDataBygameID.Find(1), nullptr);
}

}  // namespace
}  // namespace RowPakSpace
