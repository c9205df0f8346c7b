#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// One text of a dialog: written as given, a number in decimal.
struct DialogText {
    std::string text;

    DialogText(std::string value) : text(std::move(value)) {}
    DialogText(std::string_view value) : text(value) {}
    DialogText(const char* value) : text(value) {}
    DialogText(int value) : text(std::to_string(value)) {}
    DialogText(long value) : text(std::to_string(value)) {}
    DialogText(long long value) : text(std::to_string(value)) {}
};

// What a dialog shows, by the name of the layout's object that shows it. A key given twice keeps the last value.
class DialogContent {
public:
    DialogContent() = default;
    DialogContent(std::initializer_list<std::pair<std::string, DialogText>> entries) {
        for (auto& [key, value] : entries) Add(key, value);
    }

    void Add(std::string key, DialogText value) {
        for (auto& entry : _entries)
            if (entry.first == key) {
                entry.second = std::move(value.text);
                return;
            }
        _entries.emplace_back(std::move(key), std::move(value.text));
    }
    // Null when the key is not there.
    const std::string* Find(std::string_view key) const {
        for (auto& entry : _entries)
            if (entry.first == key) return &entry.second;
        return nullptr;
    }
    bool empty() const { return _entries.empty(); }
    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }

private:
    std::vector<std::pair<std::string, std::string>> _entries;
};

// A request for a dialog: the layout's name, its texts, and the scene in which it must appear (empty for any).
struct DataDialog {
    std::string dialogName;
    DialogContent content;
    std::string showSceneName;

    DataDialog() = default;
    explicit DataDialog(std::string name, DialogContent content = {}, std::string showSceneName = {})
        : dialogName(std::move(name)), content(std::move(content)), showSceneName(std::move(showSceneName)) {}
};
