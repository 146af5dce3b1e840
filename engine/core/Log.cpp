/*
 * Sends each message to the one installed sink, or to stderr when there is none. LogCapture
 * installs itself as that sink and stores the lines for later queries, so a newer capture takes
 * over from an older one.
 */
#include "engine/core/Log.h"

#include <cstdio>

namespace engine {

namespace {
Log::Sink& CurrentSink() {
    // Built on first use, so logging works even from another file's static initialiser.
    static Log::Sink sink;
    return sink;
}
}  // namespace

void Log::SetSink(Sink sink) {
    CurrentSink() = std::move(sink);
}

void Log::Write(LogLevel level, const std::string& message) {
    if (auto& sink = CurrentSink()) {
        sink(level, message);
        return;
    }
    const char* tag = level == LogLevel::Error     ? "error"
                      : level == LogLevel::Warning ? "warning"
                                                   : "info";
    std::fprintf(stderr, "[%s] %s\n", tag, message.c_str());
}

LogCapture::LogCapture() {
    Log::SetEnabled(true);
    // The sink holds this, so the capture must stay at its address until the destructor removes
    // it.
    Log::SetSink([this](LogLevel level, const std::string& text) {
        lines_.push_back({level, text});
    });
}

LogCapture::~LogCapture() {
    // Output returns to stderr, not to whichever sink was set before the capture.
    Log::SetSink(nullptr);
}

bool LogCapture::Contains(std::string_view text) const {
    for (auto& l : lines_)
        if (l.text.find(text) != std::string::npos) return true;
    return false;
}

bool LogCapture::HasError(std::string_view text) const {
    for (auto& l : lines_)
        if (l.level == LogLevel::Error && l.text.find(text) != std::string::npos) return true;
    return false;
}

size_t LogCapture::Count(LogLevel level) const {
    size_t n = 0;
    for (auto& l : lines_) n += l.level == level;
    return n;
}

}  // namespace engine
