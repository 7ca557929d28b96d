#pragma once
// Extension operations used everywhere: localized texts, the scene money text,
// small value helpers, and lookups, anchoring presets and setters for scene
// objects and widgets.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/DevSwitches.h"
#include "core/LanguageText.h"
#include "engine/object/GameObject.h"
#include "engine/object/Math.h"
#include "engine/object/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

class Extension {
public:
    // Build switches of the run (developer switches; nothing reads them yet).
    static inline DevSwitch<bool, &DevSwitches::extensionIsDebug> IsDebug;
    static inline DevSwitch<int, &DevSwitches::AdPackageType> AdPackageType;
    static inline DevSwitch<bool, &DevSwitches::IsBuildForVideoTeam> IsBuildForVideoTeam;

    // The localized text of the id, formatted with the parameters; empty when
    // the id has no text.
    template <class... Args>
    static std::string GetLanguage(int id, const Args&... params) {
        return LanguageText::Of(id, params...).value_or("");
    }
    template <class... Args>
    static std::string GetLanguageById(int id, const Args&... params) {
        return GetLanguage(id, params...);
    }
    // The string itself is not used.
    template <class... Args>
    static std::string GetLanguage(std::string_view, int id, const Args&... params) {
        return GetLanguage(id, params...);
    }
    template <class... Args>
    static void SetLanguage(std::string_view, int id, const Args&... params) {
        (void)LanguageText::Of(id, params...);
    }

    // ---- localized texts set on widgets ----
    // Sets a UI text to the localized text of the id.
    template <class... Args>
    static void GetLanguage(engine::ui::Text* text, int id, const Args&... params) {
        if (text) text->SetText(GetLanguage(id, params...));
    }
    // Sets a rich UI text to the localized text of the id and returns it.
    template <class... Args>
    static std::string GetLanguage(engine::ui::RichText* text, int id, const Args&... params) {
        std::string s = GetLanguage(id, params...);
        if (text) text->SetText(s);
        return s;
    }
    // Reads the widget's current text as the decimal id (other text throws
    // std::invalid_argument) and replaces it by the localized text.
    template <class... Args>
    static std::string GetLanguage(engine::ui::RichText* text, const Args&... params) {
        if (!text) return {};
        std::string s = GetLanguage(ParseTextId(text->text()), params...);
        text->SetText(s);
        return s;
    }
    template <class... Args>
    static std::string GetLanguage(engine::ui::TextMesh* mesh, const Args&... params) {
        if (!mesh) return {};
        std::string s = GetLanguage(ParseTextId(mesh->text), params...);
        mesh->text = s;
        return s;
    }
    // A text's content as a text id; anything but a decimal int throws std::invalid_argument.
    static int ParseTextId(std::string_view content);

    // ---- buttons ----
    // Adds a click handler (removable only with RemoveAllListeners).
    static void AddListeners(engine::ui::Button* button, std::function<void()> action);
    template <class T, class R>
    static void AddListeners(engine::ui::Button* button, T* owner, R (T::*method)()) {
        if (button) button->onClick.AddListener(owner, method);
    }
    // Removes every click handler added by code; those bound in content stay.
    static void RemoveAllListeners(engine::ui::Button* button);
    // A present button becomes interactable or not.
    static void SetWatchBtnStatus(engine::ui::Button* button, bool on);

    // ---- finding ----
    // The first object named `name` in the parent's tree (the parent included,
    // inactive objects included, depth first); none when absent.
    static engine::GameObject* FindObject(engine::GameObject* parent, std::string_view name);
    // The T on the child at the relative path.
    template <class T>
    static T* FindComponent(engine::Transform* t, std::string_view path) {
        engine::Transform* c = t ? t->Find(path) : nullptr;
        return c ? c->gameObject()->GetComponent<T>() : nullptr;
    }
    static engine::ui::Button* FindBtn(engine::Transform* t, std::string_view path) {
        return FindComponent<engine::ui::Button>(t, path);
    }
    static engine::ui::Image* FindImg(engine::Transform* t, std::string_view path) {
        return FindComponent<engine::ui::Image>(t, path);
    }
    static engine::ui::RichText* FindRichText(engine::Transform* t, std::string_view path) {
        return FindComponent<engine::ui::RichText>(t, path);
    }
    template <class T>
    static T* GetOrAddComponent(engine::GameObject* o) {
        if (!o) return nullptr;
        if (T* t = o->GetComponent<T>()) return t;
        return o->AddComponent<T>();
    }

    // ---- rectangles ----
    // The anchor of SetTopRectOf.
    static inline engine::Vector2 topRect{0.5f, 1};
    // Under `parent` when given; stretched over it, no offset, scale one.
    static void SetFullRectOf(engine::RectTransform* rect, engine::Transform* parent = nullptr);
    // Under `parent` when given; both anchors at topRect, scale one, anchored at (offset, 0).
    static void SetTopRectOf(engine::RectTransform* rect, float offset, engine::Transform* parent = nullptr);
    // Under `parent` when given; anchors along the left edge, scale one, anchored at zero.
    static void SetLeftRectOf(engine::RectTransform* rect, engine::Transform* parent = nullptr);

    // ---- looks ----
    static void SetImageColor(engine::ui::Image* image, engine::Color color);
    static void SetImageColor(engine::ui::Image* image, std::string_view hex);
    static void SetImageColor(engine::ui::Image* image, const char* hex) { SetImageColor(image, std::string_view(hex)); }
    // Green "00C763" when on, grey "8C8C8C" when off.
    static void SetImageColor(engine::ui::Image* image, bool on);
    // Alpha 1 or 0 at once.
    static void SetStatus(engine::ui::CanvasGroup* group, bool on);
    // Kills the group's tweens, then fades its alpha to 1 or 0 over 0.2 s.
    static void SetStatusAnim(engine::ui::CanvasGroup* group, bool on);
    // Destroys the children (at the end of the frame, or at once).
    static void DestroyChild(engine::Transform* t, bool immediate);

    // The floating money text of the scene: below 1000 the number (two
    // decimals when it has a fraction), else the leading group cut to two
    // decimals and its unit (1.23K).
    static std::string MoneyFormat(double money);
    static std::string ToMoneyString(double money) { return MoneyFormat(money); }
    static std::string ToMoneyString(int64_t money);
    static std::string ToMoneyString(int32_t money);
    static std::string ToMoneyString(float money);

    // A colour from "RRGGBB" or "RRGGBBAA" hexadecimal text, with or without a
    // leading "#" (six digits are opaque). Text of another length is read as it
    // is: fewer digits leave the high bytes 0. Text that is no hexadecimal
    // number of at most 8 digits throws std::invalid_argument.
    static engine::Color ToColor(std::string_view text);

    // None gives 0; else rounded to 2 decimals, halves away from zero.
    static double Round(std::optional<double> value);
    // The file name of a path without its extension.
    static std::string GetNameWithoutPath(std::string_view path);
};

class TextExtension {
public:
    template <class... Args>
    static std::string GetLanguage(int id, const Args&... params) {
        return Extension::GetLanguage(id, params...);
    }
    // Reads a UI text's content as the id and replaces it by the localized text.
    template <class... Args>
    static void GetLanguage(engine::ui::Text* text, const Args&... params) {
        if (!text) return;
        text->SetText(Extension::GetLanguage(Extension::ParseTextId(text->text()), params...));
    }
};
