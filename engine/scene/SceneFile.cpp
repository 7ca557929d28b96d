/*
 * Reads a scene written as indented text and turns it into trees of game objects. Parse splits the
 * text into lines and uses a stack of open objects and components to build plain specs, with
 * Reader decoding what stands on each line; its first fault rejects the whole text. Build then
 * works in two passes, first making every object and component and collecting ids, then filling in
 * fields, so a reference may point forward in the file. Faults in Build are logged and skipped.
 * LoadFile adds the reading of the file from disk in front.
 */
#include "engine/scene/SceneFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <fstream>
#include <sstream>
#include <unordered_map>

#include "engine/scene/Templates.h"
#include "engine/util/Log.h"
#include "engine/util/Text.h"

namespace engine {

namespace {

// Thrown by Reader and by the line loop, and caught in SceneFile::Parse, which turns it into one
// log line and an empty result.
struct ParseError {
    int line;
    std::string message;
};

// Reads values and attributes from one logical line.
class Reader {
public:
    // `line` is the file line on which `text` begins. It is kept twice: one copy moves on with
    // each line break read, the other stays as the base for faults at the end of the text.
    Reader(std::string_view text, int line) : s_(text), line_(line), first_(line) {}

    bool AtEnd() {
        SkipSpace();
        return pos_ >= s_.size();
    }
    // Skips white space, so it can move the position and the line count. The '\0' at the end
    // matches no syntax character, which lets Expect and Accept do without a bounds check of their
    // own.
    char Peek() {
        SkipSpace();
        return pos_ < s_.size() ? s_[pos_] : '\0';
    }
    void Expect(char c) {
        if (Peek() != c) Fail(std::string("expected '") + c + "'");
        ++pos_;
    }
    bool Accept(char c) {
        if (Peek() != c) return false;
        ++pos_;
        return true;
    }
    // At the end of the text the fault is reported on its last line that holds text.
    [[noreturn]] void Fail(const std::string& msg) const {
        int line = line_;
        if (pos_ >= s_.size()) {
            const size_t last = s_.find_last_not_of(" \t\r\n");
            const std::string_view head = s_.substr(0, last == std::string_view::npos ? 0 : last);
            line = first_ + static_cast<int>(std::count(head.begin(), head.end(), '\n'));
        }
        throw ParseError{line, msg};
    }

    // Letters, digits, '_', '.', '-' (identifiers, type names, ids).
    std::string Word() {
        SkipSpace();
        const size_t start = pos_;
        while (pos_ < s_.size()) {
            // Bytes from 0x80 up belong to multi-byte UTF-8 characters, so names in other scripts
            // need no quotes. The casts matter because isalnum is undefined for negative values.
            const char c = s_[pos_];
            if (std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '.' || c == '-' ||
                static_cast<unsigned char>(c) >= 0x80)
                ++pos_;
            else
                break;
        }
        if (pos_ == start) Fail("expected a name");
        return std::string(s_.substr(start, pos_ - start));
    }

    std::string String() {
        Expect('"');
        std::string out;
        while (true) {
            if (pos_ >= s_.size()) Fail("unterminated text");
            const char c = s_[pos_++];
            if (c == '"') break;
            // Line breaks inside quotes are kept in the text, but must still be counted or later
            // faults would name too early a line.
            if (c == '\n') ++line_;
            if (c != '\\') {
                out += c;
                continue;
            }
            if (pos_ >= s_.size()) Fail("unterminated text");
            const char e = s_[pos_++];
            switch (e) {
                case '"': out += '"'; break;
                case '\\': out += '\\'; break;
                case 'n': out += '\n'; break;
                case 't': out += '\t'; break;
                case 'u': {
                    uint32_t cp = Hex4();
                    // A character beyond U+FFFF comes as a surrogate pair; a lone
                    // half would make the text invalid UTF-8.
                    if (cp >= 0xD800 && cp <= 0xDBFF) {
                        if (s_.substr(pos_, 2) != "\\u") Fail("bad \\u escape: a lone surrogate");
                        pos_ += 2;
                        const uint32_t low = Hex4();
                        if (low < 0xDC00 || low > 0xDFFF) Fail("bad \\u escape: a lone surrogate");
                        cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
                    } else if (cp >= 0xDC00 && cp <= 0xDFFF) {
                        Fail("bad \\u escape: a lone surrogate");
                    }
                    AppendUtf8(out, cp);
                    break;
                }
                default: Fail(std::string("unknown escape \\") + e);
            }
        }
        return out;
    }

    uint32_t Hex4() {
        if (pos_ + 4 > s_.size()) Fail("bad \\u escape");
        uint32_t cp = 0;
        auto r = std::from_chars(s_.data() + pos_, s_.data() + pos_ + 4, cp, 16);
        // Conversion stops at the first character that is no hex digit, so comparing the end
        // position makes sure all four were used; "12G4" is refused.
        if (r.ptr != s_.data() + pos_ + 4) Fail("bad \\u escape");
        pos_ += 4;
        return cp;
    }

    Value ParseValue() {
        // Bounds the recursion: a hostile file must not exhaust the stack.
        if (depth_ >= kMaxDepth) Fail("values nest too deeply");
        // Lowers the depth again on every way out, including a thrown fault, so siblings do not
        // add up; only true nesting counts towards the limit.
        struct Nest {
            int& d;
            explicit Nest(int& depth) : d(depth) { ++d; }
            ~Nest() { --d; }
        } nest(depth_);
        Value v;
        const char c = Peek();
        // Taken after Peek has skipped white space, so it is the line on which the value itself
        // starts.
        v.line = line_;
        if (c == '"') {
            v.kind = Value::Kind::String;
            v.text = String();
        } else if (c == '(') {
            ++pos_;
            v.kind = Value::Kind::Tuple;
            // "()" is an empty tuple. After a comma another number must follow, so unlike a list
            // or a map a tuple takes no trailing comma.
            if (!Accept(')')) {
                do {
                    Value n = ParseValue();
                    if (n.kind != Value::Kind::Number) Fail("a tuple holds numbers only");
                    v.items.push_back(std::move(n));
                } while (Accept(','));
                Expect(')');
            }
        } else if (c == '[') {
            ++pos_;
            v.kind = Value::Kind::List;
            // Testing for the bracket at the top of each round permits both "[]" and a trailing
            // comma, as in "[1, 2,]".
            while (!Accept(']')) {
                v.items.push_back(ParseValue());
                if (!Accept(',')) {
                    Expect(']');
                    break;
                }
            }
        } else if (c == '{') {
            ++pos_;
            v.kind = Value::Kind::Map;
            while (!Accept('}')) {
                // Keys may be any value, not just texts. Entries are stored in file order and
                // repeated keys are not merged or refused here.
                Value k = ParseValue();
                Expect(':');
                Value val = ParseValue();
                v.entries.push_back(Value::Entry{std::move(k), std::move(val)});
                if (!Accept(',')) {
                    Expect('}');
                    break;
                }
            }
        } else if (c == '&') {
            ++pos_;
            v.kind = Value::Kind::Ref;
            v.text = Word();
        } else if (c == '@') {
            ++pos_;
            v.kind = Value::Kind::Asset;
            v.text = String();
        } else if (c == '-' || c == '+' || std::isdigit(static_cast<unsigned char>(c))) {
            ParseNumber(v);
        } else {
            // A character that starts no value at all, such as a stray ')', fails inside Word with
            // "expected a name".
            const std::string w = Word();
            if (w == "null") v.kind = Value::Kind::Null;
            else if (w == "true" || w == "false") {
                v.kind = Value::Kind::Bool;
                v.boolean = w == "true";
            } else {
                Fail("unexpected \"" + w + "\"");
            }
        }
        return v;
    }

private:
    void SkipSpace() {
        while (pos_ < s_.size() && (s_[pos_] == ' ' || s_[pos_] == '\t' || s_[pos_] == '\n' || s_[pos_] == '\r')) {
            if (s_[pos_] == '\n') ++line_;  // a value continued over lines
            ++pos_;
        }
    }
    void ParseNumber(Value& v) {
        const size_t start = pos_;
        if (s_[pos_] == '+' || s_[pos_] == '-') ++pos_;
        // Letters are taken in as well, so "12abc" is refused as one bad number instead of leaving
        // "abc" behind. A sign is accepted only right after an exponent letter: "1e-5" is one
        // number, while "1-2" stops before the minus.
        while (pos_ < s_.size() && (std::isalnum(static_cast<unsigned char>(s_[pos_])) || s_[pos_] == '.' ||
                                    ((s_[pos_] == '-' || s_[pos_] == '+') && (s_[pos_ - 1] == 'e' || s_[pos_ - 1] == 'E'))))
            ++pos_;
        std::string_view t = s_.substr(start, pos_ - start);
        // from_chars does not accept a leading plus.
        if (!t.empty() && t.front() == '+') t.remove_prefix(1);
        v.kind = Value::Kind::Number;
        v.text = std::string(t);
        // The spelling decides: "5" is integral, "5.0" and "5e0" are not, so they are refused
        // where an integer is required.
        const bool integral = t.find_first_of(".eE") == std::string_view::npos;
        if (integral) {
            int64_t n = 0;
            auto r = std::from_chars(t.data(), t.data() + t.size(), n);
            // Out-of-range values count as faults: a whole number must fit 64 signed bits,
            // although a larger one can be written with an exponent, as in 1e20.
            if (r.ec != std::errc() || r.ptr != t.data() + t.size()) Fail("bad number \"" + std::string(t) + "\"");
            v.integral = true;
            v.integer = n;
            v.number = static_cast<double>(n);
        } else {
            double d = 0;
            auto r = std::from_chars(t.data(), t.data() + t.size(), d);
            if (r.ec != std::errc() || r.ptr != t.data() + t.size()) Fail("bad number \"" + std::string(t) + "\"");
            v.number = d;
        }
    }

    // Far deeper than any scene nests values; the parser recurses, so a damaged
    // file must not be able to take it down the stack.
    static constexpr int kMaxDepth = 64;
    std::string_view s_;
    size_t pos_ = 0;
    int line_;
    int first_;
    int depth_ = 0;
};

// Tells whether a field's value goes on in the next line: above zero, some bracket is still open.
// Brackets inside quotes do not count, so "[\"a(\"" gives 1, not 2. The kinds are not matched
// against each other; "(]" gives 0 and is left for Reader to refuse.
int BracketBalance(std::string_view s) {
    int depth = 0;
    bool inText = false;
    for (size_t i = 0; i < s.size(); ++i) {
        const char c = s[i];
        if (inText) {
            // Jumps over the escaped character, so that \" does not end the text.
            if (c == '\\') ++i;
            else if (c == '"') inText = false;
            continue;
        }
        if (c == '"') inText = true;
        else if (c == '(' || c == '[' || c == '{') ++depth;
        else if (c == ')' || c == ']' || c == '}') --depth;
    }
    return depth;
}

// This and the next three converters take the reader only to report a fault on its line; they read
// nothing from it.
float AsFloat(const Value& v, const Reader& r) {
    if (v.kind != Value::Kind::Number) r.Fail("expected a number");
    return static_cast<float>(v.number);
}
Vector3 AsVector3(const Value& v, const Reader& r) {
    // A pair is accepted with z as 0, so (4, 5) becomes (4, 5, 0). The items need no check of
    // their own, since ParseValue admits only numbers into a tuple.
    if (v.kind != Value::Kind::Tuple || (v.items.size() != 3 && v.items.size() != 2)) r.Fail("expected (x, y, z)");
    return {static_cast<float>(v.items[0].number), static_cast<float>(v.items[1].number),
            v.items.size() == 3 ? static_cast<float>(v.items[2].number) : 0.0f};
}
Vector2 AsVector2(const Value& v, const Reader& r) {
    if (v.kind != Value::Kind::Tuple || v.items.size() != 2) r.Fail("expected (x, y)");
    return {static_cast<float>(v.items[0].number), static_cast<float>(v.items[1].number)};
}
bool AsBool(const Value& v, const Reader& r) {
    if (v.kind != Value::Kind::Bool) r.Fail("expected true or false");
    return v.boolean;
}

// key=value pairs after a line's keyword.
template <class F>
void Attributes(Reader& r, F onAttribute) {
    while (!r.AtEnd()) {
        const std::string key = r.Word();
        r.Expect('=');
        // Ids bypass ParseValue because bare words and mixes such as 3a are not values there.
        // Quoted or not, the handler receives a text, so it can use v.text without checking the
        // kind.
        if (key == "id") {
            Value v;
            v.kind = Value::Kind::String;
            v.text = r.Peek() == '"' ? r.String() : r.Word();
            onAttribute(key, v);
        } else {
            onAttribute(key, r.ParseValue());
        }
    }
}

void ParseObjectLine(Reader& r, ObjectSpec& o) {
    // Quotes are needed only for names with characters that Word does not take, such as spaces.
    o.name = r.Peek() == '"' ? r.String() : r.Word();
    Attributes(r, [&](const std::string& k, const Value& v) {
        if (k == "id") o.id = v.text;
        else if (k == "tag") {
            if (v.kind != Value::Kind::String) r.Fail("tag takes a text");
            o.tag = v.text;
        } else if (k == "layer") {
            if (v.kind != Value::Kind::Number || !v.integral) r.Fail("layer takes an integer");
            o.layer = static_cast<int>(v.integer);
        } else if (k == "active") o.active = AsBool(v, r);
        else r.Fail("unknown object attribute \"" + k + "\"");
    });
}

void ParseTransformLine(Reader& r, ObjectSpec& o) {
    Attributes(r, [&](const std::string& k, const Value& v) {
        if (k == "position") o.position = AsVector3(v, r);
        else if (k == "rotation") o.euler = AsVector3(v, r);
        else if (k == "scale") o.scale = AsVector3(v, r);
        else r.Fail("unknown transform attribute \"" + k + "\"");
    });
}

void ParseRectLine(Reader& r, ObjectSpec& o) {
    // The line's presence alone makes this a rect object, even without attributes. Its "position"
    // goes to the anchored position, while rotation and scale share their fields with the
    // transform line; if both lines set them, the later one wins.
    o.rect = true;
    Attributes(r, [&](const std::string& k, const Value& v) {
        if (k == "anchorMin") o.anchorMin = AsVector2(v, r);
        else if (k == "anchorMax") o.anchorMax = AsVector2(v, r);
        else if (k == "pivot") o.pivot = AsVector2(v, r);
        else if (k == "size") o.size = AsVector2(v, r);
        else if (k == "position") o.anchored = AsVector2(v, r);
        else if (k == "z") o.z = AsFloat(v, r);
        else if (k == "rotation") o.euler = AsVector3(v, r);
        else if (k == "scale") o.scale = AsVector3(v, r);
        else r.Fail("unknown rect attribute \"" + k + "\"");
    });
}

void ParseComponentLine(Reader& r, ComponentSpec& c) {
    c.type = r.Word();
    Attributes(r, [&](const std::string& k, const Value& v) {
        if (k == "id") c.id = v.text;
        else if (k == "enabled") c.enabled = AsBool(v, r);
        else r.Fail("unknown component attribute \"" + k + "\"");
    });
}

// The file's error reports and its id table for references.
class BuildContext : public ReadContext {
public:
    explicit BuildContext(std::string_view file) : file_(file) {}
    // An unknown id gives null without a message; reporting it is left to the caller.
    Object* Resolve(const std::string& id) override {
        auto it = ids.find(id);
        return it == ids.end() ? nullptr : it->second;
    }
    void Error(const std::string& message, int line) override {
        Log::Error(file_ + ":" + std::to_string(line) + ": " + message);
    }
    void Warning(const std::string& message, int line) override {
        Log::Warning(file_ + ":" + std::to_string(line) + ": " + message);
    }
    std::unordered_map<std::string, Object*> ids;

private:
    std::string file_;
};

// Links a component to the spec it came from, so Build can fill in its fields once all ids are
// known. Both pointers are borrowed: the specs and the object trees must outlive the list.
struct Made {
    const ComponentSpec* spec;
    Component* component;
};

// Builds one object with its components and, by recursion, its children, and returns ownership of
// the tree. Fields are not read here; each component made is noted in `made`, a parent's before
// those of its children.
std::unique_ptr<GameObject> MakeTree(const ObjectSpec& s, BuildContext& ctx, std::vector<Made>& made) {
    auto o = World::CreateDetached(s.name, s.rect);
    GameObject* g = o.get();
    g->SetTag(s.tag);
    g->SetLayer(s.layer);
    Transform* t = g->transform();
    t->SetLocalRotation(Quaternion::Euler(s.euler));
    t->SetLocalScale(s.scale);
    // A rect object gets its place from the anchored position and z, so a position from a
    // transform line is not used for it.
    if (auto* r = g->rectTransform()) {
        r->SetAnchorMin(s.anchorMin);
        r->SetAnchorMax(s.anchorMax);
        r->SetPivot(s.pivot);
        r->SetSizeDelta(s.size);
        r->SetAnchoredPosition3D({s.anchored.x, s.anchored.y, s.z});
    } else {
        t->SetLocalPosition(s.position);
    }
    // emplace keeps the entry already there, so references go to the first holder of a repeated
    // id. The second object is still built.
    if (!s.id.empty() && !ctx.ids.emplace(s.id, g).second) ctx.Error("id \"" + s.id + "\" used twice", s.line);
    for (const auto& cs : s.components) {
        const ComponentType* type = ComponentRegistry::Find(cs.type);
        if (!type) {
            ctx.Error("unknown component type " + cs.type, cs.line);
            // A component skipped here never enters `made`, so its fields are not looked at and
            // cause no further messages.
            continue;
        }
        Component* c = nullptr;
        try {
            c = g->AddComponent(*type);
        } catch (const std::exception& e) {
            ctx.Error("component " + cs.type + " could not be made: " + e.what(), cs.line);
            continue;
        }
        if (!c) continue;
        c->SetEnabled(cs.enabled);
        if (!cs.id.empty() && !ctx.ids.emplace(cs.id, c).second) ctx.Error("id \"" + cs.id + "\" used twice", cs.line);
        made.push_back({&cs, c});
    }
    // The finished child is handed over to its parent, which leaves the caller holding only the
    // roots.
    for (const auto& child : s.children) World::AttachDetached(g, MakeTree(child, ctx, made));
    if (!s.active) g->SetActive(false);
    return o;
}

}  // namespace

std::optional<std::vector<ObjectSpec>> SceneFile::Parse(std::string_view text, std::string_view fileName) {
    std::vector<ObjectSpec> roots;
    // One level of the current nesting. For an object line `component` is null; for a component
    // line it is set and `object` names the owner.
    struct Open {
        int indent;
        ObjectSpec* object;
        ComponentSpec* component;
    };
    std::vector<Open> stack;
    std::vector<std::string_view> lines;
    // The condition includes the end position, so an empty text still yields one empty line, and a
    // final line break yields an empty last line. The loop ends because `pos` then goes one past
    // the size.
    for (size_t pos = 0; pos <= text.size();) {
        size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        std::string_view l = text.substr(pos, end - pos);
        if (!l.empty() && l.back() == '\r') l.remove_suffix(1);
        lines.push_back(l);
        pos = end + 1;
    }
    // Drops a UTF-8 byte-order mark, which would otherwise hide the first keyword.
    if (!lines.empty() && lines[0].substr(0, 3) == "\xEF\xBB\xBF") lines[0].remove_prefix(3);
    try {
        for (size_t i = 0; i < lines.size(); ++i) {
            const int lineNo = static_cast<int>(i) + 1;
            std::string_view l = lines[i];
            size_t indent = 0;
            while (indent < l.size() && l[indent] == ' ') ++indent;
            if (indent < l.size() && l[indent] == '\t') throw ParseError{lineNo, "tabs are not allowed for indentation"};
            std::string_view body = l.substr(indent);
            if (body.empty() || body.front() == '#') continue;
            if (indent % 2 != 0) throw ParseError{lineNo, "indentation must be a multiple of two spaces"};
            while (!stack.empty() && stack.back().indent >= static_cast<int>(indent)) stack.pop_back();
            // Lines at the same or deeper indentation have just been closed, so the top is the
            // possible parent. With an object at 0 and a component at 2, a new line at 2 closes
            // the component and finds the object.
            Open* top = stack.empty() ? nullptr : &stack.back();
            const int level = static_cast<int>(indent);
            auto keyword = [&](std::string_view k) {
                // The word must be followed by a space or the end of the line, so "objects" is not
                // taken for "object".
                return body.substr(0, k.size()) == k && (body.size() == k.size() || body[k.size()] == ' ');
            };
            // One level below a component only fields stand, whatever their names
            // ("rect = ...", "transform = &t").
            const bool fieldLine = top && top->component && top->indent == level - 2;
            if (!fieldLine && keyword("object")) {
                if (top && (!top->object || top->component || top->indent != level - 2))
                    throw ParseError{lineNo, "an object must sit at the top or one level below an object"};
                if (!top && level != 0) throw ParseError{lineNo, "a root object must not be indented"};
                auto& list = top ? top->object->children : roots;
                // Growing the list may move its elements, but the stack holds no pointer into it
                // at this point: earlier siblings have the same indentation and were closed above.
                // The same holds for the component list below.
                list.emplace_back();
                ObjectSpec& o = list.back();
                o.line = lineNo;
                Reader r(body.substr(6), lineNo);
                ParseObjectLine(r, o);
                stack.push_back({level, &o, nullptr});
            } else if (!fieldLine && (keyword("transform") || keyword("rect") || keyword("component"))) {
                if (!top || !top->object || top->component || top->indent != level - 2)
                    throw ParseError{lineNo, "transform, rect and component lines belong one level below an object"};
                ObjectSpec& o = *top->object;
                if (keyword("transform")) {
                    Reader r(body.substr(9), lineNo);
                    ParseTransformLine(r, o);
                } else if (keyword("rect")) {
                    Reader r(body.substr(4), lineNo);
                    ParseRectLine(r, o);
                } else {
                    o.components.emplace_back();
                    ComponentSpec& c = o.components.back();
                    c.line = lineNo;
                    Reader r(body.substr(9), lineNo);
                    ParseComponentLine(r, c);
                    stack.push_back({level, &o, &c});
                }
            } else {
                if (!top || !top->component || top->indent != level - 2)
                    throw ParseError{lineNo, "a field belongs one level below a component"};
                // Split at the first '=', so the value may contain more of them.
                const size_t eq = body.find('=');
                if (eq == std::string_view::npos) throw ParseError{lineNo, "expected name = value"};
                std::string_view name = body.substr(0, eq);
                while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
                if (name.find_first_of(" \t\"") != std::string_view::npos)
                    throw ParseError{lineNo, "bad field name \"" + std::string(name) + "\""};
                // Copied because lines are appended while brackets stay open: "[1," has balance 1
                // and draws in the next line. This advances `i`, so the outer loop does not see
                // those lines again. They are taken as they are, so a line starting with '#' is no
                // comment there.
                std::string value(body.substr(eq + 1));
                while (BracketBalance(value) > 0 && i + 1 < lines.size()) value += "\n" + std::string(lines[++i]);
                // `lineNo` is still the field's first line; the reader counts on from it through
                // the joined line breaks.
                Reader r(value, lineNo);
                FieldSpec f;
                f.name = std::string(name);
                f.line = lineNo;
                f.value = r.ParseValue();
                if (!r.AtEnd()) r.Fail("unexpected text after the value");
                if (f.name.empty()) throw ParseError{lineNo, "a field needs a name"};
                top->component->fields.push_back(std::move(f));
            }
        }
    } catch (const ParseError& e) {
        Log::Error(std::string(fileName) + ":" + std::to_string(e.line) + ": " + e.message);
        return std::nullopt;
    }
    return roots;
}

std::vector<std::unique_ptr<GameObject>> SceneFile::Build(const std::vector<ObjectSpec>& specs,
                                                          std::string_view fileName) {
    BuildContext ctx(fileName);
    std::vector<Made> made;
    std::vector<std::unique_ptr<GameObject>> roots;
    // All trees must exist before any field is read, or a reference to an object further down
    // would not resolve.
    for (const auto& s : specs) roots.push_back(MakeTree(s, ctx, made));
    for (const auto& m : made) {
        const Schema& schema = m.component->type().schema;
        for (const auto& f : m.spec->fields) {
            const FieldEntry* entry = schema.FindField(f.name);
            if (!entry) {
                ctx.Error("unknown field " + m.spec->type + "." + f.name, f.line);
                continue;
            }
            // The entry gets the component as an untyped pointer, so it must come from that
            // component's own schema, as it does here. A value it refuses is logged and the
            // remaining fields are still read.
            if (!entry->read(static_cast<void*>(m.component), f.value, ctx))
                ctx.Error("bad value for " + m.spec->type + "." + f.name + ": " + f.value.Describe(), f.line);
        }
    }
    return roots;
}

std::optional<std::vector<std::unique_ptr<GameObject>>> SceneFile::Load(std::string_view text,
                                                                       std::string_view fileName) {
    auto specs = Parse(text, fileName);
    if (!specs) return std::nullopt;
    // The specs can go after this call, because Build's list of pointers into them ends with it.
    return Build(*specs, fileName);
}

std::optional<std::vector<std::unique_ptr<GameObject>>> SceneFile::LoadFile(const std::filesystem::path& file) {
    std::string why;
    const auto text = ReadPlainFile(file, &why);
    if (!text) {
        Log::Error(file.string() + " " + why);
        return std::nullopt;
    }
    return Load(*text, file.string());
}

namespace {
// Wording for the refusal messages only; it is called after the mode has turned out not to be a
// regular file.
const char* KindOf(mode_t mode) {
    if (S_ISFIFO(mode)) return "a named pipe";
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    if (S_ISSOCK(mode)) return "a socket";
    return "no plain file";
}
}  // namespace

// Returns the complete contents or nothing, with the reason in `why` if given. Reasons begin with
// a verb because LoadFile puts the file name in front. An empty file is a success with an empty
// text.
std::optional<std::string> SceneFile::ReadPlainFile(const std::filesystem::path& file, std::string* why) {
    auto fail = [&](std::string reason) -> std::optional<std::string> {
        if (why) *why = std::move(reason);
        return std::nullopt;
    };
    // Looked at before opening (opening a device may act on it), and again on
    // the open file, in case something else was put in its place meanwhile; a
    // pipe opened without waiting for a writer cannot block.
    struct stat st{};
    if (::stat(file.c_str(), &st) != 0) return fail(std::string("cannot be opened: ") + std::strerror(errno));
    if (!S_ISREG(st.st_mode)) return fail(std::string("is ") + KindOf(st.st_mode) + ", not a plain file");
    const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return fail(std::string("cannot be opened: ") + std::strerror(errno));
    // Closes the descriptor on every return below, including the failures.
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    if (::fstat(fd, &st) != 0) return fail(std::string("cannot be read: ") + std::strerror(errno));
    if (!S_ISREG(st.st_mode)) return fail(std::string("is ") + KindOf(st.st_mode) + ", not a plain file");
    std::string bytes;
    // Only a hint to save reallocations. The loop reads until the end is reported, so a file that
    // changes size meanwhile is not cut at the old length.
    bytes.reserve(static_cast<size_t>(st.st_size));
    char buffer[1 << 16];
    while (true) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n == 0) break;
        if (n < 0) {
            // A signal interrupted the read before any data came, so it is simply tried again.
            if (errno == EINTR) continue;
            return fail(std::string("cannot be read: ") + std::strerror(errno));
        }
        bytes.append(buffer, static_cast<size_t>(n));
    }
    return bytes;
}

}  // namespace engine
