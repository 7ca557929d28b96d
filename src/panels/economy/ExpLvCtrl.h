#pragma once
// The garage master's level bar and the shop-star bar of the coin bar. Both
// listen from their start to their destruction, hidden or not, and grant what
// a full bar earns when its 0.3 s tween ends: a master level with its talent
// point (3015), or a star.
#include <string_view>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Schema.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace RowPakSpace {
struct MasterConfigData;
}

class ExpLvCtrl : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "ExpLvCtrl";
    static void Describe(engine::Schema& s) {
        s.Field("txtLV", &ExpLvCtrl::txtLV).Field("txtExp", &ExpLvCtrl::txtExp).Field("slider3", &ExpLvCtrl::slider3);
    }
    // The highest master level; its row's need caps the master's exp.
    static constexpr int kMaxLv = 20;

    engine::Ref<engine::ui::Text> txtLV;
    engine::Ref<engine::ui::Text> txtExp;
    engine::Ref<engine::ui::Slider> slider3;
    // The master rows in table order: the row at position lv holds the exp
    // that leaves level lv.
    std::vector<const RowPakSpace::MasterConfigData*> list3;
    bool isFull = false;

    void UpdateExpSlider();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Tween tween_;
    bool listening_ = false;
};

class StarCtrlUIQ : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "StarCtrlUIQ";
    static void Describe(engine::Schema& s) {
        s.Field("slider3", &StarCtrlUIQ::slider3)
            .Field("starList", &StarCtrlUIQ::starList)
            .Field("starLvList", &StarCtrlUIQ::starLvList);
    }
    static constexpr int kStars = 5;

    engine::Ref<engine::ui::Slider> slider3;
    // The star objects, shown as the stars are earned.
    std::vector<engine::Ref<engine::GameObject>> starList;
    // The summed equipment levels each star needs beyond the stars before it.
    std::vector<int> starLvList = std::vector<int>(kStars, 2920);
    bool isFull = false;
    int num33 = 0;

    void UpdateStarSlider();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void ShowStar(int index);
    engine::Tween tween_;
    bool listening_ = false;
};
