/*
 * Checks which addresses openInBrowser passes on, with a recording opener in place of a real
 * browser.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/services/Browser.h"

using namespace engine;

namespace {

TEST(BrowserTest, OnlyWebAddressesReachTheBrowser) {
    std::vector<std::string> opened;
    setBrowserOpener([&](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    const std::vector<std::string> refused = {
        "file:///etc/passwd",
        "javascript:alert(1)",
        "JavaScript://example.com/%0Aalert(1)",
        "https://example.com/news/?account=a b",
        "https://example.com/\nnews",
        " https://example.com/",
        "--help https://example.com/",
        "ftp://example.com/",
        "mailto:someone@example.com",
        "https://",
        "https:///path",
        "https://例え.jp/",
        "",
    };
    for (auto& url : refused) EXPECT_FALSE(openInBrowser(url)) << url;
    // The false results alone would not show that the opener was left uncalled.
    EXPECT_TRUE(opened.empty());

    const std::vector<std::string> accepted = {
        "https://site.miranowa.test/news/?account=AbC123",
        "HTTP://EXAMPLE.COM",
        "https://localhost:8443/settings/?account=",
    };
    for (auto& url : accepted) EXPECT_TRUE(openInBrowser(url)) << url;
    // Comparing the whole lists shows that each address arrives once, in order and unaltered,
    // capitals included.
    EXPECT_EQ(opened, accepted);
    // The opener refers to the local list, so it is replaced before that list goes out of scope.
    setBrowserOpener({});
}

}  // namespace
