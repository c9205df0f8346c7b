/*
 * Passes log lines from any thread, one at a time, to a replaceable sink, and counts the errors
 * among them, even when no sink is set.
 */
#include "engine/base/Log.h"

#include <atomic>
#include <cstdio>
#include <mutex>
#include <utility>

namespace engine {
namespace {

std::mutex gMutex;
std::atomic<int> gErrors{0};

void writeToStderr(LogLevel level, std::string_view text) {
    const char* prefix = level == LogLevel::Error ? "error: " : level == LogLevel::Warning ? "warning: " : "";
    std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(text.size()), text.data());
}

Log::Sink& sink() {
    static Log::Sink s = writeToStderr;
    return s;
}

}  // namespace

void Log::write(LogLevel level, std::string_view text) {
    if (level == LogLevel::Error) ++gErrors;
    std::lock_guard lock(gMutex);
    // The sink runs with the mutex held, so it must not log or call `setSink` itself.
    if (sink()) sink()(level, text);
}

Log::Sink Log::setSink(Sink s) {
    std::lock_guard lock(gMutex);
    return std::exchange(sink(), std::move(s));
}

int Log::errorCount() {
    return gErrors;
}
void Log::resetErrorCount() {
    gErrors = 0;
}

}  // namespace engine
