#pragma once
// Components that put translated text on screen without code in the views. The
// translations are applied once; a later change of language does not refresh them.
#include <string>
#include <string_view>

#include "core/RunStatic.h"
#include "engine/object/Component.h"
#include "engine/ui/Text.h"

// A text whose content in the template is a numeric text id.
class TextMulLanguage : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "TextMulLanguage";
    engine::Ref<engine::ui::Text> txt;
    engine::Ref<engine::ui::TextMesh> textMesh;

protected:
    void Start() override;
};

class MultiLanTextMesh : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "MultiLanTextMesh";
    static void Describe(engine::Schema& s) {
        s.Field("LanId", &MultiLanTextMesh::LanId)
            .Field("LanExtra", &MultiLanTextMesh::LanExtra)
            .Field("是否换行", &MultiLanTextMesh::是否换行)
            .Field("是否带空格", &MultiLanTextMesh::是否带空格)
            .Field("是否是UI", &MultiLanTextMesh::是否是UI)
            .Field("是否使用控件中字符", &MultiLanTextMesh::是否使用控件中字符);
    }

    engine::Ref<engine::ui::TextMesh> text;
    engine::Ref<engine::ui::RichText> textUgui;
    int LanId = 0;
    std::string LanExtra;  // the one format parameter; empty counts as none given
    bool 是否换行 = false;
    bool 是否带空格 = false;
    bool 是否是UI = false;
    bool 是否使用控件中字符 = false;
    std::string multiStr;

protected:
    void Awake() override;

private:
    void UpdateText(std::string current, const std::function<void(const std::string&)>& set);
};

// A scene-level language flag that nothing else reads.
class TxtMulManager : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "TxtMulManager";
    static void Describe(engine::Schema& s) {
        s.Field("isEnglish", &TxtMulManager::isEnglish)
            .Field("isChinese", &TxtMulManager::isChinese)
            .Field("languageId", &TxtMulManager::languageId);
    }
    static inline RunStatic<engine::Ref<TxtMulManager>, struct TxtMulManagerInstance> Instance{};  // one per run
    bool isEnglish = true;
    bool isChinese = false;
    int languageId = 1;

    bool IsEnglish() const { return languageId == 2; }
    bool IsChinese() const { return languageId == 1; }
    bool IsChineseFanti() const { return languageId == 3; }

protected:
    void Awake() override { Instance = this; }
    void Start() override;
};
