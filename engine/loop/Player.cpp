/*
 * Drives one run frame by frame: Step moves the clocks forward, then calls the world's passes, the
 * phase hooks, the routines and the delayed calls in a fixed order. Systems outside the world join
 * by hooks, which plugins can add to the current Player and to later ones. The Time functions read
 * their values through g_player, which the constructor points at the new Player.
 */
#include "engine/loop/Player.h"

#include "engine/io/Resources.h"
#include "engine/util/Log.h"

namespace engine {

namespace {
Player* g_player = nullptr;

// A function-local static is built on first use, so AddPlugin works from another file's static
// initialiser, whatever order globals are set up in.
std::vector<std::function<void(Player&)>>& Plugins() {
    static std::vector<std::function<void(Player&)>> plugins;
    return plugins;
}
}  // namespace

Player::Player() {
    previous_ = g_player;
    g_player = this;
    // Loops over a copy, since a plugin may itself call AddPlugin and grow the list. Such a
    // newcomer runs at once through g_player, already set above, and is not in the copy, so it
    // runs once.
    const auto plugins = Plugins();
    for (const auto& p : plugins) World::Guard(nullptr, "Player plugin", [&] { p(*this); });
}

void Player::AddPlugin(std::function<void(Player&)> plugin) {
    if (!plugin) return;
    Plugins().push_back(plugin);
    if (g_player) World::Guard(nullptr, "Player plugin", [&] { plugin(*g_player); });
}

Player::~Player() {
    world_.Teardown();  // destroy hooks may still schedule; drop that afterwards
    routines_.Clear();
    scheduler_.Clear();
    if (g_player == this) g_player = previous_;
}

Player* Player::Current() { return g_player; }

// Swaps in an extended copy instead of appending, so a RunHooks loop in progress keeps its own
// snapshot and the functions in it stay alive.
Player::HookId Player::AddPhaseHook(Phase phase, std::function<void()> fn) {
    auto next = std::make_shared<std::vector<PhaseHook>>(*hooks_);
    const HookId id = nextHook_++;
    next->push_back({id, phase, std::move(fn)});
    hooks_ = std::move(next);
    return id;
}

void Player::RemovePhaseHook(HookId id) {
    auto next = std::make_shared<std::vector<PhaseHook>>();
    for (const auto& h : *hooks_)
        if (h.id != id) next->push_back(h);
    hooks_ = std::move(next);
}

void Player::RunHooks(Phase phase) {
    auto snapshot = hooks_;
    for (const auto& h : *snapshot) {
        if (h.phase != phase) continue;
        // A hook removed earlier in this phase is still in the snapshot, so its id is looked up in
        // the current list before the call.
        bool live = false;
        for (const auto& cur : *hooks_) live |= cur.id == h.id;
        if (live) World::Guard(nullptr, "Frame hook", h.fn);
    }
}

void Player::Step(double dt) {
    World::Scope scope(&world_);
    ++frame_;
    unscaledDeltaTime_ = static_cast<float>(dt);
    deltaTime_ = unscaledDeltaTime_ * timeScale_;
    time_ += static_cast<double>(deltaTime_);
    unscaledTime_ += static_cast<double>(unscaledDeltaTime_);
    realtime_ += dt;

    World::Guard(nullptr, "Resource pump", [] { Resources::Pump(); });
    RunHooks(Phase::FrameStart);
    RunHooks(Phase::Input);

    fixedPending_ += static_cast<double>(deltaTime_);
    const double step = static_cast<double>(fixedDeltaTime_);
    // A 0.05 s scaled frame with a 0.02 s step runs this twice and carries about 0.01 s over. The
    // tolerance keeps a rounding error from putting off a step that is due.
    while (fixedPending_ + 1e-9 >= step) {
        fixedPending_ -= step;
        fixedTime_ += step;
        inFixed_ = true;
        world_.RunFixedUpdatePass();
        RunHooks(Phase::FixedStep);
        inFixed_ = false;
    }

    world_.RunStartPass();
    world_.RunUpdatePass(frame_);
    RunHooks(Phase::Update);
    routines_.RunPhase();
    scheduler_.RunPhase(time_);
    RunHooks(Phase::Tweens);
    world_.RunLateUpdatePass(frame_);
    RunHooks(Phase::LateUpdate);
    world_.FlushDestroys();
    RunHooks(Phase::FrameEnd);
}

void Player::Run(double seconds, double dt) {
    if (dt <= 0) return;
    double elapsed = 0;
    // Ten sums of 0.1 come to just under 1.0; the tolerance stops Run(1.0, 0.1) from adding an
    // eleventh frame.
    while (elapsed + 1e-12 < seconds) {
        Step(dt);
        elapsed += dt;
    }
}

void Player::SetFocus(bool hasFocus) { world_.SendFocus(hasFocus); }
void Player::SetPause(bool paused) { world_.SendPause(paused); }
void Player::Quit() {
    quit_ = true;
    world_.SendQuit();
}

float Time::deltaTime() { return Player::Current() ? Player::Current()->deltaTime() : 0.0f; }
float Time::unscaledDeltaTime() { return Player::Current() ? Player::Current()->unscaledDeltaTime() : 0.0f; }
float Time::time() { return Player::Current() ? static_cast<float>(Player::Current()->time()) : 0.0f; }
double Time::timeAsDouble() { return Player::Current() ? Player::Current()->time() : 0.0; }
float Time::unscaledTime() { return Player::Current() ? static_cast<float>(Player::Current()->unscaledTime()) : 0.0f; }
float Time::realtimeSinceStartup() {
    return Player::Current() ? static_cast<float>(Player::Current()->realtimeSinceStartup()) : 0.0f;
}
float Time::timeScale() { return Player::Current() ? Player::Current()->timeScale() : 1.0f; }
void Time::SetTimeScale(float scale) {
    if (Player::Current()) Player::Current()->SetTimeScale(scale);
}
uint64_t Time::frameCount() { return Player::Current() ? Player::Current()->frameCount() : 0; }
float Time::fixedDeltaTime() { return Player::Current() ? Player::Current()->fixedDeltaTime() : 0.02f; }

}  // namespace engine
