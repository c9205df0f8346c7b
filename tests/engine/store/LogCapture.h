#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Log.h"

// Keeps the lines logged during a test, so that a test can look for the error it expects and then clear the count
// of errors that would otherwise fail it.
class LogCapture {
public:
    LogCapture() {
        engine::Log::resetErrorCount();
        _previous = engine::Log::setSink([this](engine::LogLevel level, std::string_view text) {
            (level == engine::LogLevel::Error ? _errors : _others).emplace_back(text);
        });
    }
    ~LogCapture() { engine::Log::setSink(std::move(_previous)); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<std::string>& errors() const { return _errors; }
    std::string all() const {
        std::string text;
        for (const auto* lines : {&_errors, &_others}) {
            for (const auto& line : *lines) text += line + "\n";
        }
        return text;
    }
    bool errorMentions(std::string_view part) const {
        for (const auto& line : _errors) {
            if (line.find(part) != std::string::npos) return true;
        }
        return false;
    }
    // The errors the test expected: forgotten, so they fail nothing.
    void expectedErrors() {
        _errors.clear();
        engine::Log::resetErrorCount();
    }

private:
    engine::Log::Sink _previous;
    std::vector<std::string> _errors;
    std::vector<std::string> _others;
};
