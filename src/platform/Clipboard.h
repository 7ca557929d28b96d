#pragma once
// The system clipboard, as the copy button writes it. The platform layer binds
// one that only keeps the text (headless runs, tests); the window binds the
// desktop's own.
#include <string>
#include <string_view>

#include "engine/util/RunContext.h"

class Clipboard {
public:
    static constexpr std::string_view kTypeName = "Clipboard";
    virtual ~Clipboard() = default;
    virtual void SetText(const std::string& text) = 0;
    virtual std::string GetText() = 0;

    static Clipboard& Bound() { return engine::Seam<Clipboard>(); }
};

// Keeps the last text put on it; nothing leaves the run.
class KeptClipboard final : public Clipboard {
public:
    void SetText(const std::string& text) override { text_ = text; }
    std::string GetText() override { return text_; }

private:
    std::string text_;
};
