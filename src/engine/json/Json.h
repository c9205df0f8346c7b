#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/json/JsonTree.h"

// Plain records as JSON objects. A record declares its JSON keys, in order, in one field list beside it:
//
//     struct Ticket { int type = 0; std::string limit; };
//     template <class V> void fields(V& v, Ticket& t) { v("type", t.type); v("limit", t.limit); }
//
// The same list serves writing and reading. A field may be bool, any integer, float, double, std::string, an enum
// (written as its number), another record, std::optional, std::vector or std::array of any of these.
//
// Writing puts out every field in declared order; an empty optional is written as its default value. Reading
// overwrites in place: a key present replaces its field, an absent key or null leaves it, an unknown key is
// ignored, and a vector is replaced whole. An array of fixed size takes the elements given, in order, and keeps
// the rest; elements beyond its size are ignored. A null element of a list reads as its default value.

namespace engine {

namespace json_detail {

struct Writer;
struct Reader;

template <typename T>
struct IsVector : std::false_type {};
template <typename T, typename A>
struct IsVector<std::vector<T, A>> : std::true_type {};

template <typename T>
struct IsArray : std::false_type {};
template <typename T, std::size_t N>
struct IsArray<std::array<T, N>> : std::true_type {};

template <typename T>
struct IsOptional : std::false_type {};
template <typename T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <typename T>
inline constexpr bool kUnsupported = false;

}  // namespace json_detail

// A type with a field list, found next to the type by argument-dependent lookup.
template <typename T>
concept JsonRecord = std::is_class_v<T> && requires(json_detail::Writer& writer, T& record) {
    fields(writer, record);
};

namespace json_detail {

template <typename F>
void writeValue(JsonBuilder node, const F& value);

struct Writer {
    JsonBuilder node;

    template <typename F>
    void operator()(std::string_view key, const F& field) {
        writeValue(node.member(key), field);
    }
};

template <typename F>
void writeValue(JsonBuilder node, const F& value) {
    if constexpr (std::is_same_v<F, bool>) {
        node.setBool(value);
    } else if constexpr (std::is_enum_v<F>) {
        writeValue(node, static_cast<std::underlying_type_t<F>>(value));
    } else if constexpr (std::is_integral_v<F> && std::is_signed_v<F>) {
        node.setInt(value);
    } else if constexpr (std::is_integral_v<F>) {
        node.setUnsigned(value);
    } else if constexpr (std::is_same_v<F, float>) {
        node.setFloat(value);
    } else if constexpr (std::is_same_v<F, double>) {
        node.setDouble(value);
    } else if constexpr (std::is_same_v<F, std::string>) {
        node.setString(value);
    } else if constexpr (IsOptional<F>::value) {
        if (value) {
            writeValue(node, *value);
        } else {
            writeValue(node, typename F::value_type{});
        }
    } else if constexpr (IsVector<F>::value || IsArray<F>::value) {
        node.makeArray();
        for (const typename F::value_type& element : value) writeValue(node.append(), element);
    } else if constexpr (JsonRecord<F>) {
        node.makeObject();
        Writer writer{node};
        // The field list takes the record by reference for reading as well; writing only looks.
        fields(writer, const_cast<F&>(value));
    } else {
        static_assert(kUnsupported<F>, "this field type has no JSON form; give the type a field list");
    }
}

// Where a read went wrong, built from the inside out as the failure returns to the top.
struct ReadFailure {
    std::string path;
    std::string reason;
};

template <typename F>
bool readValue(const JsonView& node, F& value, ReadFailure& failure);

template <typename I>
bool readInteger(const JsonView& node, I& value, ReadFailure& failure) {
    if constexpr (std::is_signed_v<I>) {
        std::int64_t number = 0;
        if (node.getInt(number) && std::in_range<I>(number)) {
            value = static_cast<I>(number);
            return true;
        }
    } else {
        std::uint64_t number = 0;
        if (node.getUnsigned(number) && std::in_range<I>(number)) {
            value = static_cast<I>(number);
            return true;
        }
    }
    failure.reason = node.type() == JsonType::Integer || node.type() == JsonType::Float
                         ? "a number that is not a whole number in the field's range"
                         : "not a number";
    return false;
}

struct Reader {
    JsonView node;
    ReadFailure& failure;
    bool ok = true;

    template <typename F>
    void operator()(std::string_view key, F& field) {
        if (!ok) return;
        auto member = node.member(key);
        if (!member || member->type() == JsonType::Null) return;
        if (!readValue(*member, field, failure)) {
            failure.path.insert(0, std::string(".").append(key));
            ok = false;
        }
    }
};

template <typename F>
bool readElement(const JsonView& node, std::size_t index, F& element, ReadFailure& failure) {
    JsonView item = node.element(index);
    if (item.type() == JsonType::Null) {
        element = F{};
        return true;
    }
    if (readValue(item, element, failure)) return true;
    failure.path.insert(0, "[" + std::to_string(index) + "]");
    return false;
}

template <typename F>
bool readValue(const JsonView& node, F& value, ReadFailure& failure) {
    if constexpr (std::is_same_v<F, bool>) {
        if (node.getBool(value)) return true;
        failure.reason = "not true or false";
        return false;
    } else if constexpr (std::is_enum_v<F>) {
        std::underlying_type_t<F> number{};
        if (!readInteger(node, number, failure)) return false;
        value = static_cast<F>(number);
        return true;
    } else if constexpr (std::is_integral_v<F>) {
        return readInteger(node, value, failure);
    } else if constexpr (std::is_floating_point_v<F>) {
        double number = 0;
        if (!node.getDouble(number)) {
            failure.reason = "not a number";
            return false;
        }
        if constexpr (std::is_same_v<F, float>) {
            if (number > std::numeric_limits<float>::max() || number < -std::numeric_limits<float>::max()) {
                failure.reason = "a number too large for the field";
                return false;
            }
        }
        value = static_cast<F>(number);
        return true;
    } else if constexpr (std::is_same_v<F, std::string>) {
        if (node.getString(value)) return true;
        failure.reason = "not a string";
        return false;
    } else if constexpr (IsOptional<F>::value) {
        if (!value) value.emplace();
        return readValue(node, *value, failure);
    } else if constexpr (IsVector<F>::value) {
        if (node.type() != JsonType::Array) {
            failure.reason = "not an array";
            return false;
        }
        F elements(node.size());
        for (std::size_t i = 0; i < elements.size(); ++i) {
            typename F::value_type element{};
            if (!readElement(node, i, element, failure)) return false;
            elements[i] = std::move(element);
        }
        value = std::move(elements);
        return true;
    } else if constexpr (IsArray<F>::value) {
        if (node.type() != JsonType::Array) {
            failure.reason = "not an array";
            return false;
        }
        for (std::size_t i = 0; i < value.size() && i < node.size(); ++i) {
            if (!readElement(node, i, value[i], failure)) return false;
        }
        return true;
    } else if constexpr (JsonRecord<F>) {
        if (node.type() != JsonType::Object) {
            failure.reason = "not an object";
            return false;
        }
        Reader reader{node, failure};
        fields(reader, value);
        return reader.ok;
    } else {
        static_assert(kUnsupported<F>, "this field type has no JSON form; give the type a field list");
    }
}

}  // namespace json_detail

// The record as one JSON object, keys in declared order, without indentation.
template <JsonRecord T>
std::string toJson(const T& record) {
    JsonWriter writer;
    json_detail::writeValue(writer.root(), record);
    return writer.text();
}

// Overwrites `record` from the JSON object in `text` (see the top of this file). False, with the record untouched,
// for text that is not one JSON object, breaks the limits, or has a value of the wrong type for its field; `error`
// then tells where and why, without quoting the text.
template <JsonRecord T>
bool fromJson(std::string_view text, T& record, std::string* error = nullptr, JsonLimits limits = {}) {
    auto document = JsonDocument::parse(text, error, limits);
    if (!document) return false;
    json_detail::ReadFailure failure;
    T copy = record;
    if (!json_detail::readValue(document->root(), copy, failure)) {
        if (error) {
            *error = failure.path.empty() ? failure.reason : failure.path.substr(1) + ": " + failure.reason;
        }
        return false;
    }
    record = std::move(copy);
    return true;
}

}  // namespace engine
