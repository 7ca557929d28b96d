#pragma once
// What a front end tells on the console: the loading screen's steps, and the
// panels the game opens by itself (offline revenue, the panel a tap opens).
#include <any>
#include <functional>
#include <string>
#include <string_view>

#include "core/Screens.h"

namespace secondgear {

// "hh:mm:ss" of game seconds.
std::string ClockText(double seconds);

// The screens' seam wrapped: the panels a lower layer opens (a tap's panel,
// offline revenue) told, then every request passed on.
class ConsoleScreens final : public Screens {
public:
    // `now`: the run's game time, for the line's stamp.
    ConsoleScreens(Screens& screens, std::function<double()> now) : screens_(screens), now_(std::move(now)) {}
    void ShowTipBar(const std::string& message) override { screens_.ShowTipBar(message); }
    void Show(std::string_view view, std::any data) override;
    void Hide(std::string_view view) override { screens_.Hide(view); }

private:
    void Tell(const std::string& what) const;
    Screens& screens_;
    std::function<double()> now_;
};

// The loading screen's steps, one line each: the hold for the map scene, the
// map waking, load done. Call after every frame.
class LoadingLines {
public:
    void Frame(double simSeconds);
    bool done() const { return done_; }
    // The line for a run that ended before load done; empty after it.
    std::string Unfinished(double simSeconds) const;

private:
    bool held_ = false, woke_ = false, done_ = false;
};

}  // namespace secondgear
