#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

// A small window on JSON documents, enough for the record visitors of Json.h. The parser and writer behind it stay
// in JsonTree.cpp, so no third-party header reaches the app.

namespace engine {

enum class JsonType { Null, Boolean, Integer, Float, String, Array, Object };

// What a parse accepts. Text beyond these is refused before parsing, so hostile input costs neither time nor stack.
struct JsonLimits {
    std::size_t maxBytes = std::size_t{8} << 20;
    int maxDepth = 100;
};

// One value of a parsed document, read-only. Valid while its JsonDocument lives.
class JsonView {
public:
    JsonType type() const;

    // The member named `key` of an object; nothing when absent or when this is not an object.
    std::optional<JsonView> member(std::string_view key) const;
    // Elements of an array; 0 for anything else.
    std::size_t size() const;
    JsonView element(std::size_t index) const;

    // Each answers false, leaving `out` alone, when the value is of another type or does not fit.
    bool getBool(bool& out) const;
    // Integers, and floats that hold a whole number within range.
    bool getInt(std::int64_t& out) const;
    bool getUnsigned(std::uint64_t& out) const;
    // Any number.
    bool getDouble(double& out) const;
    bool getString(std::string& out) const;

private:
    friend class JsonDocument;
    JsonView(const void* tree, std::uint32_t node) : _tree(tree), _node(node) {}
    const void* _tree;
    std::uint32_t _node;
};

// A parsed document. Strings in it are valid UTF-8: the parser refuses text that is not.
class JsonDocument {
public:
    JsonDocument(JsonDocument&&) noexcept;
    JsonDocument& operator=(JsonDocument&&) noexcept;
    ~JsonDocument();

    // Nothing, with the reason in `error` when given, for text that is not JSON or breaks the limits. The reason
    // quotes no part of the text, which may hold a secret.
    static std::optional<JsonDocument> parse(std::string_view text, std::string* error = nullptr,
                                             JsonLimits limits = {});

    JsonView root() const;

    // The parsed values, laid out where the parser lives.
    struct Tree;

private:
    explicit JsonDocument(std::unique_ptr<Tree> tree);
    std::unique_ptr<Tree> _tree;
};

// One value of a document being written. Object members keep the order in which they are added. A builder stays
// valid until a sibling of it, or of one of its ancestors, is added: documents are written depth first.
class JsonBuilder {
public:
    void setBool(bool value);
    void setInt(std::int64_t value);
    void setUnsigned(std::uint64_t value);
    // Written as the shortest text that reads back as the same number; a value that is not finite becomes null.
    void setDouble(double value);
    void setFloat(float value);
    void setString(std::string_view value);

    // Turns the value into an empty object or array when it is not one already.
    void makeObject();
    void makeArray();
    // Adds a member (making the value an object) or an element (making it an array) and returns it, null.
    JsonBuilder member(std::string_view key);
    JsonBuilder append();

private:
    friend class JsonWriter;
    explicit JsonBuilder(void* value) : _value(value) {}
    void* _value;
};

class JsonWriter {
public:
    JsonWriter();
    ~JsonWriter();
    JsonWriter(const JsonWriter&) = delete;
    JsonWriter& operator=(const JsonWriter&) = delete;

    JsonBuilder root();
    // Compact UTF-8 text without indentation; byte sequences in strings that are not UTF-8 become U+FFFD.
    std::string text() const;

private:
    struct Tree;
    std::unique_ptr<Tree> _tree;
};

}  // namespace engine
