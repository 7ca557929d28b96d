/*
 * Declares the two result views and the card component that the failure view is made of. The views
 * reach their children through the paths in DescribeBindings, while the cards are found by
 * MergeFailPanelUIQ in OnAwake and filled through Init on each show. Config rows are held as plain
 * pointers that nothing here owns, so the rows must outlive the panels.
 */
#pragma once
// The merge's result pop-ups: the new model on a success; on a failure the used
// parts, each turning into its coin refund, except the one the reborn talent
// saves. Confirming either ends the merge effect (72) through ConfirmMergeResult.
#include <any>
#include <string_view>
#include <vector>

#include "data/config/Rows.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "ui/UIAttribute.h"
#include "ui/ViewBase.h"

// Shows the one car row handed to OnShow. Without a row it plays its sound and leaves the widgets
// as they are.
class MergeSuccessPanel : public Veltrix::UI::ViewBase {
public:
    static constexpr std::string_view kTypeName = "MergeSuccessPanel";
    static void DescribeBindings(Veltrix::ViewBindings<MergeSuccessPanel>& b) {
        b.Path("Panel/Body/imgIcon", &MergeSuccessPanel::imgIcon)
            .Path("Panel/Body/txtName", &MergeSuccessPanel::txtName)
            .Path("btnEnter", &MergeSuccessPanel::btnEnter)
            .Path("Panel/Body/bgList", &MergeSuccessPanel::bgs);
    }

    engine::Ref<engine::ui::Image> imgIcon;
    engine::Ref<engine::ui::Text> txtName;
    engine::Ref<engine::ui::Button> btnEnter;
    // The five backgrounds are its children: car levels 1 to 4, then every higher one.
    engine::Ref<engine::GameObject> bgs;
    // Borrowed config row, null until a show brings one.
    const RowPakSpace::CarConfigData* dataC = nullptr;

    // Runs the action; Btn_Back_Click, which hides the panel, follows from the action's callback.
    void Btn_Enter_Click();
    void Btn_Back_Click();

protected:
    void OnAwake(const std::any&) override;
    void OnShow(const std::any& data) override;
    void AnimateIn(Veltrix::UI::Action finish) override { PlayChildAnimationsIn(std::move(finish)); }
    void AnimateOut(Veltrix::UI::Action finish) override { PlayChildAnimationsOut(std::move(finish)); }
    void AnimateInFinish() override;
};

// One used part of a failed merge: its part side, flipping to its coin side.
class MergeFailCarditem : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "MergeFailCarditem";
    // Lists the fields set from outside. The row, sequence, saved flag and refund are not among
    // them, because Init fills those at run time.
    static void Describe(engine::Schema& s) {
        s.Field("cols", &MergeFailCarditem::cols)
            .Field("partObj", &MergeFailCarditem::partObj)
            .Field("coinObj", &MergeFailCarditem::coinObj)
            .Field("itemId", &MergeFailCarditem::itemId)
            .Field("txtCoin", &MergeFailCarditem::txtCoin)
            .Field("imgBg", &MergeFailCarditem::imgBg)
            .Field("txtPingzhi", &MergeFailCarditem::txtPingzhi)
            .Field("imgIcon", &MergeFailCarditem::imgIcon)
            .Field("imgSkillObj", &MergeFailCarditem::imgSkillObj)
            .Field("imgBreakObj", &MergeFailCarditem::imgBreakObj)
            .Field("txtTest", &MergeFailCarditem::txtTest)
            .Field("scaleDuration", &MergeFailCarditem::scaleDuration);
    }

    // Background colours by quality, with quality 1 at index 0.
    std::vector<engine::Color> cols;
    engine::Ref<engine::GameObject> partObj, coinObj;
    // Counts from 1 and is compared with the rolled skillNum, so two cards with the same number
    // would both be saved.
    int itemId = 1;
    engine::Ref<engine::ui::Text> txtCoin;
    engine::Ref<engine::ui::Image> imgBg;
    engine::Ref<engine::ui::Text> txtPingzhi;
    engine::Ref<engine::ui::Image> imgIcon;
    engine::Ref<engine::GameObject> imgSkillObj, imgBreakObj;
    engine::Ref<engine::ui::Text> txtTest;
    // Seconds of the pop-in. Init also derives the flip's start from it, so a longer pop-in moves
    // the side swap back with it.
    float scaleDuration = 0.3f;
    // Null until the first Init; a card without a row is left out of the confirmation.
    const RowPakSpace::CardConfigData* dataC = nullptr;
    engine::Sequence m_sequence;
    bool haveRebornSkill = false;
    // Stays a double for the action; just the displayed text goes through BigInt.
    double coinNum = 0;

    // Keeps the address of data3, so pass a row that lives on, never a temporary. It can be called
    // again at any time, as it ends the running sequence first.
    void Init(const RowPakSpace::CardConfigData& data3, int skillNum);

protected:
    // The tweens work on this card's transform, so they must stop before it goes.
    void OnDestroy() override { m_sequence.Kill(); }
};

// Ignores the data passed to OnShow and reads the used parts from DataManager. It closes on the
// popup layer, unlike the success panel.
class MergeFailPanelUIQ : public Veltrix::UI::ViewBase {
public:
    static constexpr std::string_view kTypeName = "MergeFailPanelUIQ";
    static void DescribeBindings(Veltrix::ViewBindings<MergeFailPanelUIQ>& b) {
        b.Path("btnEnter", &MergeFailPanelUIQ::btnEnter);
    }

    engine::Ref<engine::ui::Button> btnEnter;
    // By itemId, 1 to 5.
    std::vector<engine::Ref<MergeFailCarditem>> listItems;

    void Btn_Enter_Click();
    void Btn_Back_Click();

protected:
    void OnAwake(const std::any&) override;
    void OnShow(const std::any&) override;
    void AnimateIn(Veltrix::UI::Action finish) override { PlayChildAnimationsIn(std::move(finish)); }
    void AnimateOut(Veltrix::UI::Action finish) override { PlayChildAnimationsOut(std::move(finish)); }
};
