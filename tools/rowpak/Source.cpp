/*
 * Turns CSV text into typed rows and, for a whole folder, into the bytes of one table file.
 * PackDir calls ReadSourceDir, which hands each file to ReadTableSource; that picks the list with
 * the file's name, and ReadRows matches header cells to fields before ParseCell and ParseValue
 * convert the data cells. Errors collect in one shared vector, so a single run can report bad
 * cells in several files, and a false result travels up so that nothing is packed after a failure.
 */
#include "tools/rowpak/Source.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <fstream>
#include <functional>
#include <sstream>
#include <unordered_map>

#include "data/config/RowPakWriter.h"

namespace rowpak {

namespace {

namespace fs = std::filesystem;
using RowPakSpace::IsList;

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

std::string Quote(std::string_view s) { return "'" + std::string(s) + "'"; }

// The order of the tests matters: a float or an enumeration can be 4 bytes wide too and would
// otherwise be called a 32-bit integer. Strings do not come here, since ParseValue accepts them
// before it can fail.
template <class T>
const char* TypeWord() {
    if constexpr (std::is_same_v<T, bool>) return "a bool (true, false, 1 or 0)";
    else if constexpr (std::is_enum_v<T>) return "an enumeration number";
    else if constexpr (std::is_same_v<T, float>) return "a number";
    else if constexpr (sizeof(T) == 2) return "a 16-bit integer";
    else if constexpr (sizeof(T) == 4) return "a 32-bit integer";
    else return "a 64-bit integer";
}

// Parses one non-empty value; on failure says why.
template <class T>
bool ParseValue(std::string_view text, T& out, std::string& why) {
    if constexpr (std::is_same_v<T, std::string>) {
        // Text is kept as it stands, outer spaces included; the other types are trimmed before
        // parsing.
        out.assign(text);
        return true;
    } else {
        const std::string_view s = Trim(text);
        bool ok = false;
        if constexpr (std::is_same_v<T, bool>) {
            std::string lower(s);
            std::transform(lower.begin(), lower.end(), lower.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
            if (lower == "true" || lower == "1") out = true, ok = true;
            else if (lower == "false" || lower == "0") out = false, ok = true;
        } else if constexpr (std::is_enum_v<T>) {
            std::int32_t v = 0;
            const auto r = std::from_chars(s.data(), s.data() + s.size(), v);
            // from_chars stops at the first character it cannot use, so the end pointer is
            // compared as well: "12x" yields 12 but is refused. The number is not compared with
            // the enumeration's named values.
            ok = r.ec == std::errc() && r.ptr == s.data() + s.size();
            if (ok) out = static_cast<T>(v);
        } else if constexpr (std::is_same_v<T, float>) {
            float v = 0;
            const auto r = std::from_chars(s.data(), s.data() + s.size(), v);
            // from_chars also accepts "inf" and "nan"; isfinite keeps them out of the tables.
            ok = r.ec == std::errc() && r.ptr == s.data() + s.size() && std::isfinite(v);
            if (ok) out = v;
        } else {
            T v = 0;
            // A number too large for T sets an error code and does not wrap, so 70000 is refused
            // for a signed 16-bit field.
            const auto r = std::from_chars(s.data(), s.data() + s.size(), v);
            ok = r.ec == std::errc() && r.ptr == s.data() + s.size();
            if (ok) out = v;
        }
        if (!ok) why = Quote(text) + " is not " + TypeWord<T>();
        return ok;
    }
}

// Parses a whole cell into a field: an empty cell keeps the default, a list
// cell is split at '|'.
template <class T>
bool ParseCell(std::string_view cell, T& field, std::string& why) {
    if constexpr (IsList<T>::value) {
        using E = typename IsList<T>::Element;
        // Emptied first, so an empty cell gives an empty list even if the row type fills the field
        // by default.
        field.clear();
        if constexpr (!std::is_same_v<E, std::string>) cell = Trim(cell);
        if (cell.empty()) return true;
        size_t start = 0;
        // For "3|5" the first pass takes "3" and sets start to 2; the second finds no bar, takes
        // "5" and returns.
        for (int n = 1;; ++n) {
            const size_t bar = cell.find('|', start);
            const std::string_view part = cell.substr(start, bar == std::string_view::npos ? bar : bar - start);
            E element{};
            if constexpr (!std::is_same_v<E, std::string>) {
                // Blank parts are refused here, so "1||2" and "1|" both fail at element 2. A list
                // of strings keeps such a part as an empty string.
                if (Trim(part).empty()) {
                    why = "element " + std::to_string(n) + " of the list is empty";
                    return false;
                }
            }
            if (!ParseValue(part, element, why)) {
                why = "element " + std::to_string(n) + ": " + why;
                return false;
            }
            field.push_back(element);
            if (bar == std::string_view::npos) return true;
            start = bar + 1;
        }
    } else {
        if constexpr (!std::is_same_v<T, std::string>) {
            if (Trim(cell).empty()) return true;
        }
        return ParseValue(cell, field, why);
    }
}

// Hides the field's type, so that one vector can hold the setters of columns with different types.
template <class Row>
using CellSetter = std::function<bool(Row&, std::string_view, std::string&)>;

template <class Row>
bool ReadRows(std::string_view text, const std::string& file, std::vector<Row>& list,
              std::vector<SourceError>& errors) {
    std::vector<CsvRecord> records;
    SourceError syntax;
    if (!ParseCsv(text, file, records, syntax)) {
        errors.push_back(std::move(syntax));
        return false;
    }
    if (records.empty()) {
        errors.push_back({file, 1, 1, "no header line"});
        return false;
    }

    std::unordered_map<std::string_view, CellSetter<Row>> byName;
    RowPakSpace::ForEachField<Row>([&](const auto& field) {
        using T = typename std::decay_t<decltype(field)>::ValueType;
        auto member = field.member;
        byName.emplace(field.name, [member](Row& row, std::string_view cell, std::string& why) {
            return ParseCell<T>(cell, row.*member, why);
        });
    });

    // The vector may already hold errors of earlier files, so failure is judged by its growth and
    // not by whether it is empty.
    const size_t before = errors.size();
    std::vector<CellSetter<Row>> columns;
    std::unordered_map<std::string, int> seen;
    for (const CsvCell& head : records.front().cells) {
        auto it = byName.find(head.text);
        if (head.text.empty()) {
            errors.push_back({file, head.line, head.column, "empty column name"});
        } else if (it == byName.end()) {
            errors.push_back({file, head.line, head.column,
                              "unknown column " + Quote(head.text) + " (" + std::string(Row::kTableName) +
                                  " has no such field)"});
        } else if (seen.count(head.text)) {
            errors.push_back({file, head.line, head.column,
                              "column " + Quote(head.text) + " repeats the one at column " +
                                  std::to_string(seen[head.text])});
        } else {
            seen[head.text] = head.column;
        }
        // Pushed for a bad column too, which keeps this vector in step with the header cells. The
        // empty setter is never called, because any header error returns before the rows are read.
        columns.push_back(it == byName.end() ? CellSetter<Row>{} : it->second);
    }
    if (errors.size() != before) return false;

    std::vector<Row> rows;
    // At least the header record exists by now, so the subtraction cannot wrap below zero.
    rows.reserve(records.size() - 1);
    for (size_t r = 1; r < records.size(); ++r) {
        const CsvRecord& record = records[r];
        if (record.cells.size() != columns.size()) {
            const bool extra = record.cells.size() > columns.size();
            // A long row is reported at its first surplus cell, a short one at its end: under 3
            // columns, a row of 5 cells points at the cell with index 3.
            errors.push_back({file, record.line,
                              extra ? record.cells[columns.size()].column : record.endColumn,
                              "row has " + std::to_string(record.cells.size()) + " cells, the header has " +
                                  std::to_string(columns.size())});
            continue;
        }
        Row row{};
        for (size_t c = 0; c < columns.size(); ++c) {
            std::string why;
            // A bad cell does not end the loop, so the other cells of the row are still checked.
            if (!columns[c](row, record.cells[c].text, why))
                errors.push_back({file, record.cells[c].line, record.cells[c].column,
                                  "column " + Quote(records.front().cells[c].text) + ": " + why});
        }
        rows.push_back(std::move(row));
    }
    if (errors.size() != before) return false;
    // Rows reach the caller's list only after the whole text has parsed, which keeps a failed file
    // from leaving some of its rows behind.
    list.insert(list.end(), std::make_move_iterator(rows.begin()), std::make_move_iterator(rows.end()));
    return true;
}

}  // namespace

bool ReadTableSource(std::string_view tableName, std::string_view text, const std::string& file,
                     RowPakSpace::Table& table, std::vector<SourceError>& errors) {
    bool known = false;
    bool ok = false;
    RowPakSpace::ForEachList(table, [&](std::string_view name, auto& list) {
        // ForEachList visits the lists one after another; the flag makes the later visits do
        // nothing once the name has matched.
        if (known || name != tableName) return;
        known = true;
        ok = ReadRows(text, file, list, errors);
    });
    if (!known) errors.push_back({file, 1, 1, "no table is named " + Quote(tableName)});
    return known && ok;
}

bool ReadSourceDir(const fs::path& dir, RowPakSpace::Table& table, std::vector<SourceError>& errors) {
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) {
        errors.push_back({dir.string(), 0, 0, "not a folder"});
        return false;
    }
    // The packing order decides the file order, so the folder's order does not matter;
    // sorting only makes the error order stable.
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(dir, ec))
        if (entry.is_regular_file() && entry.path().extension() == ".csv") files.push_back(entry.path());
    if (ec) {
        errors.push_back({dir.string(), 0, 0, ec.message()});
        return false;
    }
    std::sort(files.begin(), files.end());

    bool ok = true;
    for (const fs::path& path : files) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        // Tests the input stream, not `text`: inserting an empty file sets the fail state of
        // `text` alone, so an empty file still goes on to the parser.
        if (!in) {
            errors.push_back({path.string(), 0, 0, "cannot read the file"});
            ok = false;
            continue;
        }
        // The call stands before `&& ok`, so a file is still read, and its errors reported, after
        // an earlier one has failed.
        ok = ReadTableSource(path.stem().string(), text.str(), path.string(), table, errors) && ok;
    }
    table.BuildIndexes();
    return ok;
}

bool PackDir(const fs::path& dir, std::vector<std::uint8_t>& bytes, std::vector<SourceError>& errors) {
    RowPakSpace::Table table;
    if (!ReadSourceDir(dir, table, errors)) return false;
    // Reached only without errors; on failure the caller's bytes stay untouched.
    bytes = RowPakSpace::WriteTableFile(table);
    return true;
}

}  // namespace rowpak
