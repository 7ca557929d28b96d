#pragma once
// A strict RFC 4180 reader for the table sources: UTF-8, a leading byte-order
// mark skipped, CRLF, LF or CR line ends, empty lines ignored. Every cell keeps
// the line and column (in characters, from 1) where it starts.
#include <string>
#include <string_view>
#include <vector>

namespace rowpak {

struct SourceError {
    std::string file;
    int line = 0;
    int column = 0;
    std::string message;

    // "FILE:LINE:COL: error: MESSAGE"
    std::string Text() const;
};

struct CsvCell {
    std::string text;
    int line = 0;
    int column = 0;
};

struct CsvRecord {
    std::vector<CsvCell> cells;
    int line = 0;
    int endColumn = 0;  // column just past the record's last character
};

// Parses the whole text; on a syntax error fills `error` and returns false.
bool ParseCsv(std::string_view text, const std::string& file, std::vector<CsvRecord>& records,
              SourceError& error);

}  // namespace rowpak
