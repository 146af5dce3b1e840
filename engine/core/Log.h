#pragma once
// The engine log. Off by default outside debug runs: the switch silences info and warnings,
// never errors. Tests capture lines through a sink. The switches live outside the engine
// context: the command line sets them before any runtime exists and a capture may span several
// runtimes, so a Scope, not a new runtime, puts them back.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Format.h"

namespace engine {

enum class LogLevel { Info, Warning, Error };

class Log {
public:
    using Sink = std::function<void(LogLevel, const std::string&)>;

    template <class... A>
    static void Info(std::string_view fmt, const A&... args) {
        if (enabled_) Write(LogLevel::Info, Format(fmt, args...));
    }
    template <class... A>
    static void Warning(std::string_view fmt, const A&... args) {
        if (enabled_) Write(LogLevel::Warning, Format(fmt, args...));
    }
    template <class... A>
    static void Error(std::string_view fmt, const A&... args) {
        Write(LogLevel::Error, Format(fmt, args...));
    }

    static void SetEnabled(bool on) { enabled_ = on || forced_; }
    static bool Enabled() { return enabled_; }
    // A developer's command-line switch: keeps the log on whatever the game decides.
    static void SetForced(bool on) {
        forced_ = on;
        if (on) enabled_ = true;
    }
    // nullptr restores the default sink (stderr).
    static void SetSink(Sink sink);
    static void Write(LogLevel level, const std::string& message);

    // Both switches as they were when the scope began, once it ends.
    class Scope {
    public:
        Scope() = default;
        ~Scope() {
            forced_ = forced;
            enabled_ = enabled;
        }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        bool enabled = enabled_;
        bool forced = forced_;
    };

private:
    static inline bool enabled_ = false;
    static inline bool forced_ = false;
};

// Collects log lines for the lifetime of the object and turns the log on; restores both after.
class LogCapture {
public:
    struct Line {
        LogLevel level;
        std::string text;
    };
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<Line>& Lines() const { return lines_; }
    bool Contains(std::string_view text) const;  // any line containing text
    bool HasError(std::string_view text = {}) const;
    size_t Count(LogLevel level) const;
    void Clear() { lines_.clear(); }

private:
    Log::Scope switches_;
    std::vector<Line> lines_;
};

}  // namespace engine
