#include "engine/json/JsonTree.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

namespace engine {
namespace {

// Reading needs no member order, and a sorted map keeps a document with very many members cheap to build.
using ReadTree = nlohmann::json;
// Writing keeps the members in the order they were added.
using WriteTree = nlohmann::ordered_json;

const ReadTree& tree(const void* value) {
    return *static_cast<const ReadTree*>(value);
}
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

JsonType JsonView::type() const {
    switch (tree(_value).type()) {
        case ReadTree::value_t::boolean: return JsonType::Boolean;
        case ReadTree::value_t::number_integer:
        case ReadTree::value_t::number_unsigned: return JsonType::Integer;
        case ReadTree::value_t::number_float: return JsonType::Float;
        case ReadTree::value_t::string: return JsonType::String;
        case ReadTree::value_t::array: return JsonType::Array;
        case ReadTree::value_t::object: return JsonType::Object;
        default: return JsonType::Null;
    }
}

std::optional<JsonView> JsonView::member(std::string_view key) const {
    const ReadTree& value = tree(_value);
    if (!value.is_object()) return std::nullopt;
    auto found = value.find(key);
    if (found == value.end()) return std::nullopt;
    return JsonView(&*found);
}

std::size_t JsonView::size() const {
    const ReadTree& value = tree(_value);
    return value.is_array() ? value.size() : 0;
}

JsonView JsonView::element(std::size_t index) const {
    return JsonView(&tree(_value).at(index));
}

bool JsonView::getBool(bool& out) const {
    const ReadTree& value = tree(_value);
    if (!value.is_boolean()) return false;
    out = value.get<bool>();
    return true;
}

bool JsonView::getInt(std::int64_t& out) const {
    const ReadTree& value = tree(_value);
    switch (value.type()) {
        case ReadTree::value_t::number_integer: out = value.get<std::int64_t>(); return true;
        case ReadTree::value_t::number_unsigned: {
            auto number = value.get<std::uint64_t>();
            if (number > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) return false;
            out = static_cast<std::int64_t>(number);
            return true;
        }
        case ReadTree::value_t::number_float: return wholeNumber(value.get<double>(), out);
        default: return false;
    }
}

bool JsonView::getUnsigned(std::uint64_t& out) const {
    const ReadTree& value = tree(_value);
    switch (value.type()) {
        case ReadTree::value_t::number_integer: {
            auto number = value.get<std::int64_t>();
            if (number < 0) return false;
            out = static_cast<std::uint64_t>(number);
            return true;
        }
        case ReadTree::value_t::number_unsigned: out = value.get<std::uint64_t>(); return true;
        case ReadTree::value_t::number_float: return wholeNumber(value.get<double>(), out);
        default: return false;
    }
}

bool JsonView::getDouble(double& out) const {
    const ReadTree& value = tree(_value);
    if (!value.is_number()) return false;
    out = value.get<double>();
    return true;
}

bool JsonView::getString(std::string& out) const {
    const ReadTree& value = tree(_value);
    if (!value.is_string()) return false;
    out = value.get_ref<const std::string&>();
    return true;
}

struct JsonDocument::Tree {
    ReadTree root;
};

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
    if (nestingDepth(text, limits.maxDepth) < 0) {
        return fail(fmt::format("the text nests deeper than {} levels", limits.maxDepth));
    }
    auto tree = std::make_unique<Tree>();
    try {
        tree->root = ReadTree::parse(text.begin(), text.end());
    } catch (const ReadTree::parse_error& e) {
        // The library's message quotes the text around the fault; only the position is passed on.
        return fail(fmt::format("not valid JSON or not UTF-8 near byte {}", e.byte));
    } catch (const std::exception&) {
        return fail("not valid JSON");
    }
    return JsonDocument(std::move(tree));
}

JsonView JsonDocument::root() const {
    return JsonView(&_tree->root);
}

// --- Writing

void JsonBuilder::setNull() {
    tree(_value) = nullptr;
}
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
