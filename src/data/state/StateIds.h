#pragma once
// Id arithmetic of the nested numbering: building 4 digits, room = building x 100
// + two digits, item = room x 100 + two digits.

namespace Veltrix::Data::Ids {

// The id without its last two decimal digits.
constexpr int Parent(int id) { return id / 100; }

// The id followed by two decimal digits.
constexpr int Child(int id, int twoDigits) { return id * 100 + twoDigits; }

// The first six decimal digits of an id (the whole id when it is shorter).
constexpr int FirstSixDigits(int id) {
    if (id < 0) id = -id;
    while (id >= 1000000) id /= 10;
    return id;
}

constexpr int kStaffSuffix = 30;

}  // namespace Veltrix::Data::Ids
