/*
 * Turns text with colour tags into aligned, coloured runs, and types text out over time.
 * ParseRichText() cuts the text into spans, and LayoutText() decodes them into glyphs, wraps these
 * into lines and places the lines in the rectangle. Text gathers font and settings for it, both
 * for display and for preferred sizes. TweenText() feeds growing pieces from TypedText() to the
 * component; when it types from nothing it also passes the whole end text, so ComputeLayout() can
 * break lines as they will finally stand.
 */
#include "engine/ui/Text.h"

#include <cmath>
#include <cstddef>
#include <limits>

#include "engine/object/GameObject.h"
#include "engine/ui/Font.h"
#include "engine/ui/UiSystem.h"

namespace engine::ui {
namespace {

// One code point from UTF-8 at `i` (advancing it); a bad byte reads as U+FFFD.
char32_t Decode(std::string_view s, size_t& i) {
    // Needs i < s.size(). The leading bits give the length: E4 BD A0 starts with 1110, so three
    // bytes, and their payload bits 4, 3D and 20 join to U+4F60.
    const auto b = static_cast<unsigned char>(s[i]);
    int len = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
    if (len == 0 || i + static_cast<size_t>(len) > s.size()) {
        // Only one byte is skipped, so a valid character right after a broken sequence is still
        // read.
        ++i;
        return 0xFFFD;
    }
    char32_t cp = len == 1 ? b : len == 2 ? (b & 0x1F) : len == 3 ? (b & 0x0F) : (b & 0x07);
    for (int k = 1; k < len; ++k) {
        const auto c = static_cast<unsigned char>(s[i + static_cast<size_t>(k)]);
        if ((c >> 6) != 2) {
            ++i;
            return 0xFFFD;
        }
        cp = (cp << 6) | (c & 0x3F);
    }
    i += static_cast<size_t>(len);
    return cp;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// A colour tag at `i`: its length, and the colour for an opening tag.
size_t ColorTag(std::string_view s, size_t i, bool& opening, Color& color) {
    // A result of 0 means no tag here, and callers then treat the '<' as plain text. That goes for
    // anything but the closing tag and a hex colour of 6 or 8 digits.
    if (s.compare(i, 8, "</color>") == 0) {
        opening = false;
        return 8;
    }
    if (s.compare(i, 8, "<color=#") != 0) return 0;
    size_t j = i + 8;
    size_t digits = 0;
    while (j + digits < s.size() && HexDigit(s[j + digits]) >= 0) ++digits;
    if ((digits != 6 && digits != 8) || j + digits >= s.size() || s[j + digits] != '>') return 0;
    // Alpha starts at 1 and stays so when only six digits are given. FF8000 gives 1, 128 / 255 and
    // 0.
    float ch[4] = {0, 0, 0, 1};
    for (size_t k = 0; k < digits / 2; ++k)
        ch[k] = static_cast<float>(HexDigit(s[j + 2 * k]) * 16 + HexDigit(s[j + 2 * k + 1])) / 255.0f;
    color = {ch[0], ch[1], ch[2], ch[3]};
    opening = true;
    // The whole tag in bytes: prefix, digits and '>', so 15 for a six-digit colour.
    return 8 + digits + 1;
}

// These characters are wrap units of their own in LayoutText(), so lines can break between them
// without a space.
bool IsWideChar(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x3000 && c <= 0x303F) || (c >= 0x20000 && c <= 0x3FFFD);
}

// Marks that may not start a line: they close or end what stands before them.
bool NoBreakBefore(char32_t c) {
    switch (c) {
        case U',': case U'.': case U'!': case U'?': case U';': case U':': case U')': case U']': case U'}':
        case U'%': case U'\u2019': case U'\u201D': case U'\u2026': case U'\u2025': case U'\u00B7':
        case U'\u3001': case U'\u3002': case U'\u3009': case U'\u300B': case U'\u300D': case U'\u300F':
        case U'\u3011': case U'\u3015': case U'\u3017': case U'\u3019': case U'\u301B': case U'\u301E':
        case U'\u30FB': case U'\uFF01': case U'\uFF09': case U'\uFF0C': case U'\uFF0E': case U'\uFF1A':
        case U'\uFF1B': case U'\uFF1F': case U'\uFF3D': case U'\uFF5D': case U'\uFF05':
            return true;
        default:
            return false;
    }
}

// Marks that may not end a line: they open what follows them.
bool NoBreakAfter(char32_t c) {
    switch (c) {
        case U'(': case U'[': case U'{': case U'\u2018': case U'\u201C': case U'\u3008': case U'\u300A':
        case U'\u300C': case U'\u300E': case U'\u3010': case U'\u3014': case U'\u3016': case U'\u3018':
        case U'\u301A': case U'\u301D': case U'\uFF08': case U'\uFF3B': case U'\uFF5B':
            return true;
        default:
            return false;
    }
}

// Holds offsets into a span, not text, so the spans must stay unchanged until the runs are built.
struct Glyph {
    char32_t cp;
    size_t begin, end;  // bytes in the span's text
    size_t span;
    float advance;
};

void AppendUtf8(std::string& out, std::string_view src, size_t begin, size_t end) { out.append(src.substr(begin, end - begin)); }

}  // namespace

// The bottom of the stack is the base colour and is never popped, so a stray closing tag vanishes
// without effect. "a<color=#FF0000>b</color>c" gives three spans: base, red, base.
std::vector<TextSpan> ParseRichText(std::string_view text, Color base, bool rich) {
    std::vector<TextSpan> spans;
    std::vector<Color> stack{base};
    std::string cur;
    auto flush = [&] {
        if (!cur.empty()) spans.push_back({std::move(cur), stack.back()});
        cur.clear();
    };
    for (size_t i = 0; i < text.size();) {
        if (rich && text[i] == '<') {
            bool opening = false;
            Color c;
            if (const size_t n = ColorTag(text, i, opening, c)) {
                // Must come before the stack changes, since the collected text belongs to the
                // colour in force until now.
                flush();
                if (opening) stack.push_back(c);
                else if (stack.size() > 1) stack.pop_back();
                i += n;
                continue;
            }
        }
        cur.push_back(text[i]);
        ++i;
    }
    flush();
    return spans;
}

std::string StripRichText(std::string_view text) {
    std::string out;
    // The colour passed is irrelevant, as only the text of the spans is kept.
    for (const auto& s : ParseRichText(text, Color::white(), true)) out += s.text;
    return out;
}

TextLayout LayoutText(std::string_view text, const TextSettings& st) {
    TextLayout layout;
    const Font* font = st.font;
    std::shared_ptr<const Font> fallback;
    if (!font) {
        // The local shared pointer keeps the fallback font alive for the whole layout.
        fallback = Font::Fallback();
        font = fallback.get();
    }
    const float size = st.fontSize;
    const auto spans = ParseRichText(text, st.color, st.rich);

    // Glyphs with their advances, lines split at '\n'.
    std::vector<std::vector<Glyph>> paragraphs(1);
    for (size_t si = 0; si < spans.size(); ++si) {
        const std::string& t = spans[si].text;
        for (size_t i = 0; i < t.size();) {
            const size_t b = i;
            const char32_t cp = Decode(t, i);
            if (cp == '\n') {
                // Started even if nothing follows, so "a\n\nb" yields three lines. Empty text
                // likewise yields one empty line with a full line's height.
                paragraphs.emplace_back();
                continue;
            }
            if (cp == '\r') continue;
            paragraphs.back().push_back({cp, b, i, si, font->Advance(cp, size)});
        }
    }
    const float lineHeight = font->LineHeight(size) * st.lineSpacing;
    // An infinite width lets the same wrapping code run when wrapping is off or the width is not
    // positive.
    const float maxWidth = st.wrap && st.wrapWidth > 0 ? st.wrapWidth : std::numeric_limits<float>::infinity();

    std::vector<std::vector<Glyph>> lines;
    for (auto& para : paragraphs) {
        // A word with its trailing spaces, or one wide character.
        auto unitEnd = [&](size_t i) {
            size_t j = i;
            if (IsWideChar(para[j].cp)) {
                ++j;
            } else {
                while (j < para.size() && para[j].cp != ' ' && !IsWideChar(para[j].cp)) ++j;
                while (j < para.size() && para[j].cp == ' ') ++j;
            }
            return j == i ? j + 1 : j;
        };
        auto mayBreak = [](char32_t before, char32_t after) { return !NoBreakAfter(before) && !NoBreakBefore(after); };
        std::vector<Glyph> line;
        float width = 0;
        size_t i = 0;
        while (i < para.size()) {
            // The next unbreakable piece: units joined where a mark forbids the break
            // between them, so a closing mark takes the character before it down.
            size_t j = unitEnd(i);
            while (j < para.size() && para[j - 1].cp != ' ' && !mayBreak(para[j - 1].cp, para[j].cp)) j = unitEnd(j);
            // Ink width stops at the last non-space, so trailing spaces never push a word down.
            // With a limit of 100 and 60 used, a word of 40 plus a space of 5 still fits; the line
            // then stands at 105 and the next word wraps.
            float pieceWidth = 0, inkWidth = 0;
            for (size_t k = i; k < j; ++k) {
                pieceWidth += para[k].advance;
                if (para[k].cp != ' ') inkWidth = pieceWidth;
            }
            // An empty line takes any piece, however wide; otherwise the branch that starts a new
            // line would repeat without end.
            if (width + inkWidth <= maxWidth || line.empty()) {
                if (line.empty() && inkWidth > maxWidth) {
                    // A piece wider than the line breaks by character, where the marks allow.
                    for (size_t k = i; k < j; ++k) {
                        if (!line.empty() && width + para[k].advance > maxWidth && para[k].cp != ' ') {
                            // Walks back to the last place where the marks allow a break. For
                            // "ab(" followed by "c", a break after '(' is refused and one before
                            // it allowed, so '(' moves down with "c". If no place allows it, the
                            // line breaks at its end anyway.
                            size_t b = line.size();
                            auto allowed = [&](size_t at) {
                                return mayBreak(line[at - 1].cp, at < line.size() ? line[at].cp : para[k].cp);
                            };
                            while (b > 1 && !allowed(b)) --b;
                            if (!allowed(b)) b = line.size();
                            std::vector<Glyph> rest(line.begin() + static_cast<std::ptrdiff_t>(b), line.end());
                            line.resize(b);
                            lines.push_back(std::move(line));
                            line = std::move(rest);
                            // The glyphs carried over already take up room on the new line, so the
                            // width is summed again from them.
                            width = 0;
                            for (const Glyph& g : line) width += g.advance;
                        }
                        line.push_back(para[k]);
                        width += para[k].advance;
                    }
                } else {
                    for (size_t k = i; k < j; ++k) line.push_back(para[k]);
                    width += pieceWidth;
                }
                i = j;
            } else {
                // i stays put, so the same piece is tried again on the empty line, where it is
                // always taken.
                lines.push_back(std::move(line));
                line.clear();
                width = 0;
            }
        }
        lines.push_back(std::move(line));
    }

    // Runs per line, aligned in the rectangle.
    const int align = static_cast<int>(st.alignment);
    // The alignment value is read as a cell in rows of three: 5 is column 2 and row 1, which gives
    // factors 1 and 0.5, the right edge at middle height.
    const float hAlign = (align % 3) * 0.5f, vAlign = (align / 3) * 0.5f;
    float y = 0;
    size_t placed = 0;
    for (auto& glyphs : lines) {
        TextLine line;
        float x = 0, ink = 0;
        for (const Glyph& g : glyphs) {
            // Glyphs past the limit add no text but still advance x and the ink width below, so
            // the visible part stands where it will in the full text. Spaces count towards the
            // limit; line breaks do not.
            if (placed++ < st.shownCharacters) {
                const TextSpan& span = spans[g.span];
                // A run ends where the colour changes, not where a span does, so neighbouring
                // spans of equal colour share one.
                if (line.runs.empty() || line.runs.back().color != span.color) line.runs.push_back({"", span.color, x, 0});
                AppendUtf8(line.runs.back().text, span.text, g.begin, g.end);
                line.runs.back().width += g.advance;
            }
            x += g.advance;
            // Trailing spaces are left out of the line width, so they do not shift centred or
            // right-aligned text.
            if (g.cp != ' ') ink = x;
        }
        line.width = ink;
        line.top = y;
        line.baseline = y + font->Ascent(size);
        y += lineHeight;
        layout.width = std::max(layout.width, line.width);
        layout.lines.push_back(std::move(line));
    }
    layout.height = layout.lines.empty() ? 0 : y;
    // Text taller than the rectangle gives a negative offset: height 140 in 100, centred, starts
    // at -20 and overflows equally at both ends. Lines that are too wide behave the same way
    // across.
    const float dy = (st.rectSize.y - layout.height) * vAlign;
    for (auto& line : layout.lines) {
        const float dx = (st.rectSize.x - line.width) * hAlign;
        line.top += dy;
        line.baseline += dy;
        for (auto& run : line.runs) run.x += dx;
    }
    return layout;
}

// ---- Text ----

std::shared_ptr<const Font> Text::ResolvedFont() const {
    // The component's own font comes first, then the UI system's default, and the built-in
    // fallback only when there is no UI system.
    if (font) return font;
    if (UiSystem* ui = UiSystem::Of(this)) return ui->DefaultFont();
    return Font::Fallback();
}

namespace {
TextSettings SettingsOf(const Text& t, const Font* f, bool wrap) {
    TextSettings s;
    s.font = f;
    s.fontSize = static_cast<float>(t.fontSize);
    s.lineSpacing = t.lineSpacing;
    s.rich = t.supportRichText;
    s.alignment = t.alignment;
    s.color = t.color();
    const RectTransform* rt = t.rectTransform();
    // Without a rectangle the size is zero, and the zero wrap width then turns wrapping off in
    // LayoutText().
    s.rectSize = rt ? rt->rect().size() : Vector2{};
    s.wrap = wrap && t.horizontalOverflow == Text::HorizontalWrapMode::Wrap;
    s.wrapWidth = s.rectSize.x;
    return s;
}
}  // namespace

namespace {
// The characters a layout places of `text` (tags, '\n' and '\r' left out).
std::u32string Placed(std::string_view text, bool rich) {
    // Has to count exactly what LayoutText() places, because the length of the result is used as
    // its shownCharacters.
    const std::string visible = rich ? StripRichText(text) : std::string(text);
    std::u32string out;
    for (size_t i = 0; i < visible.size();)
        if (const char32_t cp = Decode(visible, i); cp != '\n' && cp != '\r') out.push_back(cp);
    return out;
}
}  // namespace

TextLayout Text::ComputeLayout() const {
    // The settings hold only a raw font pointer, so f must live until the layout is done.
    const auto f = ResolvedFont();
    TextSettings settings = SettingsOf(*this, f.get(), true);
    if (!typedWhole_.empty()) {
        const std::u32string shown = Placed(text_, supportRichText), whole = Placed(typedWhole_, supportRichText);
        // The full text is laid out only while the current text is still a beginning of it: "Hel"
        // out of "Hello" shows 3 characters. On a mismatch the current text is laid out by itself.
        if (whole.compare(0, shown.size(), shown) == 0) {
            settings.shownCharacters = shown.size();
            return LayoutText(typedWhole_, settings);
        }
    }
    return LayoutText(text_, settings);
}

// Measured without wrapping, so this is the widest line between explicit line breaks.
float Text::preferredWidth() const {
    const auto f = ResolvedFont();
    return LayoutText(text_, SettingsOf(*this, f.get(), false)).width;
}

// Wraps at the rectangle's present width, so the width must be settled before this height means
// anything.
float Text::preferredHeight() const {
    const auto f = ResolvedFont();
    return LayoutText(text_, SettingsOf(*this, f.get(), true)).height;
}

// ---- typing ----

std::string TypedText(std::string_view start, std::string_view end, size_t units, bool rich) {
    // The end text: tags come whole with the character after them; n UTF-16
    // units of visible characters.
    std::string out;
    size_t shown = 0;
    size_t i = 0;
    while (i < end.size()) {
        if (rich && end[i] == '<') {
            bool opening = false;
            Color c;
            if (const size_t n = ColorTag(end, i, opening, c)) {
                // An opening tag waits for the character it colours; closing tags are still taken
                // once the count is reached.
                if (shown >= units && opening) break;
                out.append(end.substr(i, n));
                i += n;
                continue;
            }
        }
        size_t j = i;
        const char32_t cp = Decode(end, j);
        const size_t w = cp > 0xFFFF ? 2 : 1;
        // A character above U+FFFF counts as two units and is never split; with one unit left it
        // waits for the next step.
        if (shown + w > units) break;
        out.append(end.substr(i, j - i));
        shown += w;
        i = j;
    }
    // Closing tags right after the last character belong to it.
    while (rich && i < end.size() && end.compare(i, 8, "</color>") == 0) {
        out.append("</color>");
        i += 8;
    }
    // Then the start text's visible characters beyond n.
    const std::string startVisible = rich ? StripRichText(start) : std::string(start);
    // The typed part covers the start text from the left: "Hello" typed over with "Bye" at 2 units
    // reads "Byllo". At 0 units the whole start text is still there, without its tags.
    size_t skipped = 0, k = 0;
    while (k < startVisible.size() && skipped < units) {
        const char32_t cp = Decode(startVisible, k);
        skipped += cp > 0xFFFF ? 2 : 1;
    }
    if (skipped >= units && k < startVisible.size()) out.append(startVisible.substr(k));
    return out;
}

Tween TweenText(Text* text, std::string endValue, float duration, bool richTextEnabled) {
    if (!text) return {};
    // The callback goes through this reference, so it does nothing once the text is gone.
    Ref<Text> target(text);
    const std::string start = text->text();
    const std::string visible = richTextEnabled ? StripRichText(endValue) : endValue;
    size_t total = 0;
    // Counted in the same units as in TypedText(), so progress maps straight onto its argument.
    for (size_t i = 0; i < visible.size();) total += Decode(visible, i) > 0xFFFF ? 2 : 1;
    // Typed from nothing, the shown part is a beginning of the end text and keeps its lines.
    const bool typesFromNothing = start.empty();
    Tween t = MakeValueTweenFromTo<float>(
        [target, start, endValue, total, richTextEnabled, typesFromNothing](float p) {
            Text* tx = target.Get();
            if (!tx) return;
            // The small addition makes up for float rounding, so a product of 2.99999 counts as 3
            // and no character comes a step late.
            const auto units = static_cast<size_t>(std::floor(p * static_cast<float>(total) + 1e-4f));
            // The last step sets the end text exactly. This also drops what is left of a longer
            // start text, such as the "lo" in "Byelo".
            if (p >= 1) tx->SetText(endValue);
            else if (typesFromNothing) tx->SetTypedText(TypedText(start, endValue, units, richTextEnabled), endValue);
            else tx->SetText(TypedText(start, endValue, units, richTextEnabled));
        },
        0.0f, 1.0f, duration, text, text->LifeToken());
    // Linear, so that characters appear at an even pace.
    t.SetEase(Ease::Linear);
    return t;
}

}  // namespace engine::ui
