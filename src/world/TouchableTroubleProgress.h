#pragma once
// A car's trouble list: one slot per trouble with its icon and a mark for a done
// or failed repair, a ring on the trouble being repaired, and a tap that shows
// the whole list for 2 s. Every agent takes one when it first starts and keeps
// it for its whole life (only cars fill it); the simulation drives it. Its slots
// are toggled, never made.
#include <memory>
#include <string_view>
#include <vector>

#include "engine/ui/Graphic.h"
#include "world/EffectEnums.h"
#include "world/UIEffectBase.h"
#include "world/UIEffectCircleProgress.h"

class TouchableTroubleProgress : public UIEffectBase, public RingFill {
public:
    static constexpr std::string_view kTypeName = "TouchableTroubleProgress";
    static void Describe(engine::Schema& s) {
        s.Field("bgList", &TouchableTroubleProgress::bgList).Field("stateSprites", &TouchableTroubleProgress::stateSprites);
        s.Method("OnSignTouched", &TouchableTroubleProgress::OnSignTouched);
    }

    // One slot per trouble position: the ring, with the children "state" (the
    // mark) and "icon".
    std::vector<engine::Ref<engine::ui::Image>> bgList;
    // 0: the failed mark; 1: the done mark.
    std::vector<std::shared_ptr<const engine::Sprite>> stateSprites;
    engine::Vector2 _offset;
    bool isShowing = false;
    engine::Ref<engine::ui::Image> image;
    engine::Ref<engine::ui::Image> CircleImg;
    engine::Ref<engine::ui::Image> stateImage;
    CarTroubleMap _troubleDic;
    int _curTroubleIndex = 0;
    bool isCanTouch = false;

    // Lists the troubles with their marks; no ring, taps off.
    void Show(const CarTroubleMap& dic, engine::Vector2 offset);
    // Shows only the first open trouble and fills its ring over circleTime; taps on.
    void StartCarSignProgress(const CarTroubleMap& dictionary, float circleTime, engine::Delegate<> onComplete);
    void PauseProgress() { isFilling = false; }
    void ResumeProgress() { isFilling = true; }
    // Completes the ring now.
    void StopProgress() { OnComplete(); }
    // Hides every slot and the tap target; the widget stays active with its car.
    void HideSign();
    void OnSignTouched();

protected:
    void OnCreated() override;
    void LateUpdate() override;

private:
    void OnComplete();
    void SetSlotActive(size_t slot, bool on);
    engine::ui::Image* SlotChild(size_t slot, std::string_view child) const;
    // Changes only when the list is shown, started or hidden; a delayed step of
    // a tap acts only on the list as it was when tapped.
    uint32_t layout_ = 0;
};
