/*
 * Stores each save text beside a copy and falls back to the copy when the main text does not
 * parse. What fails is moved to a key of its own, and the copy or the empty text takes its place.
 * Since the empty text counts as nothing stored, a lost save reads as Missing the next time.
 */
#include "core/state/LocalSave.h"

#include "engine/base/Log.h"
#include "engine/store/KeyValueStore.h"

std::string LocalSave::lastSaveKey(std::string_view key) {
    return std::string(key) + ".lastSave";
}

bool LocalSave::Write(const std::string& charText, const std::string& appText) {
    return _store.write({{std::string(kCharDataKey), charText},
                         {std::string(kAppDataKey), appText},
                         {lastSaveKey(kCharDataKey), charText},
                         {lastSaveKey(kAppDataKey), appText}});
}

bool LocalSave::Rewrite(std::string_view key, const std::string& text) {
    return _store.write({{std::string(key), text}, {lastSaveKey(key), text}});
}

LocalSave::Outcome LocalSave::read(std::string_view key, const Parse& parse) {
    std::string text = _store.getString(key);
    if (text.empty()) return Outcome::Missing;
    std::string error;
    if (parse(text, error)) return Outcome::Read;

    std::string copyKey = lastSaveKey(key);
    std::string copy = _store.getString(copyKey);
    std::string copyError;
    // A copy equal to the text would fail the same way, so it is not tried. Parsing comes last
    // because it fills the caller's record.
    bool recovered = !copy.empty() && copy != text && parse(copy, copyError);
    setAside(key, text, error, recovered ? copy : std::string());
    if (recovered) {
        engine::logWarning("Going on from the last save of {}", key);
        return Outcome::Recovered;
    }
    // The same conditions under which the copy was parsed, so `copyError` belongs to it; an
    // identical copy has already been kept above.
    if (!copy.empty() && copy != text) setAside(copyKey, copy, copyError, std::string());
    engine::logWarning("No readable save of {}: going on without it", key);
    return Outcome::Lost;
}

void LocalSave::setAside(std::string_view key, const std::string& text, const std::string& error,
                         const std::string& replacement) {
    std::string aside = std::string(key) + ".unreadable";
    // Numbers start at 2: with ".unreadable" and ".unreadable.2" taken, the text goes under
    // ".unreadable.3".
    for (int number = 2; _store.hasKey(aside) && number < 1000; ++number) {
        aside = std::string(key) + ".unreadable." + std::to_string(number);
    }
    // The text itself stays out of the log: it may hold the backup password of an old save.
    if (_store.write({{aside, text}, {std::string(key), replacement}})) {
        engine::logWarning("The stored {} cannot be read ({}); it is kept under {}", key, error, aside);
    } else {
        engine::logWarning("The stored {} cannot be read ({}) nor be set aside", key, error);
    }
}
