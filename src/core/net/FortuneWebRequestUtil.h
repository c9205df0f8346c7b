#pragma once

#include <optional>
#include <string>

#include "engine/net/HttpClient.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace AppDataAsset {
class AppData;
}

namespace WebRequestUtil {

// The app's client of the service's web API. Each screen object that talks to the API carries its own instance;
// the caller points it at the functions host with SetDomain and awaits one endpoint.
//
// The reading endpoints store a good reply in the save record and yield true when the request failed. A reply is
// good when it arrives with a body that reads as the endpoint's record, with `status` true and a card, level,
// teller and texts within their ranges; anything else leaves the stored reading as it was, except that a refusal
// (`status` false) of a daily, tomorrow, type or mini reading also clears the stored one. The text endpoints yield
// the reply's body, or the empty text when the request failed.
//
// Every failure sets the error flag, which stays set for the instance's life: a record endpoint on a failed
// instance still asks, but yields true and stores nothing.
class FortuneWebRequestUtil : public engine::Component {
public:
    static constexpr double kTimeout = 30;  // seconds, for the whole request

    // protocol true is "https", false "http".
    void SetDomain(std::string domain, bool protocol);
    void SetDomain(std::string domain);
    void SetProtocol(bool protocol);
    bool GetError() const { return _error; }

    // A GET of the address, or a POST of the form fields (URL-encoded); the body, or the empty text on failure.
    engine::Task<std::string> TextWebRequest(std::string url);
    engine::Task<std::string> TextWebRequest(std::string url, engine::FormFields form);

    // The fortune type of a birthday, into FortuneTypeResult.
    engine::Task<bool> GetTypeFortune(int month, int day);
    // The same request for a guest's birthday; the body is not stored.
    engine::Task<std::string> GetTypeFortuneJsonString(int month, int day);
    // charId is the partner's id plus 1. The daily reading for today's local date, into FortuneResult.
    engine::Task<bool> GetFortune(int type, int charId);
    // The reading for tomorrow, asked with today's date, into FortuneTomorrowResult.
    engine::Task<bool> GetFortuneTomorrow(int type, int charId);
    // type is the premium topic. Into FortuneSupremeResult.
    engine::Task<bool> GetSupremeFortune(int type, int charId);
    // Into FortuneMiniResult.
    engine::Task<bool> GetMiniFortune(int charId);
    // Form fields "uid", "account", "password"; the body holds the restored records.
    engine::Task<std::string> GetBackupRestoreJsonString(engine::FormFields form);
    // Form fields "os", "version"; the body is a VersionCheckResult.
    engine::Task<std::string> GetVersionCheckJsonString(engine::FormFields form);

    const std::string& domain() const { return _domain; }
    const std::string& protocol() const { return _protocol; }

private:
    std::string address(std::string_view path) const;
    engine::Task<std::string> send(std::string url, std::optional<engine::FormFields> form);
    // Fetches one reading and, when it is good, stores it in that field of the save record.
    template <class Record>
    engine::Task<bool> fetchRecord(std::string path, Record AppDataAsset::AppData::*field, bool clearOnRefusal);

    std::string _domain = "localhost";
    std::string _protocol = "http";
    bool _error = false;
};

}  // namespace WebRequestUtil
