#include "data/save/RecordLayout.h"

#include <iterator>
#include <string>

#include "core/VoSave.h"
#include "engine/io/SaveError.h"
#include "engine/io/SaveFile.h"
#include "engine/util/Log.h"

namespace Veltrix::RecordLayout {

namespace {

// Only the layout a stored record names; its other fields are skipped.
struct LayoutProbe {
    SG_SAVED(layoutVersion, int) = 1;
    SG_SAVE_RECORD(LayoutProbe);
};

struct Step {
    int from;  // it brings a record of this layout to the next
    std::string_view what;
    void (*apply)(engine::SaveJson& record);
};

// One step per layout, oldest first.
constexpr Step kSteps[] = {
    // Layout 2 names its layout in the record; no other field moved.
    {1, "the record names its layout", [](engine::SaveJson&) {}},
    // Layout 3 holds a failed merge's parts until its confirm; an older record has none pending.
    {2, "the record holds a failed merge's parts until its confirm",
     [](engine::SaveJson& record) { record["pendingMergeCardList"] = engine::SaveJson::array(); }},
};
static_assert(std::size(kSteps) == SystemData::kLayout - 1, "one step from each layout to the next");

}  // namespace

int Of(const engine::SaveJson& record) {
    LayoutProbe probe;
    engine::SaveDecode(record, probe);
    return probe.layoutVersion;
}

void Upgrade(engine::SaveJson& record, int from) {
    if (from < 1 || from > SystemData::kLayout)
        throw engine::SaveValueError("layoutVersion", "the record is of layout " + std::to_string(from) +
                                                          ", and this game reads layouts 1 to " +
                                                          std::to_string(SystemData::kLayout));
    for (int layout = from; layout < SystemData::kLayout; ++layout) {
        const Step& step = kSteps[layout - 1];
        step.apply(record);
        engine::Log::Info("save: the record goes from layout " + std::to_string(layout) + " to " +
                          std::to_string(layout + 1) + ": " + std::string(step.what));
    }
    record["layoutVersion"] = SystemData::kLayout;
}

SystemData Load(VoWork::VoSave& save, std::string_view key) {
    if (!save.RecordPath()) throw std::logic_error("RecordLayout: no record file selected");
    const std::string& file = *save.RecordPath();
    engine::SaveStore& store = save.Settings();
    if (!store.KeyExists(key, file)) return save.LoadRecord<SystemData>(key);

    // The usual case reads the text straight into the record.
    const int layout = store.Load<LayoutProbe>(key, file).layoutVersion;
    if (layout == SystemData::kLayout) return store.Load<SystemData>(key, file);

    engine::SaveJson record;
    store.LoadJson(key, file, record);
    SystemData upgraded;
    try {
        Upgrade(record, layout);
        engine::SaveDecode(record, upgraded);
    } catch (const engine::SaveValueError& e) {
        const std::string where = e.path().empty() ? std::string() : " at " + e.path();
        throw engine::SaveFileError(engine::SaveFileError::Kind::BadValue,
                                    "The record \"" + std::string(key) + "\" in the save file \"" + file +
                                        "\" cannot be read" + where + ": " + e.what());
    }
    return upgraded;
}

}  // namespace Veltrix::RecordLayout
