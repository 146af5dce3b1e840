/*
 * Turns command-line words into an Options record and works out how many fixed steps a headless
 * run takes. The argc/argv overload copies the words into strings and hands them to the vector
 * overload, which walks them left to right and converts values through the small parsers in the
 * unnamed namespace. The first error ends the walk and stays in the result, so a caller must check
 * ok() before using the options, which may be half filled. When an option is repeated, the later
 * value replaces the earlier one.
 */
#include "app/Options.h"

#include <charconv>
#include <cmath>
#include <string_view>

namespace app {

// Dividing by the step of 1/64 s multiplies the seconds by 64: the default 10 s gives 640 frames,
// and 0.02 s gives 1.28, rounded up to 2.
long long Options::HeadlessFrames() const {
    if (frames) return *frames;
    double s = seconds ? *seconds : kDefaultHeadlessSeconds;
    // Taking off 1e-6 before rounding up keeps a tiny floating-point excess over a whole number
    // from adding a frame.
    return (long long)std::ceil(s / double(kHeadlessStep) - 1e-6);
}

// The extern declaration in the header gives this constant external linkage; a namespace-scope
// const would otherwise be local to this file. Nothing ties the text to the parser or to
// kHeadlessStep, so a changed option, default or step has to be edited here too.
const char* const kUsage =
    "Usage: tiny-legions [options]\n"
    "  --headless             run without a window on the fixed step of 1/64 s\n"
    "  --frames N             run N frames, then quit\n"
    "  --seconds S            run S seconds (headless: of game time), then quit\n"
    "  --seed N               seed the random generator (with a bot: each match from the seed\n"
    "                         and its level, so a run resumed from its save plays the same)\n"
    "  --data-dir DIR         keep the save and the event log in DIR\n"
    "  --remote-config FILE   read remote configuration values from FILE\n"
    "  --offline, --online    override the network reachability\n"
    "  --screenshot FILE      save the last frame as PNG (or BMP for .bmp) after the run\n"
    "  --bot                  let a simple player play, taking every rewarded ad it is\n"
    "                         offered (a buy button's two units when the board has room)\n"
    "  --bot-no-rewarded-ads  let the same player play without ever watching a rewarded ad\n"
    "  --stop-at-level N      headless: quit once the saved level reaches N\n"
    "  --reset-progress       delete the saved progress before starting\n"
    "  --ad-fill RATE         fill rate of the house ads, 0..1\n"
    "  --ad-load-fail         make every ad load fail\n"
    "  --ad-consent STATE     the ad network's consent state: applies (the consent dialog\n"
    "                         shows once), does-not-apply (the default) or undetermined\n"
    "  --scene NAME           start in scene NAME\n"
    "  --debug-log            print the engine log to stderr\n"
    "  --help                 print this help\n";

namespace {

// Accepts plain decimal digits, with a minus only for signed types; a leading space or plus sign
// fails, and so does a number too large for T.
template <class T>
bool ParseNumber(std::string_view text, T& out) {
    if (text.empty()) return false;
    const char* end = text.data() + text.size();
    auto [p, ec] = std::from_chars(text.data(), end, out);
    // Requiring p to reach the end rejects trailing text such as "12x", although out already holds
    // 12 by then. Callers therefore parse into a local and copy it only on success.
    return ec == std::errc() && p == end;
}

// std::stod reports bad or out-of-range text by throwing, which becomes false here. It also reads
// "inf" and "nan", so the finite check is what keeps those out of the range tests in ParseOptions.
bool ParseReal(std::string_view text, double& out) {
    if (text.empty()) return false;
    try {
        size_t used = 0;
        std::string s(text);
        out = std::stod(s, &used);
        return used == s.size() && std::isfinite(out);
    } catch (...) {
        return false;
    }
}

// The match is exact and case-sensitive.
std::optional<platform::ads::ConsentRule> ConsentStateNamed(std::string_view name) {
    using platform::ads::ConsentRule;
    if (name == "applies") return ConsentRule::Applies;
    if (name == "does-not-apply") return ConsentRule::DoesNotApply;
    if (name == "undetermined") return ConsentRule::Undetermined;
    return std::nullopt;
}

}  // namespace

ParseResult ParseOptions(const std::vector<std::string>& args) {
    ParseResult r;
    Options& o = r.options;
    for (size_t i = 0; i < args.size() && r.ok(); ++i) {
        std::string name = args[i];
        std::optional<std::string> inlineValue;
        // Only the first '=' splits, so "--data-dir=a=b" gives the value "a=b". A word without the
        // leading "--" is left whole.
        if (auto eq = name.find('='); name.rfind("--", 0) == 0 && eq != std::string::npos) {
            inlineValue = name.substr(eq + 1);
            name = name.substr(0, eq);
        }
        // Without an inline value this consumes the next word by advancing the loop's own i, even
        // if that word looks like an option: "--frames --bot" tries to read "--bot" as the number.
        auto value = [&](std::string& out) {
            if (inlineValue) {
                out = *inlineValue;
            } else if (i + 1 < args.size()) {
                out = args[++i];
            } else {
                r.error = name + " needs a value";
                return false;
            }
            return true;
        };
        // Leaves out untouched on error, and never looks at the next word.
        auto flag = [&](bool& out) {
            if (inlineValue) {
                r.error = name + " takes no value";
                return;
            }
            out = true;
        };
        std::string v;
        if (name == "--headless") {
            flag(o.headless);
        } else if (name == "--frames") {
            long long n = 0;
            // When value() fails, the condition is false and its own message stands; the r.ok()
            // test in the else branch then keeps the unset n from being stored. The other numeric
            // options follow the same pattern.
            if (value(v) && (!ParseNumber(v, n) || n <= 0))
                r.error = "--frames needs a positive whole number, not \"" + v + "\"";
            else if (r.ok())
                o.frames = n;
        } else if (name == "--seconds") {
            double s = 0;
            // The upper limit keeps the frame count small enough for long long: 1e7 s is 640
            // million steps.
            if (value(v) && (!ParseReal(v, s) || !(s > 0) || s > 1e7))
                r.error = "--seconds needs a positive number, not \"" + v + "\"";
            else if (r.ok())
                o.seconds = s;
        } else if (name == "--seed") {
            std::uint64_t n = 0;
            if (value(v) && !ParseNumber(v, n))
                r.error = "--seed needs a whole number, not \"" + v + "\"";
            else if (r.ok())
                o.seed = n;
        } else if (name == "--data-dir") {
            // An empty value, as in "--data-dir=", is refused because an empty dataDir already
            // means the default directory.
            if (value(v) && v.empty())
                r.error = "--data-dir needs a directory";
            else
                o.dataDir = v;
        } else if (name == "--remote-config") {
            if (value(v) && v.empty())
                r.error = "--remote-config needs a file";
            else
                o.remoteConfig = v;
        } else if (name == "--offline" || name == "--online") {
            // The local on is discarded; flag() is called just to reject an inline value.
            // Whichever of the two options comes last decides.
            bool on = false;
            flag(on);
            o.online = name == "--online";
        } else if (name == "--screenshot") {
            if (value(v) && v.empty())
                r.error = "--screenshot needs a file";
            else
                o.screenshot = v;
        } else if (name == "--bot") {
            flag(o.bot);
        } else if (name == "--bot-no-rewarded-ads") {
            // This option switches the bot on by itself, so "--bot" need not be given too, and a
            // later "--bot" does not clear it.
            flag(o.bot);
            o.botNoRewardedAds = o.bot;
        } else if (name == "--stop-at-level") {
            int n = 0;
            if (value(v) && (!ParseNumber(v, n) || n <= 0))
                r.error = "--stop-at-level needs a positive whole number, not \"" + v + "\"";
            else if (r.ok())
                o.stopAtLevel = n;
        } else if (name == "--reset-progress") {
            flag(o.resetProgress);
        } else if (name == "--ad-fill") {
            double rate = 0;
            if (value(v) && (!ParseReal(v, rate) || rate < 0 || rate > 1))
                r.error = "--ad-fill needs a rate from 0 to 1, not \"" + v + "\"";
            else if (r.ok())
                o.adFill = rate;
        } else if (name == "--ad-load-fail") {
            flag(o.adLoadFail);
        } else if (name == "--ad-consent") {
            if (value(v)) {
                // An unknown name leaves adConsent empty, which otherwise means the option was not
                // given, so the error is what tells the two apart.
                o.adConsent = ConsentStateNamed(v);
                if (!o.adConsent)
                    r.error = "--ad-consent needs applies, does-not-apply or undetermined, not \"" +
                              v + "\"";
            }
        } else if (name == "--scene") {
            if (value(v) && v.empty())
                r.error = "--scene needs a name";
            else
                o.scene = v;
        } else if (name == "--debug-log") {
            flag(o.debugLog);
        } else if (name == "--help" || name == "-h") {
            // Parsing goes on after a help request, so a bad option later on the line still
            // produces an error.
            flag(o.help);
        } else {
            r.error = "unknown option \"" + name + "\"";
        }
    }
    // Checked after the loop because the two may come in either order; testing r.ok() first
    // preserves an earlier message.
    if (r.ok() && o.frames && o.seconds) r.error = "--frames and --seconds cannot both be given";
    return r;
}

ParseResult ParseOptions(int argc, char** argv) {
    std::vector<std::string> args;
    // Starts at 1 to skip the program name. A null entry becomes an empty string, since a
    // std::string must not be built from a null pointer.
    for (int i = 1; i < argc; ++i) args.emplace_back(argv[i] ? argv[i] : "");
    return ParseOptions(args);
}

}  // namespace app
