#pragma once
// The part market: the panel listing the paid boxes of the box table (in table
// order) and the free box last, with the refresh countdown that frees every paid
// box, ended early by a claimed reward (1005); its entries with their cooldowns,
// written into the record every frame while the panel shows and resumed from it
// after a restart; and the purchase pop-up, whose second page opens the box
// (PartMarketDraw.h). Purchases and openings run through MarketActions.h.
#include <any>
#include <string_view>

#include "core/IRewardAdCallBack.h"
#include "core/RunStatic.h"
#include "data/config/Rows.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "panels/features/MarketActions.h"
#include "panels/features/PartMarketDraw.h"
#include "ui/UIAttribute.h"
#include "ui/ViewBase.h"

// Registers the market's component types (the views are declared with the others).
void RegisterPartMarket();

// A paid entry: available (buyObj) or cooling down (cdObj, its countdown).
class PartMarketitemUIQ : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "PartMarketitemUIQ";
    static void Describe(engine::Schema& s) {
        s.Field("btn", &PartMarketitemUIQ::btn)
            .Field("imgIcon", &PartMarketitemUIQ::imgIcon)
            .Field("txtTimer", &PartMarketitemUIQ::txtTimer)
            .Field("txtCDing", &PartMarketitemUIQ::txtCDing)
            .Field("cdObj", &PartMarketitemUIQ::cdObj)
            .Field("buyObj", &PartMarketitemUIQ::buyObj);
    }

    engine::Ref<engine::ui::Button> btn;
    engine::Ref<engine::ui::Image> imgIcon;
    engine::Ref<engine::ui::Text> txtTimer;
    engine::Ref<engine::GameObject> txtCDing;
    engine::Ref<engine::GameObject> cdObj;
    engine::Ref<engine::GameObject> buyObj;
    const RowPakSpace::CardBoxConfigData* dataC = nullptr;
    int timerID1 = -999;

    void Init(const RowPakSpace::CardBoxConfigData& row);
    void ShowBuyObj(bool canBuy);
    void StartPartCardBoxCDTime(int boxID, int time3);
    void RefreshPartCardBox();
    // The panel's frame: the countdown shown and saved.
    void CDAD2();
    void Btn_Click();

protected:
    void OnDestroy() override;
};

// The free entry: available (1), cooling down (2), none left today (3).
class PartMarketFreeitemUIQ : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "PartMarketFreeitemUIQ";
    static void Describe(engine::Schema& s) {
        s.Field("btn", &PartMarketFreeitemUIQ::btn)
            .Field("imgIcon", &PartMarketFreeitemUIQ::imgIcon)
            .Field("txtTimer", &PartMarketFreeitemUIQ::txtTimer)
            .Field("cdObj", &PartMarketFreeitemUIQ::cdObj)
            .Field("buyObj", &PartMarketFreeitemUIQ::buyObj)
            .Field("overObj", &PartMarketFreeitemUIQ::overObj);
    }

    engine::Ref<engine::ui::Button> btn;
    engine::Ref<engine::ui::Image> imgIcon;
    engine::Ref<engine::ui::Text> txtTimer;
    engine::Ref<engine::GameObject> cdObj;
    engine::Ref<engine::GameObject> buyObj;
    engine::Ref<engine::GameObject> overObj;
    const RowPakSpace::CardBoxConfigData* dataC = nullptr;
    int timerID1 = -999;

    void Init(const RowPakSpace::CardBoxConfigData& row);
    void ShowBuyObj(int typeObj);
    void StartPartCardBoxCDTime(int boxID, int time3);
    void RefreshPartCardBox();
    void CDADFree();
    void Btn_Click();

protected:
    void OnDestroy() override;
};

class PartMarketPanelUIq : public Veltrix::UI::ViewBase, public IRewardAdCallBack {
public:
    static constexpr std::string_view kTypeName = "PartMarketPanelUIq";
    static void DescribeBindings(Veltrix::ViewBindings<PartMarketPanelUIq>& b) {
        b.Path("btnBack", &PartMarketPanelUIq::btnBack)
            .Path("Panel/Body/btnTimer", &PartMarketPanelUIq::btnTimer)
            .Path("Panel/Body/btnTimer", &PartMarketPanelUIq::btnImage)
            .Path("Panel/Body/txtTimer", &PartMarketPanelUIq::txtTimer)
            .Path("Templates/PartMarketItem", &PartMarketPanelUIq::itemObj)
            .Path("Templates/PartMarketFreeItem", &PartMarketPanelUIq::itemObjFree);
    }

    engine::Ref<engine::ui::Button> btnBack;
    engine::Ref<engine::ui::Button> btnTimer;
    engine::Ref<engine::ui::Text> txtTimer;
    engine::Ref<PartMarketitemUIQ> itemObj;
    engine::Ref<PartMarketFreeitemUIQ> itemObjFree;
    // The entries are the panel's own children (the guide names them
    // "PartMarketPanel(Clone)/PartMarketItem(Clone)1").
    engine::Ref<engine::Transform> content;
    engine::Ref<engine::ui::Image> btnImage;
    std::vector<engine::Ref<PartMarketitemUIQ>> itemList;
    engine::Ref<PartMarketFreeitemUIQ> freeItem;
    int nameIndex = 0;
    MarketRefreshAsk refreshAsk;

    void CDAD2();
    void CheckADIsOk();
    void CDDone();
    void BroadCastTimerForItem();
    void Btn_TimerOk_CLick();
    void Btn_Back_Click();
    void WatchSuccess(int plf) override;
    void WatchFailed(int, int, int) override {}

protected:
    void OnAwake(const std::any&) override;
    void OnShow(const std::any&) override;
    void OnUpdate() override;
    void AnimateIn(Veltrix::UI::Action finish) override { PlayChildAnimationsIn(std::move(finish)); }
    void AnimateOut(Veltrix::UI::Action finish) override;

private:
    void CreateFreeItem();
    // Where entry n (from 0) stands: two columns under the refresh bar.
    void Place(engine::GameObject* entry, int n);
};

// The purchase pop-up: page 1 the box and its price, page 2 the draw.
class PartMarketBuyPanelUIQ : public Veltrix::UI::ViewBase {
public:
    static constexpr std::string_view kTypeName = "PartMarketBuyPanelUIQ";
    static void DescribeBindings(Veltrix::ViewBindings<PartMarketBuyPanelUIQ>& b) {
        b.Path("btnBack", &PartMarketBuyPanelUIQ::btnBack)
            .Path("btnBuy", &PartMarketBuyPanelUIQ::btnBuy)
            .Path("btnEnter", &PartMarketBuyPanelUIQ::btnEnter)
            .Path("Panel/Body/panel1/priceChip/txtCost", &PartMarketBuyPanelUIQ::txtCost)
            .Path("Panel/Body/txtName", &PartMarketBuyPanelUIQ::txtName)
            .Path("Panel/Body/panel1", &PartMarketBuyPanelUIQ::panel1)
            .Path("Panel/Body/panel2", &PartMarketBuyPanelUIQ::panel2)
            .Path("Panel/Body/panel1/imgBoxClose", &PartMarketBuyPanelUIQ::imgBoxClose)
            .Path("Panel/Body/panel2/imgBoxOpen", &PartMarketBuyPanelUIQ::imgBoxOpen)
            .Path("Panel/Body/panel2", &PartMarketBuyPanelUIQ::chouKaBox);
    }
    // The pop-up that woke last.
    static inline RunStatic<PartMarketBuyPanelUIQ*, struct PartMarketBuyPanelInstance> Instance{nullptr};

    engine::Ref<engine::ui::Button> btnBack;
    engine::Ref<engine::ui::Button> btnBuy;
    engine::Ref<engine::ui::Button> btnEnter;
    engine::Ref<engine::ui::Text> txtCost;
    engine::Ref<engine::ui::Text> txtName;
    engine::Ref<engine::GameObject> panel1;
    engine::Ref<engine::GameObject> panel2;
    engine::Ref<engine::ui::Image> imgBoxClose;
    engine::Ref<engine::ui::Image> imgBoxOpen;
    engine::Ref<PartMarketSkillChouKaBox> chouKaBox;
    const RowPakSpace::CardBoxConfigData* dataC = nullptr;
    double costCoin = 0;

    void SetPic();
    void SwicthPanel(bool showPanel1);
    void Btn_Buy_Click();
    void ClickFreeItemCall();
    void Btn_Back_Click();
    void Btn_Enter_Click() { Btn_Back_Click(); }

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnAwake(const std::any&) override;
    void OnShow(const std::any& data) override;
    void AnimateIn(Veltrix::UI::Action finish) override { PlayChildAnimationsIn(std::move(finish)); }
    void AnimateOut(Veltrix::UI::Action finish) override;

private:
    // The end of an opening: the done button, and the guide told during a stage.
    void EndOfOpening();
};

// Five part counters; nothing fills them.
class PartNumCtrlShow : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "PartNumCtrlShow";
    static void Describe(engine::Schema& s) {
        s.Field("txtLunTai", &PartNumCtrlShow::txtLunTai)
            .Field("txtNeishi", &PartNumCtrlShow::txtNeishi)
            .Field("txtDipan", &PartNumCtrlShow::txtDipan)
            .Field("txtYinQin", &PartNumCtrlShow::txtYinQin)
            .Field("txtTeShu", &PartNumCtrlShow::txtTeShu);
    }
    engine::Ref<engine::ui::Text> txtLunTai, txtNeishi, txtDipan, txtYinQin, txtTeShu;
};
