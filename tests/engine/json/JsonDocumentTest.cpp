#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/json/JsonTree.h"

namespace {

// The document's values written out the way the reference library writes its own, so that the two can be compared:
// integers keep their exact value and sign, floats their bits.
std::string dump(const engine::JsonView& v) {
    switch (v.type()) {
        case engine::JsonType::Null: return "null";
        case engine::JsonType::Boolean: {
            bool b = false;
            v.getBool(b);
            return b ? "true" : "false";
        }
        case engine::JsonType::Integer: {
            std::int64_t i = 0;
            std::uint64_t u = 0;
            if (v.getInt(i)) return nlohmann::json(i).dump();
            v.getUnsigned(u);
            return nlohmann::json(u).dump();
        }
        case engine::JsonType::Float: {
            double d = 0;
            v.getDouble(d);
            return nlohmann::json(d).dump();
        }
        case engine::JsonType::String: {
            std::string s;
            v.getString(s);
            return nlohmann::json(s).dump();
        }
        case engine::JsonType::Array: {
            std::string out = "[";
            for (std::size_t i = 0; i < v.size(); ++i) out += (i ? "," : "") + dump(v.element(i));
            return out + "]";
        }
        case engine::JsonType::Object: return "object";
    }
    return "?";
}

// Every text is read as the reference library reads it: the same texts refused, the same values kept.
TEST(JsonDocument, ReadsAsTheReferenceReader) {
    const char* texts[] = {
        "0",
        "-0",
        "7",
        "-7",
        "18446744073709551615",
        "18446744073709551616",
        "-9223372036854775808",
        "-9223372036854775809",
        "1.5",
        "-2.5e3",
        "1E2",
        "1e-400",
        "-1e-400",
        "4.9e-324",
        "0.1",
        "1e308",
        "1e309",
        "-1e309",
        "01",
        "-",
        "1.",
        ".5",
        "+1",
        "1e",
        "1e+",
        "--1",
        "0x10",
        "Infinity",
        "NaN",
        "true",
        "false",
        "null",
        "tru",
        "nul",
        "[]",
        "[1,2,[3,[]]]",
        "[1,]",
        "[,1]",
        "[1 2]",
        "{}",
        R"({"a":1,})",
        R"({"a" 1})",
        R"({1:2})",
        R"("")",
        R"("a\"b\\c\/d\b\f\n\r\t")",
        R"("\u00e9\u3042\ud83d\ude00")",
        R"("\u0000")",
        R"("\ud83d")",
        R"("\ude00")",
        R"("\ud83dx")",
        R"("\ud83d\u0041")",
        R"("\uZZZZ")",
        R"("\x")",
        "\"\x01\"",
        "\"\x7f\"",
        "\"\xe3\x81\x82\"",
        "\"\xc0\xaf\"",
        "\"\xe0\x80\xaf\"",
        "\"\xf4\x90\x80\x80\"",
        "\"\xf0\x9f\x98\x80\"",
        "\"\xed\x9f\xbf\"",
        "\"\x80\"",
        "\"open",
        " \t\r\n[ 1 , 2 ] \n",
        "[1] x",
        "[1][2]",
        "",
        "   ",
        "\xef\xbb\xbf[1]",
        "\xef\xbb[1]",
        "[\"\xef\xbb\xbf\"]",
        "// no\n1",
        "[1e5, -0.0, 123456789012345678901234567890]",
    };
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        std::string error;
        auto ours = engine::JsonDocument::parse(text, &error);
        nlohmann::json theirs = nlohmann::json::parse(text, nullptr, false);
        bool refused = theirs.is_discarded();
        // The reference library also refuses numbers beyond a double, and reads what is below one as zero.
        ASSERT_EQ(!ours, refused) << error;
        if (!ours) continue;
        if (theirs.is_object()) {
            EXPECT_EQ(dump(ours->root()), "object");
        } else {
            EXPECT_EQ(dump(ours->root()), theirs.dump());
        }
    }
}

// Objects: members by key, the last of equal keys counting, nested values reached through them, and a look-up
// that goes past the wrong types and the missing keys without harm.
TEST(JsonDocument, FindsMembersByKey) {
    auto doc = engine::JsonDocument::parse(
        R"({"name":"ミラ","n":{"x":1,"y":[true,null]},"dup":1,"dup":2,"":"empty key","e\u0301":3})");
    ASSERT_TRUE(doc);
    auto root = doc->root();
    std::string name;
    ASSERT_TRUE(root.member("name"));
    EXPECT_TRUE(root.member("name")->getString(name));
    EXPECT_EQ(name, "ミラ");
    std::int64_t number = 0;
    EXPECT_TRUE(root.member("dup")->getInt(number));
    EXPECT_EQ(number, 2);
    auto y = root.member("n")->member("y");
    ASSERT_TRUE(y);
    EXPECT_EQ(y->size(), 2u);
    EXPECT_EQ(y->element(1).type(), engine::JsonType::Null);
    EXPECT_THROW(y->element(2), std::out_of_range);
    EXPECT_FALSE(root.member("missing"));
    EXPECT_FALSE(root.member("name")->member("name"));
    EXPECT_EQ(root.member("name")->size(), 0u);
    EXPECT_TRUE(root.member("")->getString(name));
    EXPECT_EQ(name, "empty key");
    EXPECT_TRUE(root.member("e\xcc\x81"));
    // Types do not mix: a string is no number, a negative number is no unsigned one.
    EXPECT_FALSE(root.member("name")->getInt(number));
    auto minus = engine::JsonDocument::parse("[-1, 2.0, 2.5]");
    ASSERT_TRUE(minus);
    std::uint64_t whole = 0;
    EXPECT_FALSE(minus->root().element(0).getUnsigned(whole));
    EXPECT_TRUE(minus->root().element(1).getUnsigned(whole));
    EXPECT_EQ(whole, 2u);
    EXPECT_FALSE(minus->root().element(2).getUnsigned(whole));
}

}  // namespace
