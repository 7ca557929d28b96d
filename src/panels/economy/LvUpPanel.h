#pragma once
// Car level-up: the workshop's Level-up tab lists the owned models (by tier,
// then in unlock order); a model's pop-up feeds copies of one part kind at a time
// to a preview (the yellow bar running ahead of the green stored one), confirms
// it, or feeds every part of quality 1 and then 2 at once. The pieces talk
// through the bus: 67 (a part fed), 68 (a feeding stored), 69 (the top level)
// and 70 (the pop-up closed). The changes run through LvUpActions.h.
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

// Registers the level-up's component types (the pop-up is declared with the views).
void RegisterLvUpPanel();

// The Level-up tab: its model cards, made again whenever the tab becomes active.
class LvUpPanel : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "LvUpPanel";
    static void Describe(engine::Schema& s) {
        s.Field("itemObj", &LvUpPanel::itemObj).Field("content", &LvUpPanel::content);
    }
    engine::Ref<engine::GameObject> itemObj;
    engine::Ref<engine::Transform> content;
    std::vector<engine::Ref<engine::GameObject>> itemInsList;

protected:
    void OnEnable() override;
};

// A model's card: its picture, tier background, name, description, level and bar.
class MergeLvUpCarditem : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "MergeLvUpCarditem";
    static void Describe(engine::Schema& s) {
        s.Field("txtLV", &MergeLvUpCarditem::txtLV)
            .Field("txtCarName", &MergeLvUpCarditem::txtCarName)
            .Field("txtExValue", &MergeLvUpCarditem::txtExValue)
            .Field("slider3", &MergeLvUpCarditem::slider3)
            .Field("imgIcon", &MergeLvUpCarditem::imgIcon)
            .Field("btn", &MergeLvUpCarditem::btn)
            .Field("txtTest", &MergeLvUpCarditem::txtTest)
            .Field("bgList", &MergeLvUpCarditem::bgList);
    }
    engine::Ref<engine::ui::Text> txtLV, txtCarName, txtExValue;
    engine::Ref<engine::ui::Slider> slider3;
    engine::Ref<engine::ui::Image> imgIcon;
    engine::Ref<engine::ui::Button> btn;
    engine::Ref<engine::ui::Text> txtTest;
    std::vector<engine::Ref<engine::GameObject>> bgList;
    const RowPakSpace::CarConfigData* dataC = nullptr;

    void Init(const RowPakSpace::CarConfigData& car);
    void SetTxt();
    void MergeLvupOutSideUpdate(int carId);
    void Btn_Click();

protected:
    void OnDestroy() override;
};

class MergeLvupPopupPanelUIQ : public Veltrix::UI::ViewBase {
public:
    static constexpr std::string_view kTypeName = "MergeLvupPopupPanelUIQ";
    static void DescribeBindings(Veltrix::ViewBindings<MergeLvupPopupPanelUIQ>& b) {
        b.Path("btnBack", &MergeLvupPopupPanelUIQ::btnBack)
            .Path("btnOneClick", &MergeLvupPopupPanelUIQ::btnOneClick)
            .Path("btnLvUp", &MergeLvupPopupPanelUIQ::btnLvUp)
            .Path("Panel/Body/txtCarName", &MergeLvupPopupPanelUIQ::txtCarName)
            .Path("Panel/Body/txtLv", &MergeLvupPopupPanelUIQ::txtLv)
            .Path("Panel/Body/bar/txtExp", &MergeLvupPopupPanelUIQ::txtExp)
            .Path("Panel/Body/lvNextObj", &MergeLvupPopupPanelUIQ::lvNextObj)
            .Path("Panel/Body/lvNextObj/txtLVNext", &MergeLvupPopupPanelUIQ::txtLVNext)
            .Path("Panel/Body/txtRankNow", &MergeLvupPopupPanelUIQ::txtRankNow)
            .Path("Panel/Body/rankNextObj", &MergeLvupPopupPanelUIQ::rankNextObj)
            .Path("Panel/Body/rankNextObj/txtRankNext", &MergeLvupPopupPanelUIQ::txtRankNext)
            .Path("Panel/Body/bar/imgFillY", &MergeLvupPopupPanelUIQ::imgFillY)
            .Path("Panel/Body/bar/imgFillG", &MergeLvupPopupPanelUIQ::imgFillG)
            .Path("Panel/Body/picture/imgIcon", &MergeLvupPopupPanelUIQ::imgIcon)
            .Path("Panel/Body/content/Viewport/Content", &MergeLvupPopupPanelUIQ::content)
            .Path("Templates/itemObj", &MergeLvupPopupPanelUIQ::itemObj)
            .Path("Panel/Body/picture/bg1", &MergeLvupPopupPanelUIQ::bg1)
            .Path("Panel/Body/picture/bg2", &MergeLvupPopupPanelUIQ::bg2)
            .Path("Panel/Body/picture/bg3", &MergeLvupPopupPanelUIQ::bg3)
            .Path("Panel/Body/picture/bg4", &MergeLvupPopupPanelUIQ::bg4)
            .Path("Panel/Body/picture/bg5", &MergeLvupPopupPanelUIQ::bg5);
    }

    engine::Ref<engine::ui::Button> btnBack, btnOneClick, btnLvUp;
    engine::Ref<engine::ui::Text> txtCarName, txtLv, txtExp, txtLVNext, txtRankNow, txtRankNext;
    engine::Ref<engine::GameObject> lvNextObj, rankNextObj;
    engine::Ref<engine::ui::Image> imgFillG, imgFillY, imgIcon;
    engine::Ref<engine::GameObject> itemObj;
    engine::Ref<engine::Transform> content;
    engine::Ref<engine::GameObject> bg1, bg2, bg3, bg4, bg5;
    const RowPakSpace::CarConfigData* dataC = nullptr;
    std::vector<engine::Ref<engine::GameObject>> itemInsList;
    int itemId = -999;
    engine::Tween t3;
    int lvNumNext = 0;
    bool isMax = false;
    int lvNumInit = 0, expLInit = 0, expRInit = 0;
    float sliderValueInit = 0;
    int lvNum = 0, expL = 0, expR = 0;
    float sliderValue = 0;
    bool isAnim = false;

    void InitData();
    void MergeLvupItemClick(const RowPakSpace::CardConfigData* part);
    void SetMax(int partId);
    void Btn_LvUp_Click();
    void Btn_One_Click();
    void Btn_Back_Click();

protected:
    void OnAwake(const std::any&) override;
    void OnShow(const std::any& data) override;
    void RemoveListeners() override;
    void OnUpdate() override;
    void AnimateIn(Veltrix::UI::Action finish) override { PlayChildAnimationsIn(std::move(finish)); }
    void AnimateOut(Veltrix::UI::Action finish) override { PlayChildAnimationsOut(std::move(finish)); }

private:
    void ShowBackground(int carLevel);
    void FillBars(float value, bool tween);
    void RankText(int level);
    void MaxTexts();
    bool listening_ = false;
    engine::Tween tG_;
};

// A part kind of the pop-up's list: the copies held and fed, its button.
class MergeLvUpPopUpitem : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "MergeLvUpPopUpitem";
    static void Describe(engine::Schema& s) {
        s.Field("btn", &MergeLvUpPopUpitem::btn)
            .Field("txtNum", &MergeLvUpPopUpitem::txtNum)
            .Field("txtUsed", &MergeLvUpPopUpitem::txtUsed)
            .Field("imgIcon", &MergeLvUpPopUpitem::imgIcon);
    }
    engine::Ref<engine::ui::Button> btn;
    engine::Ref<engine::ui::Text> txtNum, txtUsed;
    engine::Ref<engine::ui::Image> imgIcon;
    const RowPakSpace::CardConfigData* dataC = nullptr;
    int haveNum = 0, useNum = 0, haveNum3 = 0;
    bool isMAX = false;

    void Init(const RowPakSpace::CardConfigData& part);
    void Reset();
    void Btn_Click();
    void MergeLvupItemClick(const RowPakSpace::CardConfigData* part);
    void MergeLvUpEnterClick();
    void MergeLvUpMaxLV(int partId);

protected:
    void OnDestroy() override;

private:
    void Texts();
};
