/*
 * Turns "<br>" into newlines for the talk texts and reports a missing table row under its readable
 * type name.
 */
#include "core/state/TalkTable.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "engine/base/Log.h"

std::string ReplaceLineBreaks(std::string_view text) {
    constexpr std::string_view kBreak = "<br>";
    std::string result;
    result.reserve(text.size());
    for (std::size_t at = 0;;) {
        std::size_t found = text.find(kBreak, at);
        // After the last break `found` is npos and substr stops at the end. For "a<br>b" this
        // appends "a", then "b" from position 5.
        result.append(text.substr(at, found - at));
        if (found == std::string_view::npos) break;
        result.push_back('\n');
        at = found + kBreak.size();
    }
    return result;
}

void ReportMissingTalkRow(const std::type_info& rowType, int row, std::size_t rows) {
    int status = 0;
    // The demangled name is allocated with malloc, hence free; on failure it is null and the raw
    // name is reported.
    std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(rowType.name(), nullptr, nullptr, &status),
                                                     &std::free);
    engine::engineError("The talk table of {} has no row {} (it has {})", name ? name.get() : rowType.name(), row,
                        rows);
}
