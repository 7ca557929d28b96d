/*
 * Swaps the text of on-screen controls for its translation, fetched from Extension::GetLanguage
 * when a component wakes or starts. TextMulLanguage parses the control's own text as the id, while
 * MultiLanTextMesh can use a configured id instead and post-processes the result in UpdateText
 * before writing it back. TxtMulManager only turns its two flags into a languageId.
 */
#include "ui/MultiLanguage.h"

#include <exception>
#include <iostream>

#include "core/Extension.h"
#include "engine/object/GameObject.h"
#include "engine/util/Log.h"
#include "engine/util/Text.h"

// ---- TextMulLanguage ----

void TextMulLanguage::Start() {
    txt = gameObject()->GetComponent<engine::ui::Text>();
    try {
        // A Text takes precedence; a TextMesh is looked up only when the object has no Text.
        if (engine::ui::Text* t = txt.Get()) {
            t->SetText(Extension::GetLanguage(Extension::ParseTextId(t->text())));
            return;
        }
        textMesh = gameObject()->GetComponent<engine::ui::TextMesh>();
        engine::ui::TextMesh* m = textMesh.Get();
        if (!m) throw std::runtime_error("Object reference not set to an instance of an object");
        m->text = Extension::GetLanguage(Extension::ParseTextId(m->text));
    } catch (const std::exception& e) {
        // The names of the object and its parent are logged before the rethrow, so the failing
        // text can be found in the scene.
        engine::GameObject* o = gameObject();
        engine::Log::Error(o->name());
        engine::Log::Error(o->parent() ? o->parent()->name() : std::string());
        std::cerr << e.what() << '\n';
        throw;
    }
}

// ---- MultiLanTextMesh ----

void MultiLanTextMesh::Awake() {
    // This must come before UpdateText, which takes multiStr as its input in this mode.
    if (!是否使用控件中字符) multiStr = Extension::GetLanguage(LanId, LanExtra);
    if (是否是UI) {
        textUgui = gameObject()->GetComponent<engine::ui::RichText>();
        // The lambda captures this Ref by value. A missing control reads as an empty string and
        // the write is skipped.
        engine::Ref<engine::ui::RichText> target = textUgui;
        UpdateText(target ? target->text() : std::string(), [target](const std::string& s) {
            if (target) target->SetText(s);
        });
    } else {
        text = gameObject()->GetComponent<engine::ui::TextMesh>();
        engine::Ref<engine::ui::TextMesh> target = text;
        UpdateText(target ? target->text : std::string(), [target](const std::string& s) {
            if (target) target->text = s;
        });
    }
}

void MultiLanTextMesh::UpdateText(std::string current, const std::function<void(const std::string&)>& set) {
    std::string s;
    if (是否使用控件中字符) {
        s = Extension::GetLanguage(Extension::ParseTextId(current), LanExtra);
        multiStr = s;
    } else {
        s = multiStr;
    }
    // Both replacements act on the translation, after any id has been parsed from the control.
    if (是否换行) s = engine::ReplaceBackslashN(s);
    if (是否带空格) s = engine::ReplaceBackslashU3000(s);
    set(s);
}

// ---- TxtMulManager ----

void TxtMulManager::Start() {
    // isEnglish wins when both flags are set; with neither, languageId keeps its configured value.
    if (isEnglish) {
        languageId = 2;
        engine::Log::Warning("英文");
    } else if (isChinese) {
        languageId = 1;
        engine::Log::Warning("中文");
    }
}
