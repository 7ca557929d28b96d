#pragma once
// The desktop's clipboard, through SDL (its video part is up while the window is).
#include <string>

#include "platform/Clipboard.h"

namespace secondgear {

class SystemClipboard final : public Clipboard {
public:
    void SetText(const std::string& text) override;
    std::string GetText() override;
};

}  // namespace secondgear
