/*
 * Takes decimal ids apart and joins them through their printed text; the results return to int
 * through ParseDigits, which raises both kinds of exception. The other functions pass their work
 * on to the wall clock, the language texts or the bound Screens, or format a float.
 */
#include "core/DorvTool.h"

#include <cmath>
#include <stdexcept>

#include "core/LanguageText.h"
#include "core/TextIds.h"
#include "core/Screens.h"
#include "engine/util/NumberText.h"
#include "engine/util/Numeric.h"
#include "engine/util/WallClock.h"

namespace {

int ParseDigits(const std::string& text) {
    auto v = engine::ParseInt64(text);
    if (!v)
        throw std::invalid_argument("\"" + text + "\" is not a decimal number");
    // Parsing at 64 bits first lets a number just past int be reported as out of range, not as
    // malformed text.
    if (*v < INT32_MIN || *v > INT32_MAX) throw std::out_of_range("\"" + text + "\" is beyond the int range");
    return static_cast<int>(*v);
}

int CutRight(int id, size_t digits) {
    const std::string s = std::to_string(id);
    // Needs more characters than are cut, so the remainder is never empty: 10203 less 2 digits
    // leaves 102.
    if (s.size() <= digits) throw std::invalid_argument("the id " + s + " is too short");
    return ParseDigits(s.substr(0, s.size() - digits));
}

}  // namespace

int64_t DorvTool::GetTimeStamp(bool seconds) {
    const double now = engine::WallClock::Shared().Now();
    return static_cast<int64_t>(std::nearbyint(seconds ? now : now * 1000.0));
}

int DorvTool::Minus2Char(int id) { return CutRight(id, 2); }

int DorvTool::Minus4Char(int id) { return CutRight(id, 4); }

int DorvTool::GetFirst2Char(int n) {
    const std::string s = std::to_string(n);
    if (s.size() < 2) throw std::invalid_argument("the number " + s + " is too short");
    return ParseDigits(s.substr(0, 2));
}

// Joining as text keeps leading zeros: 102 and "03" give 10203.
int DorvTool::AddToNum(int n, std::string_view digits) { return ParseDigits(std::to_string(n) + std::string(digits)); }

std::string DorvTool::SetPinZhi(int quality) {
    if (quality < 1 || quality > 6) return "";
    return LanguageText::Get(TextIds::QualityNames + quality - 1).value_or("");
}

void DorvTool::ShowTipBar(const std::string& message) {
    Screens::Bound().ShowTipBar(message);
}

std::string DorvTool::IntOrFloatNum(float t) {
    const int i = engine::TruncToInt(t);
    // Only values just past a whole number collapse: 3.005 gives "3", but 2.995 truncates to 2 and
    // takes the two-decimal form.
    if (std::fabs(t - static_cast<float>(i)) < 0.01f) return std::to_string(i);
    return engine::FixedText(t, 2);
}
