// The gallery's sample data, one line a view that needs any. A view without a
// line opens without data, as a panel the player opens from a button does.
#include <functional>
#include <map>

#include "Gallery.h"
#include "core/LanguageText.h"
#include "core/Screens.h"
#include "core/TextIds.h"
#include "ui/SampleViews.h"
#include "ui/TouchableSignEnum.h"

namespace secondgear::gallery {

namespace {

// A long text of the run's language, as the toasts show the game's messages.
std::string LongText() { return LanguageText::Get(TextIds::LoadingTips).value_or("?"); }

// The camera view a tap records: the garage seen from above.
PanelRecord Tap(int id, std::vector<int> infoList = {}) { return PanelRecord{id, 20, {0, 50, -42}, std::move(infoList)}; }

using Make = std::function<Sample()>;

const std::map<std::string, Make, std::less<>>& Samples() {
    static const std::map<std::string, Make, std::less<>> samples = {
        // The toasts rise for a second and are gone: drawn half way.
        {"BlackToastView", [] { return Sample{TouchableSignEnum::LaJi, 0.5}; }},
        {"BlackToastViewQ", [] { return Sample{LongText(), 0.5}; }},
        {"BlackToastViewQ2", [] { return Sample{LongText(), {}}; }},
        {"TestView01", [] { return Sample{TestView01Data{LongText(), {0.1f, 0.5f, 0.1f, 1}}, {}}; }},
        // The first repair room, its room entry selected; a room and a building for sale.
        {"RepairUI", [] { return Sample{Tap(0, {100201, 0}), {}}; }},
        {"BuildRoomPanelUIQ", [] { return Sample{Tap(100301), {}}; }},
        {"BuildBuildingPanelUIQ", [] { return Sample{Tap(1002), {}}; }},
    };
    return samples;
}

}  // namespace

Sample SampleOf(std::string_view view) {
    const auto& samples = Samples();
    const auto it = samples.find(view);
    return it == samples.end() ? Sample{} : it->second();
}

}  // namespace secondgear::gallery
