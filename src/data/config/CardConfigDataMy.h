#pragma once
// A car part drawn by a part-box opening, with the marks of the opening's skills.
#include "data/config/Rows.h"

struct CardConfigDataMy {
    const RowPakSpace::CardConfigData* dataC = nullptr;  // the table's row, shared
    bool skillGoldenEye = false;
    bool skillGoldenFinger = false;
    bool skillOnePlus = false;
};
