#pragma once
// Texts: the UI text (Text), the rich UI text (RichText: rich text always on),
// the 3D world text (TextMesh, state only), their layout and the typed-out
// text tween.
//
// Rich text: the subset <color=#RRGGBB> (or #RRGGBBAA) ... </color>, nestable.
// Any other '<' is shown as it stands; an unclosed colour runs to the end.
//
// Layout (TextLayout): lines broken at '\n', and, when the text wraps, before a
// word that would pass the width (CJK characters break anywhere; a word wider
// than the line breaks by character). No line starts with a closing mark
// (。，」 ) ! ...) nor ends with an opening one (「（ ( ...): the character
// next to the mark moves down with it. Advances come from the font file (Font).
// A text typed out from nothing is laid out on the whole text's lines.
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Math.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Font.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"

namespace engine::ui {

// A run of characters of one colour.
struct TextSpan {
    std::string text;
    Color color;
};

// The visible characters of a text and their colours (tags removed).
std::vector<TextSpan> ParseRichText(std::string_view text, Color baseColor, bool rich = true);
// The text without its colour tags.
std::string StripRichText(std::string_view text);

struct TextRun {
    std::string text;
    Color color;
    float x = 0;  // from the left of the text's rectangle
    float width = 0;
};
struct TextLine {
    std::vector<TextRun> runs;
    float width = 0;
    float top = 0;       // from the top of the text's rectangle, downward
    float baseline = 0;  // from the top, downward
};
struct TextLayout {
    std::vector<TextLine> lines;
    float width = 0;   // widest line
    float height = 0;  // all lines
};

struct TextSettings {
    const Font* font = nullptr;
    float fontSize = 14;
    float lineSpacing = 1;
    bool rich = true;
    bool wrap = true;
    float wrapWidth = 0;  // used when wrapping
    TextAnchor alignment = TextAnchor::UpperLeft;
    Vector2 rectSize;     // for the alignment
    Color color = Color::white();
    // Only this many characters (after tags, '\n' and '\r' are taken out) are
    // placed, each where the whole text puts it: a text being typed out keeps
    // the lines it will have.
    size_t shownCharacters = std::numeric_limits<size_t>::max();
};
TextLayout LayoutText(std::string_view text, const TextSettings& settings);

class Text : public Graphic {
public:
    static constexpr std::string_view kTypeName = "UI.Text";
    enum class HorizontalWrapMode { Wrap = 0, Overflow = 1 };
    enum class VerticalWrapMode { Truncate = 0, Overflow = 1 };

    static void Describe(Schema& s) {
        Graphic::Describe(s);
        s.Field("text", &Text::text_)
            .Field("font", &Text::font)
            .Field("fontSize", &Text::fontSize)
            .Field("lineSpacing", &Text::lineSpacing)
            .Field("supportRichText", &Text::supportRichText)
            .Field("alignment", &Text::alignment)
            .Field("horizontalOverflow", &Text::horizontalOverflow)
            .Field("verticalOverflow", &Text::verticalOverflow);
    }

    Text() { raycastTarget = false; }

    const std::string& text() const { return text_; }
    void SetText(std::string t) {
        text_ = std::move(t);
        typedWhole_.clear();
    }
    // Part of `whole` typed out: `shown`, a beginning of it, laid out on the
    // lines the whole text will have, so no character moves when the rest comes.
    void SetTypedText(std::string shown, std::string whole) {
        text_ = std::move(shown);
        typedWhole_ = std::move(whole);
    }

    std::shared_ptr<const Font> font;  // none: the UI's default font
    int fontSize = 32;
    float lineSpacing = 1;
    bool supportRichText = true;
    TextAnchor alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;

    // The font in use (its own, else the UI's default).
    std::shared_ptr<const Font> ResolvedFont() const;
    // Laid out in the current rectangle.
    TextLayout ComputeLayout() const;
    // Width without wrapping; height wrapped at the current width.
    float preferredWidth() const;
    float preferredHeight() const;
    // The text without tags, as shown.
    std::string VisibleText() const { return supportRichText ? StripRichText(text_) : text_; }

protected:
    std::string text_;
    std::string typedWhole_;  // while typed out: the whole text
};

// The rich UI text: colour tags always read.
class RichText : public Text {
public:
    static constexpr std::string_view kTypeName = "UI.RichText";
    RichText() { supportRichText = true; }
};

// A text placed in the 3D scene (state only; a front end may draw it).
class TextMesh : public Component {
public:
    static constexpr std::string_view kTypeName = "UI.TextMesh";
    static void Describe(Schema& s) {
        s.Field("text", &TextMesh::text)
            .Field("fontSize", &TextMesh::fontSize)
            .Field("characterSize", &TextMesh::characterSize)
            .Field("color", &TextMesh::color)
            .Field("anchor", &TextMesh::anchor);
    }
    std::string text;
    int fontSize = 0;
    float characterSize = 1;
    Color color = Color::white();
    TextAnchor anchor = TextAnchor::UpperLeft;
};

// Types a text out: from its current content to `endValue` over `duration`,
// by UTF-16 units of the visible characters (DOTween-like: the first n visible
// characters of the end text, then the rest of the start text beyond n; so a
// start that is a prefix of the end stays as it is until typing passes it,
// and an empty start types from nothing), linear. Colour tags
// are never shown half-written: a tag comes whole with the character after it.
// Made for the text (KillTarget of the text kills it) and dies with it.
Tween TweenText(Text* text, std::string endValue, float duration, bool richTextEnabled = true);
// The text shown after `units` UTF-16 units of the end text (for tests and tools).
std::string TypedText(std::string_view startValue, std::string_view endValue, size_t units, bool rich);

}  // namespace engine::ui
