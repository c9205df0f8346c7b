#include "engine/json/JsonTree.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include <stdexcept>
#include <vector>
#include "engine/text/Utf8.h"

namespace engine {
namespace {

// Writing keeps the members in the order they were added.
using WriteTree = nlohmann::ordered_json;

WriteTree& tree(void* value) {
    return *static_cast<WriteTree*>(value);
}

// The deepest nesting of arrays and objects, or -1 as soon as it passes `limit`. Brackets inside strings do not
// count; anything else that is not JSON is left to the parser.
int nestingDepth(std::string_view text, int limit) {
    int depth = 0;
    int deepest = 0;
    bool inString = false;
    bool escaped = false;
    for (char c : text) {
        if (inString) {
            if (escaped) {
                escaped = false;
            } else if (c == '\\') {
                escaped = true;
            } else if (c == '"') {
                inString = false;
            }
            continue;
        }
        switch (c) {
            case '"': inString = true; break;
            case '[':
            case '{':
                if (++depth > limit) return -1;
                deepest = std::max(deepest, depth);
                break;
            case ']':
            case '}': --depth; break;
            default: break;
        }
    }
    return deepest;
}

// Whole-number floats stand for integers too: some writers put 3 as 3.0.
template <typename I>
bool wholeNumber(double value, I& out) {
    // The bounds are powers of two, so they are exact as doubles.
    constexpr double low = static_cast<double>(std::numeric_limits<I>::min());
    constexpr double high = std::numeric_limits<I>::digits == 64 ? 18446744073709551616.0 : 9223372036854775808.0;
    if (!std::isfinite(value) || std::trunc(value) != value || value < low || value >= high) return false;
    out = static_cast<I>(value);
    return true;
}

}  // namespace

// --- Reading

// A parsed document is one flat table of values in document order. Strings, keys included, are unescaped into one
// block of text; arrays and objects list where their elements start in a second table, an object as pairs of key
// and value.
struct JsonDocument::Tree {
    struct Node {
        JsonType type = JsonType::Null;
        bool negative = false;    // an integer held as signed
        std::uint32_t first = 0;  // a string's start in `text`; an array's or object's start in `children`
        std::uint32_t count = 0;  // a string's length; an array's elements; an object's members
        union {
            bool boolean;
            std::int64_t integer;
            std::uint64_t whole;
            double real;
        };
        Node() : whole(0) {}
    };

    std::vector<Node> nodes;
    std::vector<std::uint32_t> children;
    std::string text;

    const Node& node(std::uint32_t index) const { return nodes[index]; }
    std::string_view string(const Node& n) const { return std::string_view(text).substr(n.first, n.count); }
};

namespace {

using Tree = JsonDocument::Tree;
using Node = JsonDocument::Tree::Node;

// Reads one document into a tree. The nesting was bounded before, so the recursion is too.
class Parser {
public:
    Parser(std::string_view text, Tree& tree) : _text(text), _tree(tree) {}

    // The byte at which the text stops being JSON, or none when all of it is one value.
    std::optional<std::size_t> parse() {
        _tree.nodes.reserve(_text.size() / 8 + 1);
        _tree.text.reserve(_text.size() / 2);
        if (_text.starts_with("\xef\xbb\xbf")) _at = 3;
        skipSpace();
        if (!value()) return _at;
        skipSpace();
        if (_at != _text.size()) return _at;
        return std::nullopt;
    }

    bool tooLarge() const { return _numberTooLarge; }

private:
    std::string_view _text;
    Tree& _tree;
    std::size_t _at = 0;
    bool _numberTooLarge = false;
    std::vector<std::uint32_t> _pending;  // children of the arrays and objects open now

    bool more() const { return _at < _text.size(); }
    char peek() const { return _text[_at]; }

    void skipSpace() {
        while (more()) {
            char c = peek();
            if (c != ' ' && c != '\n' && c != '\r' && c != '\t') break;
            ++_at;
        }
    }

    bool literal(std::string_view word) {
        if (_text.substr(_at, word.size()) != word) return false;
        _at += word.size();
        return true;
    }

    std::uint32_t add(JsonType type) {
        _tree.nodes.emplace_back().type = type;
        return static_cast<std::uint32_t>(_tree.nodes.size() - 1);
    }

    bool value() {
        if (!more()) return false;
        switch (peek()) {
            case '{': return object();
            case '[': return array();
            case '"': return string();
            case 't':
                if (!literal("true")) return false;
                _tree.nodes[add(JsonType::Boolean)].boolean = true;
                return true;
            case 'f':
                if (!literal("false")) return false;
                _tree.nodes[add(JsonType::Boolean)].boolean = false;
                return true;
            case 'n':
                if (!literal("null")) return false;
                add(JsonType::Null);
                return true;
            default: return number();
        }
    }

    // Moves the children gathered since `mark` into the tree's table.
    void close(std::uint32_t index, std::size_t mark, std::uint32_t count) {
        Node& n = _tree.nodes[index];
        n.first = static_cast<std::uint32_t>(_tree.children.size());
        n.count = count;
        _tree.children.insert(_tree.children.end(), _pending.begin() + static_cast<std::ptrdiff_t>(mark),
                              _pending.end());
        _pending.resize(mark);
    }

    // The items of an array or object up to its closing bracket, each read by `item`, separated by commas.
    template <typename Item>
    bool items(JsonType type, char closing, Item item) {
        ++_at;
        std::uint32_t index = add(type);
        std::size_t mark = _pending.size();
        std::uint32_t count = 0;
        skipSpace();
        if (more() && peek() == closing) {
            ++_at;
            close(index, mark, 0);
            return true;
        }
        while (true) {
            skipSpace();
            if (!item()) return false;
            ++count;
            skipSpace();
            if (!more()) return false;
            char c = _text[_at++];
            if (c == closing) break;
            if (c != ',') {
                --_at;
                return false;
            }
        }
        close(index, mark, count);
        return true;
    }

    // Notes where the value about to be read will sit, as a child of the innermost open array or object.
    void child() { _pending.push_back(static_cast<std::uint32_t>(_tree.nodes.size())); }

    bool array() {
        return items(JsonType::Array, ']', [this] {
            child();
            return value();
        });
    }

    bool object() {
        return items(JsonType::Object, '}', [this] {
            if (!more() || peek() != '"') return false;
            child();
            if (!string()) return false;
            skipSpace();
            if (!more() || peek() != ':') return false;
            ++_at;
            skipSpace();
            child();
            return value();
        });
    }

    static int hexDigit(char c) {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    }

    bool hex4(std::uint32_t& out) {
        if (_text.size() - _at < 4) return false;
        out = 0;
        for (int i = 0; i < 4; ++i) {
            int digit = hexDigit(_text[_at + static_cast<std::size_t>(i)]);
            if (digit < 0) return false;
            out = out * 16 + static_cast<std::uint32_t>(digit);
        }
        _at += 4;
        return true;
    }

    // The length of the well-formed UTF-8 sequence that starts at `_at` with a byte of 0x80 or more; 0 when there
    // is none (overlong forms, surrogates and code points past U+10FFFF are not UTF-8).
    std::size_t utf8Sequence() const {
        auto byte = [&](std::size_t i) { return static_cast<unsigned char>(_text[_at + i]); };
        std::size_t left = _text.size() - _at;
        unsigned char lead = byte(0);
        std::size_t length = 0;
        unsigned char low = 0x80, high = 0xbf;  // the range of the second byte
        if (lead >= 0xc2 && lead <= 0xdf) {
            length = 2;
        } else if (lead >= 0xe0 && lead <= 0xef) {
            length = 3;
            if (lead == 0xe0) low = 0xa0;
            if (lead == 0xed) high = 0x9f;
        } else if (lead >= 0xf0 && lead <= 0xf4) {
            length = 4;
            if (lead == 0xf0) low = 0x90;
            if (lead == 0xf4) high = 0x8f;
        } else {
            return 0;
        }
        if (left < length || byte(1) < low || byte(1) > high) return 0;
        for (std::size_t i = 2; i < length; ++i)
            if (byte(i) < 0x80 || byte(i) > 0xbf) return 0;
        return length;
    }

    bool string() {
        ++_at;
        std::uint32_t index = add(JsonType::String);
        std::size_t start = _tree.text.size();
        while (true) {
            // The plain run up to the next quote, escape, control character or byte past ASCII goes over whole.
            std::size_t run = _at;
            while (run < _text.size()) {
                auto c = static_cast<unsigned char>(_text[run]);
                if (c == '"' || c == '\\' || c < 0x20 || c >= 0x80) break;
                ++run;
            }
            _tree.text.append(_text.substr(_at, run - _at));
            _at = run;
            if (!more()) return false;
            auto c = static_cast<unsigned char>(peek());
            if (c == '"') {
                ++_at;
                break;
            }
            if (c < 0x20) return false;
            if (c >= 0x80) {
                std::size_t length = utf8Sequence();
                if (length == 0) return false;
                _tree.text.append(_text.substr(_at, length));
                _at += length;
                continue;
            }
            // An escape.
            ++_at;
            if (!more()) return false;
            char e = _text[_at++];
            switch (e) {
                case '"': _tree.text += '"'; break;
                case '\\': _tree.text += '\\'; break;
                case '/': _tree.text += '/'; break;
                case 'b': _tree.text += '\b'; break;
                case 'f': _tree.text += '\f'; break;
                case 'n': _tree.text += '\n'; break;
                case 'r': _tree.text += '\r'; break;
                case 't': _tree.text += '\t'; break;
                case 'u': {
                    std::uint32_t code = 0;
                    if (!hex4(code)) return false;
                    if (code >= 0xdc00 && code <= 0xdfff) return false;  // a second half without a first
                    if (code >= 0xd800 && code <= 0xdbff) {
                        std::uint32_t second = 0;
                        if (!literal("\\u") || !hex4(second) || second < 0xdc00 || second > 0xdfff) return false;
                        code = 0x10000 + ((code - 0xd800) << 10) + (second - 0xdc00);
                    }
                    appendUtf8(_tree.text, code);
                    break;
                }
                default: --_at; return false;
            }
        }
        Node& n = _tree.nodes[index];
        n.first = static_cast<std::uint32_t>(start);
        n.count = static_cast<std::uint32_t>(_tree.text.size() - start);
        return true;
    }

    bool digits() {
        std::size_t start = _at;
        while (more() && peek() >= '0' && peek() <= '9') ++_at;
        return _at > start;
    }

    bool number() {
        std::size_t start = _at;
        bool negative = more() && peek() == '-';
        if (negative) ++_at;
        if (!more()) return false;
        if (peek() == '0') {
            ++_at;
        } else if (!digits()) {
            return false;
        }
        bool whole = true;
        if (more() && peek() == '.') {
            ++_at;
            if (!digits()) return false;
            whole = false;
        }
        if (more() && (peek() == 'e' || peek() == 'E')) {
            ++_at;
            if (more() && (peek() == '+' || peek() == '-')) ++_at;
            if (!digits()) return false;
            whole = false;
        }
        const char* first = _text.data() + start;
        const char* last = _text.data() + _at;
        std::uint32_t index = add(JsonType::Integer);
        Node& n = _tree.nodes[index];
        // Whole numbers that fit are kept exact, negative ones signed; the rest are read as doubles.
        if (whole) {
            if (negative) {
                if (auto [end, error] = std::from_chars(first, last, n.integer); error == std::errc() && end == last) {
                    n.negative = true;
                    return true;
                }
            } else if (auto [end, error] = std::from_chars(first, last, n.whole); error == std::errc() && end == last) {
                return true;
            }
        }
        n.type = JsonType::Float;
        n.negative = false;
        double real = 0;
        auto [end, error] = std::from_chars(first, last, real);
        if (error == std::errc::result_out_of_range) {
            // Too small to tell from zero reads as zero; too large for a double is refused.
            std::string_view text(first, static_cast<std::size_t>(last - first));
            auto exponent = text.find_first_of("eE");
            if (exponent == std::string_view::npos || text.substr(exponent + 1).starts_with('-') == false) {
                _numberTooLarge = true;
                _at = start;
                return false;
            }
            real = negative ? -0.0 : 0.0;
        } else if (error != std::errc() || end != last) {
            _at = start;
            return false;
        }
        n.real = real;
        return true;
    }
};

const Tree& treeOf(const void* tree) {
    return *static_cast<const Tree*>(tree);
}

}  // namespace

JsonType JsonView::type() const {
    return treeOf(_tree).node(_node).type;
}

std::optional<JsonView> JsonView::member(std::string_view key) const {
    const Tree& t = treeOf(_tree);
    const Node& n = t.node(_node);
    if (n.type != JsonType::Object) return std::nullopt;
    // The last of equal keys counts.
    for (std::uint32_t i = n.count; i-- > 0;) {
        std::uint32_t keyNode = t.children[n.first + 2 * i];
        if (t.string(t.node(keyNode)) == key) return JsonView(_tree, t.children[n.first + 2 * i + 1]);
    }
    return std::nullopt;
}

std::size_t JsonView::size() const {
    const Node& n = treeOf(_tree).node(_node);
    return n.type == JsonType::Array ? n.count : 0;
}

JsonView JsonView::element(std::size_t index) const {
    const Tree& t = treeOf(_tree);
    const Node& n = t.node(_node);
    if (n.type != JsonType::Array || index >= n.count) throw std::out_of_range("no such element in the JSON array");
    return JsonView(_tree, t.children[n.first + index]);
}

bool JsonView::getBool(bool& out) const {
    const Node& n = treeOf(_tree).node(_node);
    if (n.type != JsonType::Boolean) return false;
    out = n.boolean;
    return true;
}

bool JsonView::getInt(std::int64_t& out) const {
    const Node& n = treeOf(_tree).node(_node);
    switch (n.type) {
        case JsonType::Integer:
            if (n.negative) {
                out = n.integer;
                return true;
            }
            if (n.whole > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) return false;
            out = static_cast<std::int64_t>(n.whole);
            return true;
        case JsonType::Float: return wholeNumber(n.real, out);
        default: return false;
    }
}

bool JsonView::getUnsigned(std::uint64_t& out) const {
    const Node& n = treeOf(_tree).node(_node);
    switch (n.type) {
        case JsonType::Integer:
            if (n.negative) {
                if (n.integer < 0) return false;
                out = static_cast<std::uint64_t>(n.integer);
                return true;
            }
            out = n.whole;
            return true;
        case JsonType::Float: return wholeNumber(n.real, out);
        default: return false;
    }
}

bool JsonView::getDouble(double& out) const {
    const Node& n = treeOf(_tree).node(_node);
    switch (n.type) {
        case JsonType::Integer:
            out = n.negative ? static_cast<double>(n.integer) : static_cast<double>(n.whole);
            return true;
        case JsonType::Float: out = n.real; return true;
        default: return false;
    }
}

bool JsonView::getString(std::string& out) const {
    const Tree& t = treeOf(_tree);
    const Node& n = t.node(_node);
    if (n.type != JsonType::String) return false;
    out = t.string(n);
    return true;
}

JsonDocument::JsonDocument(std::unique_ptr<Tree> tree) : _tree(std::move(tree)) {}
JsonDocument::JsonDocument(JsonDocument&&) noexcept = default;
JsonDocument& JsonDocument::operator=(JsonDocument&&) noexcept = default;
JsonDocument::~JsonDocument() = default;

std::optional<JsonDocument> JsonDocument::parse(std::string_view text, std::string* error, JsonLimits limits) {
    auto fail = [error](std::string reason) {
        if (error) *error = std::move(reason);
        return std::nullopt;
    };
    if (text.size() > limits.maxBytes) {
        return fail(fmt::format("the text is {} bytes long, more than the {} allowed", text.size(), limits.maxBytes));
    }
    if (text.size() >= std::numeric_limits<std::uint32_t>::max()) return fail("the text is too long");
    if (nestingDepth(text, limits.maxDepth) < 0) {
        return fail(fmt::format("the text nests deeper than {} levels", limits.maxDepth));
    }
    auto tree = std::make_unique<Tree>();
    Parser parser(text, *tree);
    if (auto stop = parser.parse()) {
        if (parser.tooLarge()) return fail(fmt::format("not valid JSON: a number too large near byte {}", *stop + 1));
        return fail(fmt::format("not valid JSON or not UTF-8 near byte {}", *stop + 1));
    }
    return JsonDocument(std::move(tree));
}

JsonView JsonDocument::root() const {
    return JsonView(_tree.get(), 0);
}

// --- Writing

void JsonBuilder::setBool(bool value) {
    tree(_value) = value;
}
void JsonBuilder::setInt(std::int64_t value) {
    tree(_value) = value;
}
void JsonBuilder::setUnsigned(std::uint64_t value) {
    tree(_value) = value;
}

void JsonBuilder::setDouble(double value) {
    if (std::isfinite(value)) {
        tree(_value) = value;
    } else {
        tree(_value) = nullptr;
    }
}

void JsonBuilder::setFloat(float value) {
    if (!std::isfinite(value)) {
        tree(_value) = nullptr;
        return;
    }
    // The document holds doubles, and 0.2f widened is 0.20000000298023224. The double nearest to the float's
    // shortest text is written instead: it prints as that text and narrows back to the same float. For a rare float
    // (7.038531e-26) that double narrows to a neighbour, and the exact widened value is written.
    char text[32];
    auto printed = std::to_chars(std::begin(text), std::end(text), value);
    double shortest = value;
    std::from_chars(std::begin(text), printed.ptr, shortest);
    tree(_value) = static_cast<float>(shortest) == value ? shortest : static_cast<double>(value);
}

void JsonBuilder::setString(std::string_view value) {
    tree(_value) = std::string(value);
}

void JsonBuilder::makeObject() {
    if (!tree(_value).is_object()) tree(_value) = WriteTree::object();
}

void JsonBuilder::makeArray() {
    if (!tree(_value).is_array()) tree(_value) = WriteTree::array();
}

JsonBuilder JsonBuilder::member(std::string_view key) {
    makeObject();
    return JsonBuilder(&tree(_value)[std::string(key)]);
}

JsonBuilder JsonBuilder::append() {
    makeArray();
    WriteTree& array = tree(_value);
    array.push_back(nullptr);
    return JsonBuilder(&array.back());
}

struct JsonWriter::Tree {
    WriteTree root;
};

JsonWriter::JsonWriter() : _tree(std::make_unique<Tree>()) {}
JsonWriter::~JsonWriter() = default;

JsonBuilder JsonWriter::root() {
    return JsonBuilder(&_tree->root);
}

std::string JsonWriter::text() const {
    return _tree->root.dump(-1, ' ', false, WriteTree::error_handler_t::replace);
}

}  // namespace engine
