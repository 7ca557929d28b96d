/*
 * Turns big decimal amounts and counts of seconds into short display strings, keeping no state
 * between calls. An amount given as text is parsed first; it is then printed in full below 100000,
 * or cut to its leading digits, rounded in integer hundredths and joined to a unit name. Durations
 * are split by integer division, and the two day formats share one builder and differ only in
 * their unit words.
 */
#include "core/VoNumber.h"

#include "core/LanguageText.h"
#include "core/TextIds.h"
#include "engine/util/NumberText.h"

namespace {


// The leading digits d read as d / 1000, rounded to two decimals with ties to even.
long long RoundedHundredths(long long d) {
    // For d = 1235 the quotient 123 is odd, so the tie goes up to 124; for 1245 the quotient 124
    // is even and stays.
    long long q = d / 10;
    const long long w = d % 10;
    if (w > 5 || (w == 5 && q % 2 != 0)) ++q;
    return q;
}

std::string Word(int id) { return LanguageText::Get(id).value_or(""); }

// The blank before a count and its unit word: Chinese writes its units one
// after another ("2小时17分钟5秒"), Latin words keep it apart ("2h 17min 5s").
std::string BlankBefore(const std::string& word) {
    // The cast matters: where char is signed, a UTF-8 lead byte is negative and would never reach
    // 0x80. An empty word gets the blank.
    return !word.empty() && static_cast<unsigned char>(word.front()) >= 0x80 ? "" : " ";
}

std::string DayText(int seconds, const std::string& day, const std::string& hour, const std::string& minute,
                    const std::string& second) {
    const int d = seconds / 86400;
    const int h = seconds % 86400 / 3600;
    const int m = seconds % 3600 / 60;
    const int c = seconds % 60;
    // Zero parts are left out, so 0 seconds gives an empty text.
    std::string s;
    if (d > 0) {
        // From one day on the seconds are dropped: 90061 with the English letters gives "1d1h 1m".
        s = std::to_string(d) + day;
        if (h > 0) s += std::to_string(h) + hour;
        if (m > 0) s += BlankBefore(minute) + std::to_string(m) + minute;
        return s;
    }
    if (h > 0) s += std::to_string(h) + hour;
    if (m > 0) s += BlankBefore(minute) + std::to_string(m) + minute;
    if (c > 0) s += BlankBefore(second) + std::to_string(c) + second;
    return s;
}

}  // namespace

engine::BigInt VoNumber::DeserializeNumber(std::string_view value) { return engine::BigInt::Parse(value); }

std::string VoNumber::UnitText(int index) {
    if (index >= 0 && index <= static_cast<int>(MoneyUnit::ZZ))
        return std::string(EnumName(static_cast<MoneyUnit>(index)));
    return std::to_string(index);
}

std::string VoNumber::serializeNumber(const engine::BigInt& value) {
    if (value < engine::BigInt(100000)) return serializeNumber_New(value);
    return serializeNumber_Old(value);
}

std::string VoNumber::serializeNumber(std::string_view value) { return serializeNumber(DeserializeNumber(value)); }

std::string VoNumber::serializeNumber_New(const engine::BigInt& value) { return value.ToString(); }

std::string VoNumber::serializeNumber_Old(const engine::BigInt& value) {
    // Only the leading digits count; amounts are not negative here.
    const std::string s = value.ToString();
    const size_t L = s.size();
    const int n = static_cast<int>(L / 3);
    const size_t r = L % 3;
    // A full leading group stands without decimals and takes the unit one lower: 999999 gives
    // "999K".
    if (r == 0) return s.substr(0, 3) + UnitText(n - 1);
    // Three digits past the leading one or two make d thousandths of the unit: 1234567 has n = 2
    // and d = 1234, giving "1.23M". Rounding may carry, so 9999999 reads "10M". The digits exist
    // because serializeNumber sends only values from 100000 on here.
    const long long d = std::stoll(s.substr(0, r == 1 ? 4 : 5));
    return Hundredths(RoundedHundredths(d)) + UnitText(n);
}

std::string VoNumber::GetTimeFormat2(int seconds) {
    // Hours wrap before the tests below, so 86700 seconds, a day and five minutes, reads "05:00".
    const int h = seconds / 3600 % 24;
    const int m = seconds % 3600 / 60;
    const int c = seconds % 60;
    if (h >= 1) return engine::TwoDigits(h) + ":" + engine::TwoDigits(m) + ":" + engine::TwoDigits(c);
    if (m >= 1) return engine::TwoDigits(m) + ":" + engine::TwoDigits(c);
    return "00:" + engine::TwoDigits(c);
}

std::string VoNumber::GetTimeFormatDayHanZi(int seconds) {
    return DayText(seconds, Word(TextIds::DayUnit), Word(TextIds::HourUnit), Word(TextIds::MinuteUnit),
                   Word(TextIds::SecondUnit));
}

std::string VoNumber::GetTimeFormatDayEng(int seconds) { return DayText(seconds, "d", "h", "m", "s"); }

std::string VoNumber::GetTimeFormat(int seconds) {
    const int h = seconds / 3600;
    const int m = seconds % 3600 / 60;
    std::string s;
    if (h > 0) s = std::to_string(h) + "小时" + std::to_string(m) + "分钟";
    else if (m > 0) s = std::to_string(m) + "分钟";
    return s + std::to_string(seconds % 60) + "秒";
}

std::string VoNumber::GetTimeFormat3(int seconds) {
    const int h = seconds / 3600;
    const int m = seconds % 3600 / 60;
    std::string s;
    if (h > 0) s = std::to_string(h) + ":" + std::to_string(m) + ":";
    else if (m > 0) s = std::to_string(m) + ":";
    return s + std::to_string(seconds % 60);
}

std::string VoNumber::Hundredths(long long q) {
    std::string s = std::to_string(q / 100);
    const long long frac = q % 100;
    if (frac != 0) {
        s += '.';
        // The tens digit is written even when it is 0, so 105 becomes "1.05".
        s += static_cast<char>('0' + frac / 10);
        if (frac % 10 != 0) s += static_cast<char>('0' + frac % 10);
    }
    return s;
}
