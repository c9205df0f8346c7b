#pragma once

#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

// Everything the engine and the app write to the log passes here. An engine error is a missing object, component,
// asset or state that code requires, or a failure the engine could not recover from; any engine error fails a test.
class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void write(LogLevel level, std::string_view text);
    // Replaces where lines go (standard error by default); returns the previous sink.
    static Sink setSink(Sink sink);
    static int errorCount();
    static void resetErrorCount();
};

template <typename... A>
void logInfo(fmt::format_string<A...> format, A&&... args) {
    Log::write(LogLevel::Info, fmt::format(format, std::forward<A>(args)...));
}
template <typename... A>
void logWarning(fmt::format_string<A...> format, A&&... args) {
    Log::write(LogLevel::Warning, fmt::format(format, std::forward<A>(args)...));
}
template <typename... A>
void engineError(fmt::format_string<A...> format, A&&... args) {
    Log::write(LogLevel::Error, fmt::format(format, std::forward<A>(args)...));
}

}  // namespace engine
