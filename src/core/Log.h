/*
 * Turns messages of many types into text and passes them to the engine's log. The public calls of
 * Veltrix::Log differ only in level and optional context, and all end in one of two Write
 * overloads, which test the switch and then convert through Text. LogUtil goes straight to the
 * engine's log.
 */
#pragma once
// Logging facades. Veltrix::Log writes only while the run's developer switch
// IsDebuger is on (off in a player's run); LogUtil::e always writes.
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>

#include "core/DevSwitches.h"
#include "engine/util/Log.h"

namespace Veltrix {

// Inside this class the plain name Log means the class itself, so calls to the engine's logger
// must stay qualified.
class Log {
public:
    static inline DevSwitch<bool, &DevSwitches::IsDebuger> IsDebuger;

    template <class M>
    static void Print(const M& msg) { Write(engine::LogLevel::Info, msg, nullptr); }
    template <class M, class C>
    static void Print(const M& msg, const C* context) { Write(engine::LogLevel::Info, msg, context); }
    template <class M>
    static void Warning(const M& msg) { Write(engine::LogLevel::Warning, msg, nullptr); }
    template <class M, class C>
    static void Warning(const M& msg, const C* context) { Write(engine::LogLevel::Warning, msg, context); }
    template <class M>
    static void Error(const M& msg) { Write(engine::LogLevel::Error, msg, nullptr); }
    template <class M, class C>
    static void Error(const M& msg, const C* context) { Write(engine::LogLevel::Error, msg, context); }

    // The text of any message: texts as they are, numbers and bools in their
    // usual form, objects through their ToString().
    template <class M>
    static std::string Text(const M& msg) {
        // The order of the branches matters: bool must come before the stream branch, which would
        // print 1 or 0. A null pointer to a type with ToString gives "Null".
        if constexpr (std::is_convertible_v<const M&, std::string_view>) return std::string(std::string_view(msg));
        else if constexpr (std::is_same_v<M, bool>) return msg ? "True" : "False";
        else if constexpr (requires { msg.ToString(); }) return std::string(msg.ToString());
        else if constexpr (requires { msg->ToString(); }) return msg ? std::string(msg->ToString()) : std::string("Null");
        else {
            // Default stream formatting applies, so a double keeps six significant digits:
            // 1234567.0 becomes 1.23457e+06.
            std::ostringstream out;
            out << msg;
            return out.str();
        }
    }

private:
    template <class M, class C>
    static void Write(engine::LogLevel level, const M& msg, const C* context) {
        // Tested before any conversion, so a switched-off log never calls ToString or builds a
        // string.
        if (!IsDebuger) return;
        std::string where;
        // A null context leaves the place empty; otherwise it is converted by the same rules as a
        // message.
        if (context) where = Text(*context);
        engine::Log::Write(level, Text(msg), where);
    }
    // Chosen for calls without a context: a literal nullptr cannot deduce C in the overload above.
    template <class M>
    static void Write(engine::LogLevel level, const M& msg, std::nullptr_t) {
        if (!IsDebuger) return;
        engine::Log::Write(level, Text(msg));
    }
};

}  // namespace Veltrix

namespace Game::Script::Utils {

class LogUtil {
public:
    static void e(std::string_view log) { engine::Log::Error("==Savro==" + std::string(log)); }
};

}  // namespace Game::Script::Utils
