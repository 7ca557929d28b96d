#pragma once
// The car workshop: the view with its Develop and Level-up tabs, the Develop
// tab's part grid (one card per quality of the chosen slot type, highest first)
// and its five merge slots, the merge with its effect over the tab, and the 3D
// car shown during the effect. The parts move only through WorkshopActions.h;
// the grid and the slots redraw from the bus.
#include <any>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/config/Rows.h"
#include "engine/io/Assets.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "panels/economy/WorkshopActions.h"
#include "ui/UIAttribute.h"
#include "ui/ViewBase.h"

// Registers the workshop's and the result panels' component types.
void RegisterWorkshop();

// A grid card: one part kind and how many are held.
class MergeCarditem : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "MergeCarditem";
    static void Describe(engine::Schema& s) {
        s.Field("colimg", &MergeCarditem::colimg)
            .Field("txtPingzhi", &MergeCarditem::txtPingzhi)
            .Field("txtNum", &MergeCarditem::txtNum)
            .Field("imgIcon", &MergeCarditem::imgIcon)
            .Field("imgBg", &MergeCarditem::imgBg)
            .Field("btn", &MergeCarditem::btn)
            .Field("txtTestDes", &MergeCarditem::txtTestDes);
    }

    std::vector<engine::Color> colimg;
    engine::Ref<engine::ui::Text> txtPingzhi, txtNum;
    engine::Ref<engine::ui::Image> imgIcon, imgBg;
    engine::Ref<engine::ui::Button> btn;
    engine::Ref<engine::ui::Text> txtTestDes;
    const RowPakSpace::CardConfigData* dataC = nullptr;
    int cardNum = 0;

    void Init(const RowPakSpace::CardConfigData& data3, int pingzhi, int num);
    void Btn_Click();

protected:
    void OnDestroy() override;
};

// A merge slot: the part it holds (none: a transparent icon).
class UseMergeCarditem : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "UseMergeCarditem";
    static void Describe(engine::Schema& s) {
        s.Field("colDefault", &UseMergeCarditem::colDefault)
            .Field("partType", &UseMergeCarditem::partType)
            .Field("imgIcon", &UseMergeCarditem::imgIcon)
            .Field("imgShadow", &UseMergeCarditem::imgShadow)
            .Field("txtTestDes", &UseMergeCarditem::txtTestDes)
            .Field("btn", &UseMergeCarditem::btn);
    }

    engine::Color colDefault = engine::Color::white();
    int partType = 1;
    engine::Ref<engine::ui::Image> imgIcon;
    engine::Ref<engine::GameObject> imgShadow;
    engine::Ref<engine::ui::Text> txtTestDes;
    engine::Ref<engine::ui::Button> btn;
    const RowPakSpace::CardConfigData* dataC = nullptr;

    // Whether this slot takes the part.
    bool Accepts(const RowPakSpace::CardConfigData& part) const;
    void UsedCardForMerge(const RowPakSpace::CardConfigData* part);
    // The press: the part goes back into the inventory.
    void Btn_Click();
    void UnusedCard();
    // The icon flies to the merge centre; the slot is empty after.
    void MergeAttrackPartCentre(engine::Transform* centre);
    // Empty, without giving the part back.
    void Clear();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void ShowPart(const RowPakSpace::CardConfigData* part);
    bool listening_ = false;
};

// Shows the chosen model during the merge effect.
class MergeCarShowCtrl : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "MergeCarShowCtrl";
    static void Describe(engine::Schema& s) {
        s.Field("carParent", &MergeCarShowCtrl::carParent).Field("effectObj", &MergeCarShowCtrl::effectObj);
    }
    engine::Ref<engine::Transform> carParent;
    engine::Ref<engine::GameObject> effectObj;
    engine::Ref<engine::GameObject> carModel;

    void MergeCarStart(std::string path);
    void MergeCarEnd();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    bool listening_ = false;
};

// The Develop tab.
class DevPanel : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "DevPanel";
    static void Describe(engine::Schema& s) {
        s.Field("btnMerge", &DevPanel::btnMerge)
            .Field("btnMergeNotClickObj", &DevPanel::btnMergeNotClickObj)
            .Field("content", &DevPanel::content)
            .Field("cardItemObj", &DevPanel::cardItemObj)
            .Field("attackPosForMerge", &DevPanel::attackPosForMerge)
            .Field("mergeEffectPanel", &DevPanel::mergeEffectPanel)
            .Field("listCardUse", &DevPanel::listCardUse)
            .Field("allCarUnlockDoneObj", &DevPanel::allCarUnlockDoneObj)
            .Field("rect", &DevPanel::rect);
    }

    engine::Ref<engine::ui::Button> btnMerge;
    engine::Ref<engine::GameObject> btnMergeNotClickObj;
    // The cards are the tab's own children (the guide names them
    // "CarMergePanel(Clone)/DevPanel/MergeCarditem(Clone)1"), in a row over the grid's strip.
    engine::Ref<engine::Transform> content;
    engine::Ref<MergeCarditem> cardItemObj;
    engine::Ref<engine::Transform> attackPosForMerge;
    engine::Ref<engine::ui::Image> mergeEffectPanel;
    // The overlay's own material, whose "_C" the effect animates.
    std::shared_ptr<engine::Material> mergeMat;
    std::vector<engine::Ref<UseMergeCarditem>> listCardUse;
    engine::Ref<engine::GameObject> allCarUnlockDoneObj;
    engine::Ref<engine::ui::ScrollRect> rect;
    std::vector<engine::Ref<MergeCarditem>> list;
    bool isOK = false;
    const RowPakSpace::CarConfigData* selCar = nullptr;
    int nameIndex = 0;
    // The grid's slot type now shown.
    int shownType = 1;

    void SetContent(int partType);
    void Btn_Merge_Click();
    // The press on the merge button, with the rolls given (tests).
    Veltrix::ActionOutcome Merge(MergeRule::Rolls* rolls);
    // Every placed part back into the inventory (the workshop closes).
    void ResetAllUnused();
    void EndEffect();

protected:
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;

private:
    void FirstActivation();
    void DoEffectCar(const MergeRule::Verdict& verdict);
    void SetGlow(float c);
    void PlaceCard(engine::GameObject* card, int n);
    bool started_ = false;
    engine::Sequence effect_;
};

class CarMergePanelUIQ : public Veltrix::UI::ViewBase {
public:
    static constexpr std::string_view kTypeName = "CarMergePanelUIQ";
    static void DescribeBindings(Veltrix::ViewBindings<CarMergePanelUIQ>& b) {
        b.Path("DevPanel", &CarMergePanelUIQ::panelDev)
            .Path("panelLvUp", &CarMergePanelUIQ::panelLvUp)
            .Path("btnBack", &CarMergePanelUIQ::btnBack)
            .Path("Panel/Body/tabDev", &CarMergePanelUIQ::btnDev)
            .Path("Panel/Body/tabLvUp", &CarMergePanelUIQ::btnLvUp);
    }

    engine::Ref<engine::GameObject> panelDev;
    engine::Ref<engine::GameObject> panelLvUp;
    engine::Ref<engine::ui::Button> btnBack, btnDev, btnLvUp;

    void SwitchPanle(int panelType);
    void Btn_Back_Click();

protected:
    void OnAwake(const std::any&) override;
    void OnShow(const std::any&) override;
    void RemoveListeners() override;
    void AnimateIn(Veltrix::UI::Action finish) override { PlayChildAnimationsIn(std::move(finish)); }
    void AnimateOut(Veltrix::UI::Action finish) override;

private:
    bool listening_ = false;
};
