#pragma once
// The special visitors' screens: the main screen's left strip with the group
// buyer's and the rich visitor's buttons and their 60 s countdowns, the
// haggling panel with its lines, hearts and modes, the rich visitor's gift and
// the scene NPC's offer.
#include <any>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/IRewardAdCallBack.h"
#include "data/state/CarSaveData.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiAnimation.h"
#include "panels/economy/VisitorActions.h"
#include "ui/UIAttribute.h"
#include "ui/ViewBase.h"

namespace RowPakSpace {
struct PopADConfigData;
}

// The left strip of the main screen. Each visitor kind keeps a countdown of
// its own: a second arrival must not take over the first one's, or that group
// buy would never time out and its cars would stay held.
class LeftPopParentCtrl : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "LeftPopParentCtrl";
    static constexpr int kNoTimer = -999;
    static void Describe(engine::Schema& s) {
        s.Field("tuangouObj", &LeftPopParentCtrl::tuangouObj).Field("btnTuHao", &LeftPopParentCtrl::btnTuHao);
    }

    engine::Ref<engine::GameObject> tuangouObj;
    engine::Ref<engine::ui::Button> btnTuHao;
    int tuanGouTimerID = kNoTimer;
    int tuHaoTimerID = kNoTimer;

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnTuanGouReach();
    void OnTuHaoReach();
    void OnHide(int button, bool success);
    void OnTuHaoClick();
    static void StartCountdown(int& id);
    static void DeleteCountdown(int& id);
    bool listening_ = false;
};

// The group buyer's button: hides itself, then the camera goes to the buyer
// and the haggle opens.
class BtnTuangouUIQ : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "BtnTuangouUIQ";
    static void Describe(engine::Schema& s) { s.Field("btn", &BtnTuangouUIQ::btn); }
    engine::Ref<engine::ui::Button> btn;

protected:
    void Start() override;

private:
    void OnClick();
};

// One line of the dialogue: its text typed in 0.3 s, then its callback 0.3 s later.
class BargainDiaItem : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "BargainDiaItem";
    static constexpr float kTypeSeconds = 0.3f;
    static void Describe(engine::Schema& s) { s.Field("txt", &BargainDiaItem::txt); }
    engine::Ref<engine::ui::Text> txt;

    void Play(const std::string& text, std::function<void()> done);

private:
    engine::Tween typing_;
};

// Two pictures taking turns every 0.3 s while active, the first one first.
class BargainGuangFlash : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "BargainGuangFlash";
    static constexpr float kPeriod = 0.3f;
    static void Describe(engine::Schema& s) { s.Field("img1", &BargainGuangFlash::img1).Field("img2", &BargainGuangFlash::img2); }
    engine::Ref<engine::ui::Image> img1, img2;

protected:
    void OnEnable() override;
    void Update() override;

private:
    void Show(bool first);
    float elapsed_ = 0;
    bool first_ = true;
};

// A heart: full while the buyer's patience reaches its number.
class BargainHeartSwitch : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "BargainHeartSwitch";
    static void Describe(engine::Schema& s) {
        s.Field("heartID", &BargainHeartSwitch::heartID)
            .Field("rObj", &BargainHeartSwitch::rObj)
            .Field("wObj", &BargainHeartSwitch::wObj);
    }
    int heartID = 1;
    engine::Ref<engine::GameObject> rObj, wObj;

protected:
    void Update() override;
};

class BargainPanelUIQ : public Veltrix::UI::ViewBase {
public:
    static constexpr std::string_view kTypeName = "BargainPanelUIQ";
    static void DescribeBindings(Veltrix::ViewBindings<BargainPanelUIQ>& b);
    // The background's heights: the dialogue, and the outcome; the dialogue's
    // lines keep this far inside its bottom edge in either.
    static constexpr float kBigHeight = 800, kLittleHeight = 560;
    static constexpr float kBigLinesInset = 304, kLittleLinesInset = 16;
    static constexpr float kOpeningDelay = 1, kAnswerDelay = 1, kMouthSeconds = 0.3f, kScrollSeconds = 0.3f;

    engine::Ref<engine::GameObject> maskForClickObj;
    engine::Ref<engine::ui::Button> btnBack, btnDialog, btnSuccess, btnFail;
    engine::Ref<engine::GameObject> diaL, diaR;
    engine::Ref<engine::ui::Slider> slider;
    engine::Ref<engine::ui::ScrollRect> rect;
    engine::Ref<engine::RectTransform> content;
    engine::Ref<engine::GameObject> dialogObj, successObj, failObj;
    engine::Ref<engine::RectTransform> bgSet;
    engine::Ref<engine::ui::Text> txtCarNum, txtMarketPrice, txtGukePrice, txtBossPrice;
    engine::Ref<engine::RectTransform> bossMouthTrans, customerMouthTrans;
    bool isLeft = true, isFirst = true;
    std::vector<engine::Ref<engine::GameObject>> listDias;
    double basePrice = 0, maxPrice = 0, firstRange1Price = 0, firstRange2Price = 0, nowSalePrice = 0;
    std::vector<std::shared_ptr<Veltrix::CarSaveData>> listCar;
    engine::Tween bossTween, customerTween;
    bool isSuccess = false, isFail = false;

    void OnOffer();
    void OnSuccess();
    void OnFail();
    void OnSlider(float value);
    // 1 dialogue, 2 success, 3 failure.
    void SwitchPanelMode(int mode);
    const HaggleNumbers& numbers() const { return numbers_; }
    Haggle& haggle() { return haggle_; }

protected:
    void OnAwake(const std::any& data) override;
    void OnShow(const std::any& data) override;
    void AnimateIn(Veltrix::UI::Action finish) override { PlayChildAnimationsIn(std::move(finish)); }
    void AnimateOut(Veltrix::UI::Action finish) override { PlayChildAnimationsOut(std::move(finish)); }

private:
    void CreateDia();
    std::string GetDias(bool buyer);
    void CalculateDamageHeart();
    void CheckOutcome();
    void StopMouths();
    void ClearLines();
    void Hide();

    HaggleNumbers numbers_;
    Haggle haggle_;
    int64_t shows_ = 0;
};

class TuHaoPopupPanelUIQ : public Veltrix::UI::ViewBase {
public:
    static constexpr std::string_view kTypeName = "TuHaoPopupPanelUIQ";
    static void DescribeBindings(Veltrix::ViewBindings<TuHaoPopupPanelUIQ>& b) {
        b.Path("Panel/Body/btnBack", &TuHaoPopupPanelUIQ::btnBack)
            .Path("btnBackMask", &TuHaoPopupPanelUIQ::btnBackMask)
            .Path("Panel/Body/coin/txtCoin", &TuHaoPopupPanelUIQ::txtCoin);
    }

    engine::Ref<engine::ui::Button> btnBack, btnBackMask;
    engine::Ref<engine::ui::Text> txtCoin;
    int dataId = 4;
    const RowPakSpace::PopADConfigData* dataC = nullptr;
    double coinNum = 0;

    void OnTake();
    void OnClose();

protected:
    void OnAwake(const std::any& data) override;
    void OnShow(const std::any& data) override;
    void AnimateIn(Veltrix::UI::Action finish) override { PlayChildAnimationsIn(std::move(finish)); }
    void AnimateOut(Veltrix::UI::Action finish) override { PlayChildAnimationsOut(std::move(finish)); }

private:
    int64_t shows_ = 0;
};

class NpcEventPanel : public Veltrix::UI::ViewBase, public IRewardAdCallBack {
public:
    static constexpr std::string_view kTypeName = "NpcEventPanel";
    static constexpr float kAlpha = 0.7f, kFadeSeconds = 0.2f;
    static void DescribeBindings(Veltrix::ViewBindings<NpcEventPanel>& b) {
        b.Path("closeBtn", &NpcEventPanel::closeBtn)
            .Path("bg", &NpcEventPanel::bg)
            .Path("Panel/Body/normalBtn", &NpcEventPanel::normalBtn)
            .Path("Panel/Body/adBtn", &NpcEventPanel::adBtn)
            .Path("Panel/Body/coin/moneyText", &NpcEventPanel::moneyText)
            .Path("Panel/Body/diaText", &NpcEventPanel::diaText)
            .Path("Panel", &NpcEventPanel::mView);
    }

    engine::Ref<engine::ui::Button> closeBtn, normalBtn, adBtn;
    engine::Ref<engine::ui::Image> bg;
    engine::Ref<engine::ui::Text> moneyText, diaText;
    engine::Ref<engine::ui::UiAnimation> mView;
    double rewardMoney = 0;
    int npcId = 0;

    void OnCloseClick();
    void OnNormalClick();
    void OnAdClick();
    void WatchSuccess(int plf) override;
    void WatchFailed(int, int, int) override {}
    const NpcOffer& offer() const { return offer_; }

protected:
    void OnAwake(const std::any& data) override;
    void OnShow(const std::any& data) override;
    void AnimateIn(Veltrix::UI::Action finish) override { PlayChildAnimationsIn(std::move(finish)); }
    void AnimateOut(Veltrix::UI::Action finish) override;

private:
    void SetBgAlpha(float alpha);
    void Hide();
    NpcOffer offer_;
    engine::Tween fade_;
};

// Makes the visitors' widgets known to template files.
void RegisterVisitorWidgets();

namespace secondgear {
class Game;
}
// Binds the scene's visitor sign to the NPC's offer.
void BindVisitorSeams(secondgear::Game& game);
