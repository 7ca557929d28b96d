#pragma once
// The part chosen in the car level-up popup: which part and how many copies.

namespace Veltrix::Data {

struct MergeLvUpData {
    int configID = -999;  // part id, -999 when none
    int usedCount = 0;    // copies chosen
};

}  // namespace Veltrix::Data
