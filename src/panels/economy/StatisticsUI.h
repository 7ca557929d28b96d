#pragma once
// The statistics page: a fixed list of rows, each a small component that reads
// the game state and fills its text whenever it becomes active, so every
// opening shows the figures of that moment. While the page is up the coin bar
// is hidden.
#include <any>
#include <string_view>

#include "engine/object/Component.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiAnimation.h"
#include "ui/UIAttribute.h"
#include "ui/ViewBase.h"

class StatisticsUI : public Veltrix::UI::ViewBase {
public:
    static constexpr std::string_view kTypeName = "StatisticsUI";
    static void DescribeBindings(Veltrix::ViewBindings<StatisticsUI>& b) {
        b.Path("Panel", &StatisticsUI::UIview).Path("hideButton", &StatisticsUI::hideButton);
    }

    engine::Ref<engine::ui::UiAnimation> UIview;
    engine::Ref<engine::ui::Button> hideButton;

    void OnHide();

protected:
    void OnAwake(const std::any&) override;
    void OnShow(const std::any&) override {}
    void AnimateIn(Veltrix::UI::Action finish) override;
    void AnimateOut(Veltrix::UI::Action finish) override;
};

// The base of every row: its icon, its title and the figure it fills in.
class StatisticsItemBaseUI : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "StatisticsItemBaseUI";
    static void Describe(engine::Schema& s) {
        s.Field("icon", &StatisticsItemBaseUI::icon)
            .Field("titleText", &StatisticsItemBaseUI::titleText)
            .Field("contentText", &StatisticsItemBaseUI::contentText);
    }

    engine::Ref<engine::ui::Graphic> icon;
    engine::Ref<engine::ui::Text> titleText;
    engine::Ref<engine::ui::Text> contentText;

    virtual void RefreshUI() {}

protected:
    void OnEnable() override { RefreshUI(); }
    void SetContent(const std::string& text);
};

// The income of the last closed minute: "12.3K/min".
class IncomeItemUI : public StatisticsItemBaseUI {
public:
    static constexpr std::string_view kTypeName = "IncomeItemUI";
    static void Describe(engine::Schema& s) { StatisticsItemBaseUI::Describe(s); }
    void RefreshUI() override;
};

// The wages of the staff: "-120/min".
class StaffCostItemUI : public StatisticsItemBaseUI {
public:
    static constexpr std::string_view kTypeName = "StaffCostItemUI";
    static void Describe(engine::Schema& s) { StatisticsItemBaseUI::Describe(s); }
    void RefreshUI() override;
};

// The cars in the garage over its room: "3/5"; also redrawn when the garage
// changes (3082), heard from the row's creation on.
class CarCountItemUI : public StatisticsItemBaseUI {
public:
    static constexpr std::string_view kTypeName = "CarCountItemUI";
    static void Describe(engine::Schema& s) { StatisticsItemBaseUI::Describe(s); }
    void RefreshUI() override;

protected:
    void Awake() override;
    void OnDestroy() override;
};

// The days the garage master logged in.
class DayStatisticsUI : public StatisticsItemBaseUI {
public:
    static constexpr std::string_view kTypeName = "DayStatisticsUI";
    static void Describe(engine::Schema& s) { StatisticsItemBaseUI::Describe(s); }
    void RefreshUI() override;
};

// The parts held, by kind: tyres, interior, engine, chassis and special parts.
class PartsStatisticsUI : public StatisticsItemBaseUI {
public:
    static constexpr std::string_view kTypeName = "PartsStatisticsUI";
    static void Describe(engine::Schema& s) {
        StatisticsItemBaseUI::Describe(s);
        s.Field("lunTaiText", &PartsStatisticsUI::lunTaiText)
            .Field("neiShiText", &PartsStatisticsUI::neiShiText)
            .Field("yinQinText", &PartsStatisticsUI::yinQinText)
            .Field("diPanText", &PartsStatisticsUI::diPanText)
            .Field("teShuText", &PartsStatisticsUI::teShuText);
    }

    engine::Ref<engine::ui::Text> lunTaiText;
    engine::Ref<engine::ui::Text> neiShiText;
    engine::Ref<engine::ui::Text> yinQinText;
    engine::Ref<engine::ui::Text> diPanText;
    engine::Ref<engine::ui::Text> teShuText;

    void RefreshUI() override;
};

// The cars repaired, and of them the perfect ones.
class RepairCarStatisticsUI : public StatisticsItemBaseUI {
public:
    static constexpr std::string_view kTypeName = "RepairCarStatisticsUI";
    static void Describe(engine::Schema& s) { StatisticsItemBaseUI::Describe(s); }
    void RefreshUI() override;
};

// The cars sold and the customers who came.
class SaleCarStatisticsUI : public StatisticsItemBaseUI {
public:
    static constexpr std::string_view kTypeName = "SaleCarStatisticsUI";
    static void Describe(engine::Schema& s) { StatisticsItemBaseUI::Describe(s); }
    void RefreshUI() override;
};

// The car models unlocked, and of them the special ones.
class UnlockCarStatisticsUI : public StatisticsItemBaseUI {
public:
    static constexpr std::string_view kTypeName = "UnlockCarStatisticsUI";
    static void Describe(engine::Schema& s) { StatisticsItemBaseUI::Describe(s); }
    void RefreshUI() override;
};

// Makes the row components known to the template reader (the start-up, once).
void RegisterStatisticsRows();
