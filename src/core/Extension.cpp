/*
 * Converts amounts, colours, ids and paths to or from text, and applies small layout and state
 * changes to UI objects. The money overloads all end in MoneyFormat, and the image colour
 * overloads in the one that takes a Color. Helpers given a null UI object do nothing, while colour
 * and id text that cannot be parsed throws std::invalid_argument.
 */
#include "core/Extension.h"

#include <cmath>
#include <stdexcept>

#include "core/VoNumber.h"
#include "engine/object/World.h"
#include "engine/tween/Tween.h"
#include "engine/util/NumberText.h"

std::string Extension::MoneyFormat(double m) {
    if (!std::isfinite(m)) return engine::DoubleToText(m);  // no amount is; never a crash
    // Negative amounts take this branch too, so they are never shortened with a unit.
    if (m < 1000) {
        if (m != std::floor(m)) return engine::FixedText(m, 2);
        return engine::DoubleToText(m);
    }
    const std::string s = engine::FormatNumber(m, "0");
    const size_t L = s.size();
    // t is the count of integer digits to show and u the unit index. 1234567 has 7 digits, so t =
    // 1 and u = 2, and "123" is kept for 1.23.
    size_t t = L % 3;
    int u = static_cast<int>(L / 3);
    // A length divisible by 3 shows a full group of three instead of none: 123456 gives t = 3 and
    // u = 1, so "12345" is kept for 123.45.
    if (t == 0) {
        t = 3;
        u -= 1;
    }
    // One to three integer digits and two decimals, cut.
    return VoNumber::Hundredths(std::stoll(s.substr(0, t + 2))) + VoNumber::UnitText(u);
}

std::string Extension::ToMoneyString(int64_t money) {
    return MoneyFormat(engine::ParseDouble(engine::IntToText(money)).value_or(0));
}

std::string Extension::ToMoneyString(int32_t money) { return ToMoneyString(static_cast<int64_t>(money)); }

std::string Extension::ToMoneyString(float money) {
    // Goes through the float's decimal text instead of widening it, so the binary tail of the
    // float does not reach the format.
    return MoneyFormat(engine::ParseDouble(engine::FloatToText(money)).value_or(0));
}

engine::Color Extension::ToColor(std::string_view text) {
    std::string hex(text);
    if (!hex.empty() && hex[0] == '#') hex.erase(0, 1);
    // Six digits mean an opaque colour: "#00C763" becomes 00C763FF, which gives red 0, green
    // 199/255, blue 99/255 and alpha 1.
    if (hex.size() == 6) hex += "FF";
    const auto v = engine::ParseHex32(hex);
    if (!v) throw std::invalid_argument("\"" + std::string(text) + "\" is not a hexadecimal colour");
    auto byte = [&](int shift) { return static_cast<float>((*v >> shift) & 0xFFu) / 255.0f; };
    return {byte(24), byte(16), byte(8), byte(0)};
}

double Extension::Round(std::optional<double> value) {
    if (!value) return 0;
    // NaN and the infinities return as they are, before the text round trip whose fallback is 0.
    if (!std::isfinite(*value)) return *value;
    // As a decimal of the double's 15 significant digits, so 1.005 gives 1.01.
    return engine::ParseDouble(engine::FixedText(*value, 2)).value_or(0);
}

std::string Extension::GetNameWithoutPath(std::string_view path) {
    const size_t slash = path.find_last_of("/\\");
    std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    // The dot is sought only after the last slash, so dots in folder names do not count, and only
    // the last extension goes: "a.b/icon.tar.gz" gives "icon.tar".
    const size_t dot = name.rfind('.');
    if (dot != std::string_view::npos) name = name.substr(0, dot);
    return std::string(name);
}

int Extension::ParseTextId(std::string_view content) {
    const auto id = engine::ParseInt(content);
    if (!id) throw std::invalid_argument("Input string was not in a correct format: \"" + std::string(content) + "\"");
    return *id;
}

void Extension::AddListeners(engine::ui::Button* button, std::function<void()> action) {
    if (button) button->onClick.AddListener(std::move(action));
}

void Extension::RemoveAllListeners(engine::ui::Button* button) {
    if (button) button->onClick.RemoveAllListeners();
}

void Extension::SetWatchBtnStatus(engine::ui::Button* button, bool on) {
    if (button) button->SetInteractable(on);
}

engine::GameObject* Extension::FindObject(engine::GameObject* parent, std::string_view name) {
    return parent ? parent->FindInDescendants(name, true) : nullptr;
}

void Extension::SetFullRectOf(engine::RectTransform* rect, engine::Transform* parent) {
    if (!rect) return;
    if (parent) rect->SetParent(parent, false);
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 1});
    // With the anchors on the parent's opposite corners, a zero size delta makes the rect as large
    // as its parent.
    rect->SetSizeDelta({0, 0});
    rect->SetLocalScale({1, 1, 1});
    rect->SetLocalPosition({0, 0, 0});
}

void Extension::SetTopRectOf(engine::RectTransform* rect, float offset, engine::Transform* parent) {
    if (!rect) return;
    if (parent) rect->SetParent(parent, false);
    rect->SetAnchorMin(topRect);
    // Both anchors share one point, so the rect keeps its own size and offset only shifts it
    // sideways.
    rect->SetAnchorMax(topRect);
    rect->SetLocalScale({1, 1, 1});
    rect->SetAnchoredPosition({offset, 0});
}

void Extension::SetLeftRectOf(engine::RectTransform* rect, engine::Transform* parent) {
    if (!rect) return;
    if (parent) rect->SetParent(parent, false);
    rect->SetAnchorMin({0, 0});
    // The anchors span the parent's left edge; the size delta is left as the caller had it.
    rect->SetAnchorMax({0, 1});
    rect->SetLocalScale({1, 1, 1});
    rect->SetAnchoredPosition({0, 0});
}

void Extension::SetImageColor(engine::ui::Image* image, engine::Color color) {
    if (image) image->SetColor(color);
}

// The text is parsed before the image is checked, so a bad colour throws even when the image is
// null.
void Extension::SetImageColor(engine::ui::Image* image, std::string_view hex) { SetImageColor(image, ToColor(hex)); }

void Extension::SetImageColor(engine::ui::Image* image, bool on) {
    SetImageColor(image, std::string_view(on ? "00C763" : "8C8C8C"));
}

void Extension::SetStatus(engine::ui::CanvasGroup* group, bool on) {
    if (group) group->alpha = on ? 1.0f : 0.0f;
}

void Extension::SetStatusAnim(engine::ui::CanvasGroup* group, bool on) {
    if (!group) return;
    // Ends the group's running tweens first, otherwise an earlier fade would keep writing alpha
    // against this one. The new fade starts from the current alpha, so reversing midway does not
    // jump.
    engine::TweenManager::Shared().KillTarget(group);
    engine::Ref<engine::ui::CanvasGroup> g(group);
    // Both lambdas test the Ref on each call: an empty one reads as 0 and takes no write.
    engine::TweenFloat([g] { return g ? g->alpha : 0.0f; },
                       [g](float a) {
                           if (g) g->alpha = a;
                       },
                       on ? 1.0f : 0.0f, 0.2f, group, group->LifeToken());
}

void Extension::DestroyChild(engine::Transform* t, bool immediate) {
    if (!t) return;
    // A transform that belongs to no world keeps its children.
    if (engine::World* w = t->world()) w->DestroyChildren(t->gameObject(), immediate);
}
