/*
 * Turns the argument list into an Options value, or throws UsageError on the first thing it cannot
 * accept. ParseOptions walks the arguments once, from left to right, and hands number texts to
 * strict parsers that accept a text only as a whole. Rules that join several options are checked
 * after the walk, so the order in which the options are given does not matter to them. Nothing
 * here opens a file or reads the environment.
 */
#include "Options.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string_view>

#include "engine/util/Text.h"

namespace secondgear {

namespace {

// At the headless step of 1/60 s this is 6e13 frames.
constexpr double kMaxSeconds = 1e12;
// The last second of the year 9999: dates beyond it have no calendar day.
constexpr uint64_t kMaxStartTime = 253402300799;
// Beyond these the pacing of the frames leaves what the clock can count.
constexpr double kMinSpeed = 0.001, kMaxSpeed = 1e6;

// Compares with the plain digits instead of calling isdigit, which is undefined for negative char
// values, as bytes above 127 are where char is signed.
bool Digit(char c) { return c >= '0' && c <= '9'; }

// A plain decimal number: digits, an optional fraction and an optional
// exponent ("12", "0.5", ".5", "1e3", "2.5E-2"). No sign, blank, hexadecimal,
// infinity or NaN; none also when the value is beyond a double's range.
std::optional<double> Decimal(std::string_view t) {
    // The form is checked by hand first, since from_chars alone would also accept "-1", "inf" and
    // "nan". In "2.5E-2" two digits are counted before the E at index 3, the sign is at 4, the
    // exponent's digit at 5, and i ends at 6, the length; the value is 0.025.
    size_t i = 0, digits = 0;
    for (; i < t.size() && Digit(t[i]); ++i) ++digits;
    if (i < t.size() && t[i] == '.')
        for (++i; i < t.size() && Digit(t[i]); ++i) ++digits;
    // Digits on both sides of the point are counted together, so "5." and ".5" pass but "." and
    // "e3" do not.
    if (digits == 0) return std::nullopt;
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        if (++i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
        const size_t from = i;
        while (i < t.size() && Digit(t[i])) ++i;
        // An exponent mark needs at least one digit after it: "1e" and "1e+" are refused here.
        if (i == from) return std::nullopt;
    }
    // Anything left over, such as the s of "10s", refuses the whole text.
    if (i != t.size()) return std::nullopt;
    double v = 0;
    const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
    // A well-formed text can still fail here: "1e999" is out of range.
    if (ec != std::errc() || end != t.data() + t.size()) return std::nullopt;
    return v;
}

double PositiveNumber(const std::string& flag, const std::string& text) {
    const std::optional<double> v = Decimal(text);
    // Decimal takes no sign, so the second test catches just zero, in forms such as "0" or "0.0".
    if (!v || *v <= 0) throw UsageError(flag + " needs a positive decimal number, not " + engine::Quote(text));
    return *v;
}

double Speed(const std::string& text) {
    const std::optional<double> v = Decimal(text);
    // Both ends are allowed. Decimal never yields NaN, for which both comparisons would be false
    // and let it through.
    if (!v || *v < kMinSpeed || *v > kMaxSpeed)
        throw UsageError("--speed needs a number from 0.001 to 1000000, not " + engine::Quote(text));
    return *v;
}

// Digits only: no sign, blank or base prefix.
uint64_t WholeNumber(const std::string& flag, const std::string& text) {
    uint64_t v = 0;
    const char* end = text.data() + text.size();
    // Leading zeros pass ("007" is 7). The number 18446744073709551616 has only digits too, but
    // from_chars reports it as out of range.
    const bool digits = !text.empty() && std::all_of(text.begin(), text.end(), Digit);
    const auto parsed = std::from_chars(text.data(), end, v);
    if (!digits || parsed.ec != std::errc() || parsed.ptr != end)
        throw UsageError(flag + " needs a whole number from 0 to 18446744073709551615, not " + engine::Quote(text));
    return v;
}

}  // namespace

// A repeated option with a value replaces the earlier one: "--seed 1 --seed 2" leaves 2.
Options ParseOptions(const std::vector<std::string>& args) {
    Options o;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Steps i onto the value, so the loop's own ++i goes on behind it: with "--seed 7" i goes
        // from 0 to 1 here and to 2 after. The next argument is taken whatever it looks like, so
        // "--script --dev" names a file "--dev". The reference a still means the flag afterwards.
        auto value = [&]() -> const std::string& {
            if (i + 1 >= args.size()) throw UsageError(a + " needs a value");
            return args[++i];
        };
        if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--version") {
            o.version = true;
        } else if (a == "--verbose") {
            o.verbose = true;
        } else if (a == "--headless") {
            o.headless = true;
        } else if (a == "--window") {
            o.window = true;
        } else if (a == "--screenshot") {
            const std::string& file = value();
            // Without this an empty path would be stored and the option would count as given.
            if (file.empty()) throw UsageError("--screenshot needs a file");
            o.screenshot = file;
        } else if (a == "--dump-tree") {
            const std::string& file = value();
            if (file.empty()) throw UsageError("--dump-tree needs a file");
            o.dumpTree = file;
        } else if (a == "--script") {
            const std::string& file = value();
            if (file.empty()) throw UsageError("--script needs a file");
            o.script = file;
        } else if (a == "--guide") {
            const std::string& mode = value();
            // The match is exact, so "Auto" is refused. Without --guide the optional stays empty,
            // which is distinct from both modes.
            if (mode != "auto" && mode != "off")
                throw UsageError("--guide needs auto or off, not " + engine::Quote(mode));
            o.guide = mode;
        } else if (a == "--seconds") {
            // value() has moved i, so args[i] in the refusal below quotes the number and not the
            // flag.
            o.seconds = PositiveNumber(a, value());
            // Beyond this the frame count no longer fits the run's counters.
            if (o.seconds > kMaxSeconds)
                throw UsageError("--seconds needs at most 1e12 (about 31,700 years), not " +
                                 engine::Quote(args[i]));
            // The rules after the loop ask this flag, so seconds needs no special value for "not
            // given".
            o.secondsGiven = true;
        } else if (a == "--speed") {
            o.speed = Speed(value());
        } else if (a == "--seed") {
            o.seed = WholeNumber(a, value());
        } else if (a == "--start-time") {
            const std::string& text = value();
            const uint64_t t = WholeNumber(a, text);
            // Compared while still unsigned: the bound is far below the largest int64_t, so the
            // cast cannot turn a huge number negative.
            if (t > kMaxStartTime)
                throw UsageError("--start-time needs unix seconds from 0 to 253402300799, not " + engine::Quote(text));
            o.startTime = static_cast<int64_t>(t);
        } else if (a == "--data-dir") {
            const std::string& dir = value();
            if (dir.empty()) throw UsageError("--data-dir needs a folder");
            o.dataDir = dir;
        } else if (a == "--dev") {
            o.dev.isDebug = true;
            o.dev.IsDebuger = true;
        } else if (a == "--new-game") {
            o.newGame = true;
        } else if (a == "--save-password-env") {
            // Only the name of the variable is kept; the password itself is not read here.
            o.passwordEnv = value();
        } else if (a == "--save-password-file") {
            o.passwordFile = value();
        } else {
            // Arguments are compared whole, so "--seed=7" ends here, as does a stray file name.
            throw UsageError("unknown argument " + engine::Quote(a));
        }
    }
    // Asking for help or the version skips the rules below, so "--help --headless" works without
    // --seconds; a bad argument anywhere in the list has already thrown.
    if (o.help || o.version) return o;
    // From here the first broken rule is the one reported: "--headless --screenshot FILE" without
    // --seconds is told of the missing seconds first, and of the screenshot only once they are
    // given.
    if (o.headless && o.window) throw UsageError("give --window or --headless, not both");
    if (o.headless && !o.secondsGiven) throw UsageError("--headless needs --seconds N");
    if (o.screenshot && o.headless) throw UsageError("--screenshot needs the window, not --headless");
    if (o.screenshot && !o.secondsGiven) throw UsageError("--screenshot needs --seconds N");
    // The flag itself is tested: a run without --headless is refused here even where a missing
    // display would make it headless anyway.
    if (o.dumpTree && !o.headless) throw UsageError("--dump-tree needs --headless");
    if (o.passwordEnv && o.passwordFile) throw UsageError("give --save-password-env or --save-password-file, not both");
    return o;
}

// The limits stand here as text (1e12, 0.001, 1000000, 2^64-1, 253402300799) and do not follow the
// constants and refusals above, so a changed limit must be changed here too.
std::string HelpText() {
    // The raw string starts right behind its opening, so the text has no blank first line. A
    // closing parenthesis directly followed by a double quote inside the text would end it early.
    return R"(Usage: secondgear [--window | --headless --seconds N] [options]

Without --headless the game opens its window when a display is there; without
a display it says so in one line and runs headless (for --seconds N, else ten
minutes of game time). In the window the game runs in real time until the
window is closed (or for --seconds N), and is saved when it ends.

Both start the same way: the save "Kest-Ron" is loaded or a new game is made,
the language is chosen, the loading screen loads the garage of map 1 and puts
the saved game into it, and the game runs (the game state, the ticker, the
timers, the scene, whose customers and workers walk the garage). Headless, the
frame loop advances at a fixed step of 1/60 s for N simulated seconds (the
loading included), the loading screen's steps and one status line per simulated
minute are printed, and the game is saved when the run ends. A second run with
the same data folder continues the game. One data folder is played by one game
at a time: a start on a folder that a running game holds is refused.

Options:
  --window                open the window (without a display: headless)
  --headless              run without a window, even when a display is there
  --seconds N             seconds of game time to run (a decimal number,
                          0 < N <= 1e12, fractions allowed); needed with --headless
  --screenshot FILE       in the window: write the last frame as a PNG file
                          (needs --seconds N)
  --dump-tree FILE        headless: write the objects of the running game at
                          the end of the run as JSON (every object with its
                          path, whether it is active, its place and its
                          components' fields: the agents with their kind and
                          waypoint; inactive ones wait in their pool)
  --script FILE           play the tap script FILE: timed steps as a finger
                          would tap (see README); a tap that cannot reach its
                          object stops the run (exit 1), a bad line is refused
                          before the start (exit 2)
  --guide auto|off        who plays the new-player guide: auto taps what each
                          step points at as a player following it would (one
                          line per step; a step that cannot go on stops the
                          run, exit 1), off leaves it to the player. Default:
                          auto headless, off in the window
  --speed X               run at X times real time (0.001 <= X <= 1000000,
                          a decimal number); without it a
                          headless run goes as fast as it can and the window
                          runs in real time. The game's wall clock follows the
                          game time either way.
  --seed S                seed of the game's random generator (0 to 2^64-1)
  --start-time T          the game's clock starts at T, in unix seconds
                          (0 to 253402300799), instead of the time of day; it
                          then follows the game time. The same seed, start time
                          and options play the same game and save the same record.
  --data-dir DIR          folder of the save, the preferences and the log (default
                          $XDG_DATA_HOME/secondgear, else ~/.local/share/secondgear)
  --new-game              start a new game; the stored game, which must still
                          be readable, is kept as "Kest-Ron.bak"
  --save-password-env NAME
                          read the save password from the environment variable NAME
  --save-password-file PATH
                          read the save password from the first line of PATH
  --dev                   developer run: the developer options and test tools
                          (in the window F12 opens the options: game speed,
                          coins, talent points, experience, parts, languages,
                          the frame-rate cap, the model viewer and the test
                          keys), the developer keys and the debug log lines;
                          without it none of them exists or acts
  --verbose               copy the log to the console (standard error)
  --version               print the game's version and end
  -h, --help              show this text

The console shows the loading steps, the status lines, notices and errors. The
log (the engine's and the game's lines) is "secondgear.log" in the data folder,
kept under 4 MiB with one older copy "secondgear.log.old"; it is written once
the game holds the folder, so a start that is refused writes nothing there.

An output FILE is checked before the game starts: its folder must exist and
be writable, and it may not be a folder, pipe, socket or device, a file you may
not write, or one of the data folder's own files (the save "Kest-Ron" and its
copies, "preferences.json", the log). It is written through a temporary name.

Without a password option the password comes from $SECONDGEAR_SAVE_PASSWORD,
else the built-in default. A save read with another password does not open.

Exit codes: 0 done and saved; 1 the game could not be saved or started, or
a step of the script or of the guide could not be played; 2 a bad argument, output file or
script line, a data folder another game is running in, or a save or table file
that cannot be read (nothing is written then, and the file is left as it was;
when only the save's previous copy reads, the line says how to put it back
with savetool).
)";
}

}  // namespace secondgear
