#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "KanaPadFixture.h"
#include "search/KanaButtons.h"

namespace quillory::testing {
namespace {

TEST(KanaButtonTable, SeventyFiveButtonsEachWithItsOwnNameAndHiraganaInsideItsFrame) {
    std::set<std::string_view> names;
    std::set<int> codePoints;
    int bold = 0;
    for (const KanaButtonDesign& design : kKanaButtons) {
        SCOPED_TRACE(design.name);
        names.insert(design.name);
        codePoints.insert(design.codePoint);
        EXPECT_GE(design.codePoint, 12353);
        EXPECT_LE(design.codePoint, 12435);
        EXPECT_LE(design.left + design.width, 2400);
        EXPECT_LE(design.top + design.height, 3345);
        bold += design.bold ? 1 : 0;
    }
    EXPECT_EQ(names.size(), 75U);
    EXPECT_EQ(codePoints.size(), 75U);
    EXPECT_EQ(bold, 11) << "the heads of the eleven rows";
    EXPECT_EQ(kanaReference(12363), "&#12363;");
}

struct Presses {
    const char* what;
    std::vector<std::string_view> buttons;
    std::string term;
};

TEST_F(KanaPad, EachPressAppendsItsReferenceAndRewritesTheStrip) {
    const Presses cases[] = {
        {"ka, n, ji", {"Command9", "Command74", "Command25"}, references({12363, 12435, 12376})},
        {"a button twice", {"Command10", "Command10"}, references({12365, 12365})},
        {"small ya, yo, yu, tsu",
         {"Command75", "Command76", "Command77", "Command78"},
         references({12419, 12423, 12421, 12387})},
        {"full ya, yu, yo, tsu",
         {"Command62", "Command63", "Command64", "Command31"},
         references({12420, 12422, 12424, 12388})},
    };
    showPad();
    for (const Presses& presses : cases) {
        SCOPED_TRACE(presses.what);
        click(pad().Command2);
        writes->take();
        const int refreshes = stripRefreshes();
        for (const std::string_view name : presses.buttons) {
            press(name);
        }
        EXPECT_EQ(pad().Text1.text(), presses.term);
        EXPECT_EQ(page("greek.html"), line(presses.term));
        EXPECT_EQ(pad().WebBrowser1.shownPage(), line(presses.term));
        EXPECT_EQ(writes->take("greek.html"), static_cast<int>(presses.buttons.size()));
        EXPECT_EQ(stripRefreshes() - refreshes, static_cast<int>(presses.buttons.size()));
    }
    EXPECT_EQ(references({12363, 12435, 12376}).size(), 24U);
}

TEST_F(KanaPad, EveryButtonOfThePadAppendsTheHiraganaOfItsRow) {
    showPad();
    std::string term;
    for (const KanaButtonDesign& design : kKanaButtons) {
        press(design.name);
        term += kanaReference(design.codePoint);
    }
    EXPECT_EQ(pad().Text1.text(), term);
    EXPECT_EQ(page("greek.html"), line(term));
}

TEST_F(KanaPad, APageThatCannotBeWrittenIsToldAndTheTermStillGrows) {
    showPad();
    std::filesystem::remove_all(html());
    press("Command9");
    press("Command74");
    EXPECT_EQ(pad().Text1.text(), references({12363, 12435}));
    ASSERT_EQ(fakes.messages().size(), 2U);
    EXPECT_NE(fakes.messages()[0].text.find("greek.html"), std::string::npos);
    EXPECT_TRUE(pad().visible());
}

}  // namespace
}  // namespace quillory::testing
