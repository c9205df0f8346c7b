/*
 * Checks what the service offers besides its API: the HTML pages, the files for the app and the
 * certificate. Pages and files are fetched through the fixture's client, while the certificate is
 * read from disk with OpenSSL and then tried by a second client that connects by address. The file
 * test adds entries of its own to the bundle folders while the server is running.
 */
#include <fmt/format.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <filesystem>

#include "ServiceTest.h"

namespace service::test {
namespace {

namespace fs = std::filesystem;

using SiteTest = ServiceTest;

TEST_F(SiteTest, PagesAreJapaneseHtmlAndShowTheAccountEscaped) {
    // An account that is given but empty must still show the page.
    for (const char* path : {"/", "/news/", "/settings/", "/settings/?account="}) {
        Reply page = get(path);
        EXPECT_EQ(page.status, 200) << path;
        EXPECT_EQ(page.contentType, "text/html; charset=utf-8") << path;
        EXPECT_NE(page.body.find("<html lang=\"ja\">"), std::string::npos) << path;
        EXPECT_NE(page.body.find("ミラノワ"), std::string::npos) << path;
    }
    // The brackets around the code show that it stands as the text of an element, not inside an
    // attribute.
    EXPECT_NE(get("/settings/?account=ABCD-EFGH-JKLM").body.find(">ABCD-EFGH-JKLM<"), std::string::npos);
    // The value decodes to a script element with double quotes and a final single quote, so all of
    // these have to come back as entities. The first check looks at the whole page, so a plain
    // script tag of the page's own would fail it too.
    std::string hostile = get("/settings/?account=%3Cscript%3Ealert(%22x%22)%3C%2Fscript%3E%27").body;
    EXPECT_EQ(hostile.find("<script>"), std::string::npos);
    EXPECT_NE(hostile.find("&lt;script&gt;alert(&quot;x&quot;)&lt;/script&gt;&#39;"), std::string::npos);

    // Outside /api/ an unknown path gets a page to read instead of JSON.
    Reply missing = get("/nowhere/");
    EXPECT_EQ(missing.status, 404);
    EXPECT_NE(missing.body.find("ページが見つかりません"), std::string::npos);
}

TEST_F(SiteTest, BundlesAndPicturesComeFromTheirFolderAndNowhereElse) {
    Reply bundle = get("/app_assets/v1/Android/fortune");
    EXPECT_EQ(bundle.status, 200);
    EXPECT_EQ(bundle.body, "bundle of the daily reading");

    fs::path bundles = bundlesDir / "Android";
    // These entries really exist and hold or lead to the outside text, so a 404 means that the
    // path was refused and not that nothing was there: a link, a file in a subfolder, a name with
    // a capital and a picture folder file with another ending.
    fs::create_symlink(root / "secret.txt", bundles / "link");
    fs::create_directories(bundles / "sub");
    fs::copy_file(root / "secret.txt", bundles / "sub" / "inner");
    fs::copy_file(root / "secret.txt", bundles / "Upper");
    fs::copy_file(root / "secret.txt", bundlesDir / "fortune_items" / "secret.txt");
    // The steps upwards come plain, with encoded slashes and with encoded dots. The rest are
    // folders, an empty name, a zero byte, a picture without its ending and one asked for in a
    // format it does not have.
    for (const char* path :
         {"/app_assets/v1/Android/../secret.txt", "/app_assets/v1/Android/..%2fsecret.txt",
          "/app_assets/v1/Android/%2e%2e%2f%2e%2e%2fsecret.txt", "/app_assets/v1/Android/..%2F..%2Fbundles%2Ffortune",
          "/app_assets/v1/Android/link", "/app_assets/v1/Android/sub/inner", "/app_assets/v1/Android/sub",
          "/app_assets/v1/Android/Upper", "/app_assets/v1/Android/", "/app_assets/v1/Android/%00fortune",
          "/app_assets/v1/Android/fortune_items", "/fortune_items/../../secret.txt",
          "/fortune_items/..%2f..%2fsecret.txt", "/fortune_items/silver_spoon", "/fortune_items/%2e%2e%2ffortune",
          "/fortune_items/moon_key.png", "/fortune_items/secret.txt",
          "/app_assets/v1/Android/..%2ffortune_items%2fsilver_spoon.png"}) {
        Reply reply = get(path);
        EXPECT_EQ(reply.status, 404) << path;
        // The status alone would not show whether the content came along with it.
        EXPECT_EQ(reply.body.find("outside the folders"), std::string::npos) << path;
    }
    Reply picture = get("/fortune_items/moon_key.webp");
    EXPECT_EQ(picture.body, "RIFF moon_key");
    EXPECT_EQ(picture.contentType, "image/webp");
}

TEST_F(SiteTest, TheCertificateNamesEveryHostOfTheService) {
    std::FILE* file = std::fopen(server->certificateFile().c_str(), "r");
    ASSERT_NE(file, nullptr);
    // The certificate belongs to the test and is freed below. The checks in between are EXPECTs,
    // since a failed ASSERT would return before that.
    X509* certificate = PEM_read_X509(file, nullptr, nullptr, nullptr);
    std::fclose(file);
    ASSERT_NE(certificate, nullptr);
    std::string embedded(kEmbeddedHost);
    // OpenSSL answers 1 for a match and 0 or a negative value otherwise, so the foreign host is
    // checked as "not 1". A length of 0 means that the name ends at its zero byte.
    EXPECT_EQ(X509_check_host(certificate, "localhost", 0, 0, nullptr), 1);
    EXPECT_EQ(X509_check_host(certificate, embedded.c_str(), embedded.size(), 0, nullptr), 1);
    // Addresses are separate entries in a certificate, so a matching host name would not cover
    // this one.
    EXPECT_EQ(X509_check_ip_asc(certificate, "127.0.0.1", 0), 1);
    EXPECT_NE(X509_check_host(certificate, "example.com", 0, 0, nullptr), 1);
    X509_free(certificate);

    // And a client that checks the name against it gets through by address as well.
    httplib::Client byAddress(fmt::format("https://127.0.0.1:{}", server->port()));
    byAddress.set_ca_cert_path(server->certificateFile().c_str());
    byAddress.enable_server_certificate_verification(true);
    auto reply = byAddress.Get("/");
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->status, 200);
}

}  // namespace
}  // namespace service::test
