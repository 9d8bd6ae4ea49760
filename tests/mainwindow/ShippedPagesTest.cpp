#include <gtest/gtest.h>

#include <regex>

#include "MainWindowFixture.h"

namespace quillory::testing {
namespace {

// The "html" folder as the repository holds it; the build puts a copy beside the program.
const std::filesystem::path kShipped = QUILLORY_SHIPPED_HTML;

TEST(ShippedPages, EveryLinkOpensInTheUsersOwnBrowser) {
    const std::string links = readFile(kShipped / "links.html");
    const std::regex anchor("<a\\s[^>]*>");
    int count = 0;
    for (auto it = std::sregex_iterator(links.begin(), links.end(), anchor);
         it != std::sregex_iterator(); ++it) {
        const std::string tag = std::regex_replace(it->str(), std::regex("\\s+"), " ");
        EXPECT_NE(tag.find("href=\"https://"), std::string::npos) << tag;
        EXPECT_NE(tag.find("target=\"_blank\""), std::string::npos) << tag;
        EXPECT_NE(tag.find("rel=\"noopener noreferrer\""), std::string::npos) << tag;
        ++count;
    }
    EXPECT_GT(count, 0);
}

TEST(ShippedPages, PagesHoldOnlyCharactersThatWindows1252ReadsAsWritten) {
    for (const char* name : {"info.html", "links.html"}) {
        const std::string bytes = readFile(kShipped / name);
        ASSERT_FALSE(bytes.empty()) << name;
        for (const char byte : bytes) {
            ASSERT_LT(static_cast<unsigned char>(byte), 0x80U) << name;
        }
    }
}

TEST_F(MainWindow, EveryPictureOfTheWindowIsShipped) {
    std::vector<std::string> pictures{form1().picture(), form1().icon()};
    for (const ui::Control* control : form1().controls()) {
        if (control->kind() == ui::ControlKind::Image) {
            pictures.push_back(static_cast<const ui::Image*>(control)->picture());
        }
    }
    for (const std::string& picture : pictures) {
        ASSERT_FALSE(picture.empty());
        EXPECT_TRUE(std::filesystem::is_regular_file(kShipped / picture)) << picture;
    }
}

}  // namespace
}  // namespace quillory::testing
