#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/json/Json.h"

namespace engine {
class KeyValueStore;
}

// The save records in the local store. Every save also writes a copy of each text under the key followed by
// ".lastSave", in the same transaction, so that a record damaged or replaced from outside can be recovered from it.
class LocalSave {
public:
    static constexpr std::string_view kAppDataKey = "appData";
    static constexpr std::string_view kCharDataKey = "charData";

    enum class Outcome {
        Missing,    // nothing stored, or the empty text: the record is untouched
        Read,       // the stored text laid over the record
        Recovered,  // the stored text could not be read and was set aside; the copy of the last save was read
        Lost,       // neither could be read: both set aside, the record untouched
    };

    explicit LocalSave(engine::KeyValueStore& store) : _store(store) {}

    // An unreadable text is kept under the key followed by ".unreadable" (numbered when taken, never over another
    // one) and logged; the key then holds the copy of the last save when that reads, else nothing.
    template <engine::JsonRecord T>
    Outcome Read(std::string_view key, T& record) {
        return read(key,
                    [&](std::string_view text, std::string& error) { return engine::fromJson(text, record, &error); });
    }

    // Both texts and their copies in one transaction; false when the store refused it.
    bool Write(const std::string& charText, const std::string& appText);
    // Replaces one text and its copy.
    bool Rewrite(std::string_view key, const std::string& text);

    static std::string lastSaveKey(std::string_view key);

private:
    using Parse = std::function<bool(std::string_view text, std::string& error)>;

    Outcome read(std::string_view key, const Parse& parse);
    // Moves the text to a key of its own and puts `replacement` in its place.
    void setAside(std::string_view key, const std::string& text, const std::string& error,
                  const std::string& replacement);

    engine::KeyValueStore& _store;
};
