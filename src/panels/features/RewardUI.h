#pragma once
// The reward window: the login tab (one reward a calendar day along seven day
// items and the item of every later day, claimed plain or doubled by a reward
// at 1007) and the online tab (today's online-time rewards, each claimable once
// its wait has run out). The claims are the actions of RewardActions.h.
#include <any>
#include <cstddef>
#include <string_view>
#include <vector>

#include "core/IRewardAdCallBack.h"
#include "engine/object/Component.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiAnimation.h"
#include "panels/features/RewardActions.h"
#include "ui/UIAttribute.h"
#include "ui/ViewBase.h"

struct OnlineItemUIData;

// One day item of the login tab. Its background and its day are the first
// picture and the first text under it.
class LoginItemUI : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "LoginItemUI";
    static void Describe(engine::Schema& s) {
        s.Field("isGetIamge", &LoginItemUI::isGetIamge).Field("isCurrentDay", &LoginItemUI::isCurrentDay);
    }

    engine::Ref<engine::GameObject> isGetIamge;
    engine::Ref<engine::ui::Text> dayText;
    engine::Ref<engine::ui::Image> BG;
    engine::Ref<engine::GameObject> isCurrentDay;

    virtual void SetGetUI();
    virtual void SetNotGetUI();

protected:
    void Awake() override;
};

// The item of every day after the seventh.
class LoginItemExtraUI : public LoginItemUI {
public:
    static constexpr std::string_view kTypeName = "LoginItemExtraUI";
    static void Describe(engine::Schema& s) {
        LoginItemUI::Describe(s);
        s.Field("carText", &LoginItemExtraUI::carText).Field("profitText", &LoginItemExtraUI::profitText);
    }

    engine::Ref<engine::ui::Text> carText;
    engine::Ref<engine::ui::Text> profitText;

    void SetGetUI() override;
    void SetNotGetUI() override;
};

class LoginUI : public engine::Component, public IRewardAdCallBack {
public:
    static constexpr std::string_view kTypeName = "LoginUI";
    static void Describe(engine::Schema& s) {
        s.Field("loginItemUIs", &LoginUI::loginItemUIs)
            .Field("moreItem", &LoginUI::moreItem)
            .Field("normalButton", &LoginUI::normalButton)
            .Field("doubleGetButton", &LoginUI::doubleGetButton);
    }

    std::vector<engine::Ref<LoginItemUI>> loginItemUIs;
    engine::Ref<LoginItemExtraUI> moreItem;
    engine::Ref<engine::ui::Button> normalButton;
    engine::Ref<engine::ui::Button> doubleGetButton;

    // The day items, the marker of the day to claim and the two buttons.
    void RefreshUI();
    // The claim, plain (1) or doubled (2, after the reward at 1007).
    void GetReward(int multiple);
    // The doubled claim's ask.
    void AskDouble();
    const LoginAsk& Ask() const { return ask_; }

    void WatchSuccess(int plf) override;
    void WatchFailed(int, int, int) override {}

protected:
    void Start() override;
    void Update() override;

private:
    LoginAsk ask_;
};

// One online-time reward of today: its record is SystemData::onlineItemDatas[index].
class OnlineItemUI : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "OnlineItemUI";
    static void Describe(engine::Schema& s) {
        s.Field("timeText", &OnlineItemUI::timeText)
            .Field("getButton", &OnlineItemUI::getButton)
            .Field("timeImage", &OnlineItemUI::timeImage)
            .Field("hasGetImage", &OnlineItemUI::hasGetImage)
            .Field("canGetImageBG", &OnlineItemUI::canGetImageBG)
            .Field("canNotGetImageBG", &OnlineItemUI::canNotGetImageBG)
            .Field("titleText", &OnlineItemUI::titleText)
            .Field("nameText", &OnlineItemUI::nameText)
            .Field("rewardText", &OnlineItemUI::rewardText)
            .Field("iconImage", &OnlineItemUI::iconImage)
            .Field("rewardImage", &OnlineItemUI::rewardImage)
            .Field("countText", &OnlineItemUI::countText);
    }

    engine::Ref<engine::ui::Text> timeText;
    engine::Ref<engine::ui::Button> getButton;
    engine::Ref<engine::GameObject> timeImage;
    engine::Ref<engine::GameObject> hasGetImage;
    engine::Ref<engine::GameObject> canGetImageBG, canNotGetImageBG;
    engine::Ref<engine::ui::Text> titleText, nameText, rewardText;
    engine::Ref<engine::ui::Image> iconImage, rewardImage;
    engine::Ref<engine::ui::Text> countText;

    // Binds the entry to its record and fills in what does not change.
    void Init(size_t index);
    // Its record; null once the list was emptied.
    OnlineItemUIData* data() const;
    void Claim();
    // The time left and the look of its state.
    void Refresh();

protected:
    void Update() override { Refresh(); }

private:
    size_t index_ = 0;
    // What is drawn: the whole seconds shown and the state (0 waiting, 1 due, 2
    // claimed); -1 before the first draw. A frame that changes neither redraws nothing.
    int shownSeconds_ = 0, shownState_ = -1;
};

class OnlineUI : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "OnlineUI";
    static void Describe(engine::Schema& s) {
        s.Field("item", &OnlineUI::item).Field("parentTransform", &OnlineUI::parentTransform).Field("timeSlider", &OnlineUI::timeSlider);
    }

    engine::Ref<OnlineItemUI> item;  // the entry template
    engine::Ref<engine::Transform> parentTransform;
    engine::Ref<engine::ui::Slider> timeSlider;
    std::vector<engine::Ref<OnlineItemUI>> items;

protected:
    void Awake() override;
    void Update() override;
};

class RewardUI : public Veltrix::UI::ViewBase {
public:
    static constexpr std::string_view kTypeName = "RewardUI";
    static void Describe(engine::Schema& s) { s.Field("minuetList", &RewardUI::minuetList); }
    static void DescribeBindings(Veltrix::ViewBindings<RewardUI>& b) {
        b.Path("Panel", &RewardUI::UIview)
            .Path("Panel/Body/loginUI", &RewardUI::loginUI)
            .Path("Panel/Body/onlineUI", &RewardUI::onlineUI)
            .Path("hideButton", &RewardUI::hideButton)
            .Path("Panel/Body/toggleLogin", &RewardUI::toggleLogin)
            .Path("Panel/Body/toggleOnline", &RewardUI::toggleOnline)
            .Path("Panel/Body/toggleLogin/loginText", &RewardUI::loginText)
            .Path("Panel/Body/toggleOnline/onlineText", &RewardUI::onlineText)
            .Path("Panel/Body/toggleOnline/rewardWarningImage", &RewardUI::rewardWarningImage);
    }

    engine::Ref<engine::ui::UiAnimation> UIview;
    engine::Ref<LoginUI> loginUI;
    engine::Ref<OnlineUI> onlineUI;
    engine::Ref<engine::ui::Button> hideButton;
    engine::Ref<engine::ui::Toggle> toggleLogin, toggleOnline;
    engine::Ref<engine::ui::Text> loginText, onlineText;
    std::vector<engine::Ref<engine::ui::Text>> minuetList;
    engine::Ref<engine::GameObject> rewardWarningImage;
    float rewardWarningTime = 0;

    void ShowLogin();
    void ShowOnline();
    void Btn_Tog_Login_Click(bool value);
    void Btn_Tog_Online_Click(bool value);
    void Hide();

protected:
    void OnAwake(const std::any&) override;
    void OnShow(const std::any&) override;
    void OnUpdate() override;
    void AnimateIn(Veltrix::UI::Action finish) override { PlayChildAnimationsIn(std::move(finish)); }
    void AnimateOut(Veltrix::UI::Action finish) override { PlayChildAnimationsOut(std::move(finish)); }

private:
    void ShowRewardWarning();
};

// Makes the window's parts known to template files.
void RegisterRewardWidgets();
