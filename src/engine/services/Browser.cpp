/*
 * Checks an address and hands it to an opener. openInBrowser turns away whatever isBrowserAddress
 * rejects, then calls the replacement opener or, with none set, starts xdg-open as a child
 * process. The replacement is guarded by a mutex.
 */
#include "engine/services/Browser.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cctype>
#include <mutex>
#include <thread>

#include "engine/base/Log.h"

extern char** environ;

namespace engine {

namespace {

std::mutex openerMutex;
std::function<bool(const std::string&)> customOpener;

// The prefix must be given in lower case, as only the text is lowered.
bool startsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    return true;
}

bool systemOpen(const std::string& url) {
    // The address is one argument of its own, so nothing in it is ever read as a command or an option.
    std::string program = "xdg-open";
    char* argv[] = {program.data(), const_cast<char*>(url.c_str()), nullptr};
    pid_t pid = 0;
    // Success means that the child process started, not that a page was shown.
    if (posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ) != 0) {
        logWarning("No browser could be started for {}", url);
        return false;
    }
    // Waiting for the child keeps it from staying behind as a zombie; the detached thread spares
    // the caller the wait.
    std::thread([pid] { waitpid(pid, nullptr, 0); }).detach();
    return true;
}

}  // namespace

bool isBrowserAddress(std::string_view url) {
    std::size_t rest;
    if (startsWithNoCase(url, "https://"))
        rest = 8;
    else if (startsWithNoCase(url, "http://"))
        rest = 7;
    else
        return false;
    for (char c : url)
        if (static_cast<unsigned char>(c) <= 0x20 || static_cast<unsigned char>(c) >= 0x7f) return false;
    std::size_t hostEnd = url.find_first_of("/?#", rest);
    std::string_view authority = url.substr(rest, hostEnd == std::string_view::npos ? url.npos : hostEnd - rest);
    // User details before the last @ are not the host: "a@host:80" leaves "host:80", while "a@"
    // and ":80" are refused.
    std::size_t at = authority.rfind('@');
    std::string_view host = at == std::string_view::npos ? authority : authority.substr(at + 1);
    return !host.empty() && host.front() != ':';
}

bool openInBrowser(const std::string& url) {
    if (!isBrowserAddress(url)) {
        logWarning("Not opened in the browser, for it is no web address: {}", url);
        return false;
    }
    std::function<bool(const std::string&)> opener;
    {
        // Copied under the lock but called outside it, so an opener may itself call
        // setBrowserOpener without a deadlock.
        std::lock_guard lock(openerMutex);
        opener = customOpener;
    }
    return opener ? opener(url) : systemOpen(url);
}

void setBrowserOpener(std::function<bool(const std::string&)> opener) {
    std::lock_guard lock(openerMutex);
    customOpener = std::move(opener);
}

}  // namespace engine
