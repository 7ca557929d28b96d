// The save record reader on hostile content (what a decrypted file could hold):
// it may refuse a value with its error, but never crash or hang. A record that
// reads must write text that reads back to the same text.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "data/state/SystemData.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto doc = engine::SaveJson::parse(data, data + size, nullptr, false);
    if (doc.is_discarded()) return 0;
    Veltrix::SystemData record;
    try {
        engine::SaveDecode(doc, record);
    } catch (const engine::SaveValueError&) {
        return 0;
    }
    const std::string text = engine::SaveText(record);
    Veltrix::SystemData again;
    engine::SaveDecode(engine::SaveJson::parse(text), again);
    if (engine::SaveText(again) != text) std::abort();
    return 0;
}
