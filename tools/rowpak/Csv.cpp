/*
 * Turns CSV text into records of cells that remember their line and column, so that later errors
 * can point at the source. One pass first checks the whole text for valid UTF-8, and a second
 * splits it into records. The splitting pass relies on that check, since it steps by sequence
 * length without testing for a bad one. Parsing stops at the first error, and records read before
 * it stay in the caller's vector.
 */
#include "tools/rowpak/Csv.h"

namespace rowpak {

std::string SourceError::Text() const {
    return file + ":" + std::to_string(line) + ":" + std::to_string(column) + ": error: " + message;
}

namespace {

// Length of the UTF-8 sequence at p, or 0 when it is not valid UTF-8.
size_t Utf8Length(std::string_view s, size_t p) {
    const auto b = [&](size_t i) { return static_cast<unsigned char>(s[i]); };
    const unsigned char c = b(p);
    if (c < 0x80) return 1;
    size_t n = 0;
    unsigned min = 0;
    unsigned cp = 0;
    // The lead byte sets the length and the smallest code point that needs it. C0 AF decodes to
    // 0x2F, below the two-byte minimum of 0x80, so the range test at the end rejects it as
    // overlong.
    if ((c & 0xE0) == 0xC0) n = 2, min = 0x80, cp = c & 0x1F;
    else if ((c & 0xF0) == 0xE0) n = 3, min = 0x800, cp = c & 0x0F;
    else if ((c & 0xF8) == 0xF0) n = 4, min = 0x10000, cp = c & 0x07;
    else return 0;
    // A sequence cut off by the end of the text must be refused before its missing bytes are read.
    if (p + n > s.size()) return 0;
    for (size_t i = 1; i < n; ++i) {
        if ((b(p + i) & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (b(p + i) & 0x3F);
    }
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    return n;
}

class Parser {
public:
    // Both the text and the file name are only referred to, so they must outlive the parser.
    Parser(std::string_view text, const std::string& file) : s_(text), file_(file) {}

    bool Run(std::vector<CsvRecord>& records, SourceError& error) {
        if (!Validate(error)) return false;
        if (s_.substr(0, 3) == "\xEF\xBB\xBF") p_ = 3;
        while (p_ < s_.size()) {
            if (AtLineEnd()) {  // an empty line
                SkipLineEnd();
                continue;
            }
            CsvRecord record;
            // Taken before reading, because a quoted cell with line breaks moves line_ on.
            record.line = line_;
            if (!ReadRecord(record, error)) return false;
            records.push_back(std::move(record));
        }
        return true;
    }

private:
    // Counts lines and columns as the parser does: the byte-order mark takes no
    // column, and CR, LF and CRLF each end a line.
    bool Validate(SourceError& error) {
        int line = 1, column = 1;
        for (size_t i = s_.substr(0, 3) == "\xEF\xBB\xBF" ? 3 : 0; i < s_.size();) {
            const size_t n = Utf8Length(s_, i);
            if (n == 0) return Fail(error, line, column, "invalid UTF-8");
            // The CR of a CRLF pair changes neither count; the LF after it ends the line, so the
            // pair counts once.
            const bool crlf = s_[i] == '\r' && i + 1 < s_.size() && s_[i + 1] == '\n';
            if (s_[i] == '\n' || (s_[i] == '\r' && !crlf)) ++line, column = 1;
            else if (!crlf) ++column;
            i += n;
        }
        return true;
    }

    // Reads s_[p_] unchecked: callers must first make sure that p_ is inside the text.
    bool AtLineEnd() const { return s_[p_] == '\n' || s_[p_] == '\r'; }
    void SkipLineEnd() {
        if (s_[p_] == '\r' && p_ + 1 < s_.size() && s_[p_ + 1] == '\n') ++p_;
        ++p_;
        ++line_;
        column_ = 1;
    }
    // Moves past one character (a whole UTF-8 sequence) that is not a line end.
    void Step() {
        // On invalid UTF-8 the length would be 0 and the callers' loops would never advance, hence
        // Validate runs first.
        p_ += Utf8Length(s_, p_);
        ++column_;
    }

    bool ReadRecord(CsvRecord& record, SourceError& error) {
        for (;;) {
            CsvCell cell;
            cell.line = line_;
            cell.column = column_;
            if (p_ < s_.size() && s_[p_] == '"') {
                if (!ReadQuoted(cell, error)) return false;
            } else {
                size_t start = p_;
                while (p_ < s_.size() && s_[p_] != ',' && !AtLineEnd()) {
                    if (s_[p_] == '"')
                        return Fail(error, line_, column_, "quote inside an unquoted cell (quote the whole cell)");
                    Step();
                }
                cell.text.assign(s_.substr(start, p_ - start));
            }
            record.cells.push_back(std::move(cell));
            if (p_ < s_.size() && s_[p_] == ',') {
                // A comma promises another cell, even at the end of the text: "a," gives "a" and
                // an empty cell.
                Step();
                continue;
            }
            // Must come before SkipLineEnd, which resets column_ to 1.
            record.endColumn = column_;
            if (p_ < s_.size()) SkipLineEnd();
            return true;
        }
    }

    bool ReadQuoted(CsvCell& cell, SourceError& error) {
        Step();  // the opening quote
        for (;;) {
            // Reported at the opening quote, since the end of the text says little about which
            // cell was left open.
            if (p_ >= s_.size()) return Fail(error, cell.line, cell.column, "quoted cell is not closed");
            if (s_[p_] == '"') {
                // A doubled quote stands for one literal quote, so "a""b" reads as a"b. This test
                // has to precede the closing-quote case.
                if (p_ + 1 < s_.size() && s_[p_ + 1] == '"') {
                    cell.text.push_back('"');
                    Step();
                    Step();
                    continue;
                }
                Step();  // the closing quote
                if (p_ < s_.size() && s_[p_] != ',' && !AtLineEnd())
                    return Fail(error, line_, column_, "unexpected text after a closing quote");
                return true;
            }
            if (AtLineEnd()) {
                // Line breaks inside a text read as "\n" whatever the file's line ends.
                cell.text.push_back('\n');
                SkipLineEnd();
                continue;
            }
            const size_t start = p_;
            Step();
            cell.text.append(s_.substr(start, p_ - start));
        }
    }

    bool Fail(SourceError& error, int line, int column, std::string message) {
        error = SourceError{file_, line, column, std::move(message)};
        return false;
    }

    std::string_view s_;
    const std::string& file_;
    size_t p_ = 0;
    int line_ = 1;
    int column_ = 1;
};

}  // namespace

bool ParseCsv(std::string_view text, const std::string& file, std::vector<CsvRecord>& records,
              SourceError& error) {
    return Parser(text, file).Run(records, error);
}

}  // namespace rowpak
