#pragma once
// Coin amounts and durations as the short texts the screens show.
#include <string>
#include <string_view>

#include "core/EnumCache.h"
#include "engine/util/BigInt.h"

// Unit names of the coin texts; the value is the number of thousands groups.
#define SG_MONEY_UNIT_LIST(X)                                                                            \
    X(N, 0) X(K, 1) X(M, 2) X(B, 3) X(T, 4) X(Quad, 5) X(Quint, 6) X(Sext, 7) X(Sept, 8) X(Oct, 9)      \
    X(Non, 10) X(Dec, 11) X(Und, 12) X(Duod, 13) X(Tred, 14) X(Quat, 15) X(Quind, 16) X(Sexd, 17)        \
    X(Septe, 18) X(Octo, 19) X(Nov, 20) X(V, 21) X(RR, 22) X(SS, 23) X(TT, 24) X(UU, 25) X(VV, 26)       \
    X(WW, 27) X(XX, 28) X(YY, 29) X(ZZ, 30)

enum class MoneyUnit : int { SG_MONEY_UNIT_LIST(SG_ENUM_MEMBER) };
SG_ENUM_TRAITS(MoneyUnit, SG_MONEY_UNIT_LIST, false);

class VoNumber {
public:
    // An optionally signed decimal integer; other text throws engine::BigIntParseError.
    static engine::BigInt DeserializeNumber(std::string_view value);

    // The coin text: the digits below 100000, else the leading group with up
    // to two decimals (ties to even, later digits cut) and its unit (1.23M).
    static std::string serializeNumber(const engine::BigInt& value);
    static std::string serializeNumber(std::string_view value);
    static std::string serializeNumber_New(const engine::BigInt& value);
    static std::string serializeNumber_Old(const engine::BigInt& value);

    // "hh:mm:ss" from one hour on (full days dropped), else "mm:ss", else "00:ss".
    static std::string GetTimeFormat2(int seconds);
    // Days, hours, minutes and seconds with the unit words of the current language.
    static std::string GetTimeFormatDayHanZi(int seconds);
    static std::string GetTimeFormatDayEng(int seconds);
    static std::string GetTimeFormat(int seconds);
    static std::string GetTimeFormat3(int seconds);

    // The unit's name, or its number past the last name.
    static std::string UnitText(int index);
    // q / 100 without trailing zeros or point (123 -> 1.23, 120 -> 1.2, 1000 -> 10).
    static std::string Hundredths(long long q);
};

class StringExtension {
public:
    static std::string GetCoinDanWei(std::string_view value) { return VoNumber::serializeNumber(value); }
};
