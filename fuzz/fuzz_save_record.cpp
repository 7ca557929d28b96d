// The save record reader on hostile content (what a decrypted file could hold):
// it may refuse a text or a value with its error, but never crash or hang. It
// accepts exactly the texts the JSON library accepts (but for a NUL byte), and a
// record that reads must write text that reads back to the same text.
#include <cstdint>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "data/state/SystemData.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    bool accepted = true;
    try {
        engine::SaveReader r(text);
        r.SkipByteOrderMark();
        r.Skip();
        r.Finish();
    } catch (const engine::SaveSyntaxError&) {
        accepted = false;
    }
    // The library stops reading at a NUL byte between tokens; the reader refuses it.
    const bool nul = text.find('\0') != std::string_view::npos;
    if (!nul && accepted == nlohmann::json::parse(text, nullptr, false).is_discarded()) std::abort();
    if (!accepted) return 0;

    Veltrix::SystemData record;
    try {
        engine::SaveRead(text, record);
    } catch (const engine::SaveValueError&) {
        return 0;
    } catch (const engine::SaveSyntaxError&) {
        return 0;  // a byte order mark: only the file reader skips it
    }
    const std::string written = engine::SaveText(record);
    Veltrix::SystemData again;
    engine::SaveRead(written, again);
    if (engine::SaveText(again) != written) std::abort();
    return 0;
}
