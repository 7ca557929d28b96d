#pragma once
// Game helpers: the unix time stamp, decimal-digit arithmetic on ids, the
// text toast, quality names and the list shuffle.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/util/Random.h"

class DorvTool {
public:
    // Unix time from the wall clock, in seconds (true) or milliseconds (false),
    // rounded to the nearest with ties to even.
    static int64_t GetTimeStamp(bool seconds);

    // Ids are decimal: a room id is its building id and two digits, an item id
    // its room id and two digits. These work on the decimal text (a minus sign
    // counts as a character); too short or unparsable input throws
    // std::invalid_argument, a result beyond int throws std::out_of_range.
    static int Minus2Char(int id);    // the parent id (needs 3 characters)
    static int Minus4Char(int id);    // needs 5 characters
    static int GetFirst2Char(int n);  // needs 2 characters
    static int GetLastNumber(int id) { return id - Minus2Char(id) * 100; }
    static int AddToNum(int n, std::string_view digits);

    // Quality names 1 to 6 (TextIds::QualityNames); other values give "".
    static std::string SetPinZhi(int quality);

    // Shows the text toast through the Screens seam (the toast view lives above).
    static void ShowTipBar(const std::string& message);
    static void ShowPartMarketTipBar(const std::string&) {}
    // Scheduled an action that did nothing one second later; nothing is left to do.
    static void ShowPartMarketTipBar2(const std::string&) {}

    // The screen sound of an audio id, once, volume 1 (while sounds are on).
    static void PlaySound(int id);

    // The integer text when t is within 0.01 of its truncation, else "F2".
    static std::string IntOrFloatNum(float t);

    // Shuffles in place: each element is inserted at a random place of a work
    // list before all the later ones, then a random element among the first
    // size - 2 trades places with the last. A list of 2 keeps its order; the
    // first element never ends at size - 2. Draws come from a generator seeded
    // from the shared one, so a seeded run repeats.
    template <class T>
    static void RandomSort(std::vector<T>& list) {
        if (list.size() < 2) return;
        engine::Random rng(engine::Random::Shared().NextU64());
        std::vector<T> work;
        work.reserve(list.size());
        for (auto& e : list) {
            const int at = work.empty() ? 0 : rng.IntExclusive(0, static_cast<int>(work.size()));
            work.insert(work.begin() + at, std::move(e));
        }
        const int last = static_cast<int>(work.size()) - 1;
        const int i = last - 2 >= 0 ? rng.IntInclusive(0, last - 2) : 0;
        std::swap(work[static_cast<size_t>(i)], work[static_cast<size_t>(last)]);
        for (size_t k = 0; k < list.size(); ++k) list[k] = std::move(work[k]);
    }
};
