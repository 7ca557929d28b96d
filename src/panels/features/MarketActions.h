#pragma once
// The player's actions in the part market: buying a paid box, opening the free
// box, refreshing the market for a claimed reward, the draw that opens a box
// into the inventory, and the developer's second golden finger. Each runs
// through Veltrix::Actions::Run; the market's screens run them from their
// buttons, and so can tests. A step that belongs to the screen (opening the draw
// page, the entry's own looks) is handed in as a callable, in its place in the order.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "core/GameActions.h"
#include "data/config/Rows.h"
#include "panels/features/PartDraw.h"

class IRewardAdCallBack;

// The purchase counter's type of a box: "初级" 1, "中级" 2, "高级" 3, another
// paid grade 1, the free box 4.
int CardBoxTypeNumber(const RowPakSpace::CardBoxConfigData& box);
// The cooldown a purchase or a free opening starts: the first TimesArr value (none: 0).
int CardBoxCooldown(const RowPakSpace::CardBoxConfigData& box);
// Whether a guide stage runs (the guide's seam).
bool MarketGuiding();

// A paid box: refused while the box cools down (its entry shows Buy grey) and,
// unless a guide stage runs (then it is free), when the coins do not cover its
// price (toast 260044). Charges the price, arms the golden eye from the talents,
// selects the box, starts its cooldown (3023) and the switched-on skills'
// cooldowns (3026), runs `openDraw` (the draw page: the draw itself), then
// counts the purchase and reports it.
class BuyPartBox final : public Veltrix::GameAction {
public:
    BuyPartBox(const RowPakSpace::CardBoxConfigData& box, std::function<void()> openDraw)
        : box_(box), openDraw_(std::move(openDraw)) {}
    void Describe(std::string& line) const override;
    std::optional<Veltrix::Refusal> Check() const override;
    void Apply() override;

private:
    const RowPakSpace::CardBoxConfigData& box_;
    std::function<void()> openDraw_;
};

// The free box: refused while a box opens (`canClickFree` off), when no free
// opening is left today, and while it cools down. Counts and reports the
// opening, takes one of the day's openings, then runs `open` (the entry's
// cooldown and the pop-up's draw page).
class OpenFreePartBox final : public Veltrix::GameAction {
public:
    OpenFreePartBox(const RowPakSpace::CardBoxConfigData& box, std::function<void()> open)
        : box_(box), open_(std::move(open)) {}
    void Describe(std::string& line) const override;
    std::optional<Veltrix::Refusal> Check() const override;
    void Apply() override;

private:
    const RowPakSpace::CardBoxConfigData& box_;
    std::function<void()> open_;
};

// The market's refresh: its countdown starts again from the full time (the
// record's time 0, the ticker's timer anew), and every paid box is freed (3024)
// when the countdown's end marked a refresh. The game runs it when the countdown
// ends; a claimed reward runs it early (TakeMarketRefresh).
void RestartPartMarketCountdown();
// Frees every paid box (3024) once after a refresh that the record marks, also
// one that came while the market was closed.
void FreeRefreshedPartBoxes();

// One ask for the market's refresh: a new number at each ask.
struct MarketRefreshAsk {
    int64_t id = 0;
    bool asked = false;
};

// Asks for the reward that refreshes the market at once (position 1005); the
// reward manager calls `screen` back. Refused while a claim is pending.
class RefreshPartMarket final : public Veltrix::GameAction {
public:
    RefreshPartMarket(IRewardAdCallBack* screen, MarketRefreshAsk& ask) : screen_(screen), ask_(ask) {}
    void Describe(std::string& line) const override { line += "RefreshPartMarket"; }
    std::optional<Veltrix::Refusal> Check() const override;
    void Apply() override;

private:
    IRewardAdCallBack* screen_;
    MarketRefreshAsk& ask_;
};

// The delivered reward of an ask, once: the market refreshes now
// (RestartPartMarketCountdown). Refused unless it was asked for.
class TakeMarketRefresh final : public Veltrix::GameAction {
public:
    explicit TakeMarketRefresh(MarketRefreshAsk& ask) : ask_(ask) {}
    void Describe(std::string& line) const override;
    std::optional<Veltrix::ClaimKey> Claim() const override { return Veltrix::ClaimKey{"MarketRefresh", ask_.id}; }
    std::optional<Veltrix::Refusal> Check() const override;
    void Apply() override;

private:
    MarketRefreshAsk& ask_;
};

// Opens the selected box (`DataManager::selBoxPart`): the draw with the
// switches of the game state, every card into the inventory, one save. The
// cards land in `out`.
class DrawPartCards final : public Veltrix::GameAction {
public:
    explicit DrawPartCards(PartDraw::Result& out, PartDraw::Rolls* rolls = nullptr) : out_(out), rolls_(rolls) {}
    void Describe(std::string& line) const override;
    std::optional<Veltrix::Refusal> Check() const override;
    void Apply() override;

private:
    PartDraw::Result& out_;
    PartDraw::Rolls* rolls_;
};

// The developer's key: the golden finger once more on the draw shown, with the
// inventory following the card (the old part taken, the new one added, saved).
// Refused outside a developer run.
class RedoGoldenFinger final : public Veltrix::GameAction {
public:
    explicit RedoGoldenFinger(PartDraw::Result& draw) : draw_(draw) {}
    void Describe(std::string& line) const override { line += "RedoGoldenFinger"; }
    std::optional<Veltrix::Refusal> Check() const override;
    void Apply() override;

private:
    PartDraw::Result& draw_;
};
