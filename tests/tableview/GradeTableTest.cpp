#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mainwindow/MainWindowFixture.h"
#include "support/PageLines.h"
#include "tableview/TablePages.h"

namespace quillory::testing {
namespace {

const std::string kRangeMessage = "Please enter integer values from 1 to 1,945 inclusive.";

// The kanji number each row of a table page opens with.
std::vector<int> kanjiNumbers(const std::string& page) {
    std::vector<int> numbers;
    const auto lines = linesOf(page);
    for (std::size_t row = 1; row < lines.size(); ++row) {
        numbers.push_back(std::stoi(lines[row].substr(std::string("<td> ").size())));
    }
    return numbers;
}

std::vector<int> countingFrom(int first, int last) {
    std::vector<int> numbers;
    for (int number = first; number != last + (first <= last ? 1 : -1);
         number += first <= last ? 1 : -1) {
        numbers.push_back(number);
    }
    return numbers;
}

class GradeTables : public MainWindow {
  protected:
    frmview& view() { return program.gradeTableWindow(); }
    Form3& printHost() { return program.printHost(); }
    void viewKanji(int position) {
        app.runUserAction([&] { form1().Combo1.userChoose(position); });
        click(form1().Command10);
    }
    void printRange(const std::string& from, const std::string& to) {
        app.runUserAction([&] {
            form1().Text2.userType(from);
            form1().Text4.userType(to);
        });
        click(form1().Command5);
    }
};

TEST_F(GradeTables, ViewKanjiWritesTheBandOfTheChosenPositionAndShowsIt) {
    struct Case {
        int position;
        int firstNumber;
        int lastNumber;
    };
    for (const Case& c : {Case{0, 1, 80}, Case{4, 641, 825}, Case{5, 826, 1006},
                          Case{7, 1007, 1200}, Case{11, 1801, 1945}}) {
        viewKanji(c.position);
        const std::string table = page("view.html");
        EXPECT_EQ(linesOf(table).front(), kGradeTablePageHead) << c.position;
        EXPECT_EQ(kanjiNumbers(table), countingFrom(c.firstNumber, c.lastNumber)) << c.position;
        EXPECT_TRUE(table.ends_with("</tr><tr>\r\n")) << c.position;
        EXPECT_TRUE(view().visible()) << c.position;
        EXPECT_EQ(view().WebBrowser1.shownPage(), table) << c.position;
    }
}

TEST_F(GradeTables, TheSeparatorAndAPickAloneLeaveTableAndWindowAsTheyWere) {
    viewKanji(5);
    const std::string grade6 = page("view.html");
    const int loads = view().WebBrowser1.loadCount();
    app.runUserAction([&] { form1().Combo1.userChoose(9); });
    EXPECT_EQ(page("view.html"), grade6);
    EXPECT_EQ(view().WebBrowser1.loadCount(), loads);

    viewKanji(6);
    EXPECT_EQ(page("view.html"), grade6);
    EXPECT_TRUE(view().visible());
    EXPECT_EQ(view().WebBrowser1.loadCount(), loads + 1);  // the separator still navigates

    click(view().Command2);
    viewKanji(6);
    EXPECT_FALSE(view().visible());
    EXPECT_EQ(page("view.html"), grade6);
}

TEST_F(GradeTables, EachPageVariantOpensWithItsOwnHeadAndRow) {
    const std::string firstKanji =
        "&#20241</td><td width=\"130\"> rest , vacation </td><td width=\"80\"> kyu </td>"
        "<td width=\"130\"> yasumi , yasumu </td><td> 6 </td><td> 142 </td></tr><tr>";
    const std::string font = "<FONT size=\"6\"face=\"MS Mincho\">";
    // Start-up: the start head and the first band's start rows; print.html the head alone.
    EXPECT_EQ(
        linesOf(page("view.html"))[0],
        R"(<HTML><HEAD></HEAD><BODY bgcolor="#004d4d"><table align="center"cellspacing="1"cellpadding="1"border="1"frame=""rules="row"><tr>)");
    EXPECT_EQ(linesOf(page("view.html"))[1], "<td> 1 </td><td>" + font + firstKanji);
    EXPECT_EQ(kanjiNumbers(page("view.html")), countingFrom(1, 80));
    EXPECT_EQ(
        page("print.html"),
        R"(<HTML><HEAD></HEAD><BODY bgcolor="#00008C"><table align="center"bgcolor="#92C9C9"cellspacing="1"cellpadding="1"border="1"frame="box"rules="all"><tr>)"
        "\r\n");

    viewKanji(0);
    EXPECT_EQ(
        linesOf(page("view.html"))[0],
        R"(<HTML><HEAD></HEAD><BODY bgcolor="#004d4d"><table align="center"cellspacing="1"cellpadding="2"border="1"bgcolor="e8edf2""rules="row"><tr>)");
    EXPECT_EQ(linesOf(page("view.html"))[1], "<td> 1 </td><td width=\"80\">" + font + firstKanji);

    printRange("1", "1");
    EXPECT_EQ(
        page("print.html"),
        R"(<HTML><HEAD></HEAD><BODY bgcolor="#004d4d"><table align="center"bgcolor="#004d4d"cellspacing="1"cellpadding="1"border="1"frame=""rules="row"><tr>)"
        "\r\n<td> 1 </td><td width=\"30\">" +
            font + firstKanji + "\r\n");

    EXPECT_EQ(kGradeTablePageHead.size(), 137U);
    EXPECT_EQ(kPrintStartHead.size(), 148U);
    EXPECT_EQ(kPrintPageHead.size(), 145U);
}

TEST_F(GradeTables, AGlyphStoredWithALeadingBlankKeepsIt) {
    viewKanji(10);
    const std::string table = page("view.html");
    EXPECT_NE(table.find("face=\"MS Mincho\"> &#"), std::string::npos);
}

TEST_F(GradeTables, PrintPrintsTheTableOnScreenAndCloseWindowHides) {
    viewKanji(5);
    const std::string grade6 = page("view.html");
    app.runUserAction([&] { form1().Combo1.userChoose(0); });
    click(view().Command1);
    viewKanji(1);
    ASSERT_EQ(fakes.printed().size(), 1U);
    EXPECT_EQ(fakes.printed()[0].owner, "frmview");
    EXPECT_EQ(fakes.printed()[0].copy, grade6);

    click(view().Command2);
    EXPECT_FALSE(view().visible());
    EXPECT_TRUE(view().loaded());
}

TEST_F(GradeTables, PrintRangePrintsTheKanjiOfTheRangeInItsOrder) {
    struct Case {
        std::string from;
        std::string to;
        std::vector<int> numbers;
    };
    const Case cases[] = {
        {"1", "1", {1}},
        {"5", "3", {5, 4, 3}},
        {"80", "81", {80, 81}},
        {"1", "1945", countingFrom(1, 1945)},
        {"1945", "1", countingFrom(1945, 1)},
        {"1.5", "2.5", {1, 2, 3}},
        {"80.5", "80.5", {81}},
        {" 7 ", "+7", {7}},
    };
    for (const Case& c : cases) {
        printRange(c.from, c.to);
        const std::string printed = page("print.html");
        EXPECT_EQ(linesOf(printed).front(), kPrintPageHead);
        EXPECT_EQ(kanjiNumbers(printed), c.numbers) << c.from << " to " << c.to;
        ASSERT_FALSE(fakes.printed().empty());
        EXPECT_EQ(fakes.printed().back().owner, "Form3");
        EXPECT_EQ(fakes.printed().back().copy, printed);
        EXPECT_EQ(printHost().WebBrowser1.location(), html() / "print.html");
    }
    EXPECT_EQ(fakes.printed().size(), std::size(cases));
    EXPECT_TRUE(fakes.messages().empty());
    EXPECT_FALSE(printHost().visible());
}

TEST_F(GradeTables, PrintRangeRefusesEntriesOutsideOrNotNumbers) {
    struct Case {
        std::string from;
        std::string to;
        bool numeric;
    };
    const Case cases[] = {
        {"0", "5", true},      {"1", "1946", true},
        {"1945.5", "1", true}, {"40000", "1", true},
        {"1", "-1", true},     {"", "1", false},
        {"abc", "1", false},   {"1e3", "1", false},
        {"0x10", "1", false},  {"1", "inf", false},
        {"nan", "1", false},   {"1,945", "1", false},
        {"?", "1", false},     {std::string(100'000, '1'), "1", false},
    };
    printRange("5", "3");
    const std::string before = page("print.html");
    std::size_t refusals = 0;
    for (const Case& c : cases) {
        const int loads = printHost().WebBrowser1.loadCount();
        printRange(c.from, c.to);
        ASSERT_EQ(fakes.messages().size(), ++refusals) << c.from.substr(0, 10) << " to " << c.to;
        EXPECT_EQ(fakes.messages().back().text, kRangeMessage);
        EXPECT_EQ(fakes.messages().back().title, "Quillory");
        EXPECT_EQ(page("print.html"), before);
        EXPECT_EQ(fakes.printed().size(), 1U);
        EXPECT_EQ(printHost().WebBrowser1.loadCount(), loads + (c.numeric ? 1 : 0));
    }
}

TEST_F(GradeTables, APageThatCannotBeWrittenIsReportedNeverShownOrPrinted) {
    std::filesystem::remove_all(html());
    viewKanji(3);
    EXPECT_EQ(fakes.messages().size(), 1U);
    EXPECT_FALSE(view().visible());
    printRange("1", "3");
    EXPECT_EQ(fakes.messages().size(), 2U);
    EXPECT_TRUE(fakes.printed().empty());
}

// The program started with the print-range boxes as given before start-up.
struct StartedProgram {
    void startWith(const std::string& from, const std::string& to) {
        std::filesystem::create_directory(html());
        program.mainWindow().Text2.setText(from);
        program.mainWindow().Text4.setText(to);
        program.start();
        app.runPending();
    }
    std::filesystem::path html() const { return folder.path() / "html"; }

    TempFolder folder;
    FakeServices fakes{folder.path()};
    ui::Application app{fakes.services()};
    dictionary::Store store;
    Program program{app, store};
};

TEST(PrintHostLoad, WritesTheFirstBandsRangeAndAlwaysBuildsItsShare) {
    struct Case {
        std::string from;
        std::string to;
        std::optional<std::vector<int>> numbers;  // nothing: no page
        bool message;
    };
    const Case cases[] = {
        {"1", "1", std::vector<int>{}, false},   {"3", "1", std::vector<int>{3, 2, 1}, false},
        {"1", "80", countingFrom(1, 80), false}, {"0", "5", std::nullopt, false},
        {"1", "81", std::nullopt, false},        {"abc", "1", std::nullopt, true},
    };
    for (const Case& c : cases) {
        StartedProgram run;
        run.startWith(c.from, c.to);
        const auto print = run.html() / "print.html";
        ASSERT_EQ(std::filesystem::exists(print), c.numbers.has_value()) << c.from;
        if (c.numbers) {
            EXPECT_EQ(linesOf(readFile(print)).front(), kPrintStartHead);
            EXPECT_EQ(kanjiNumbers(readFile(print)), *c.numbers) << c.from;
        }
        ASSERT_EQ(run.fakes.messages().size(), c.message ? 1U : 0U) << c.from;
        if (c.message) {
            EXPECT_EQ(run.fakes.messages()[0].text,
                      "Please enter integer values from 1 to 80 inclusive.");
        }
        EXPECT_TRUE(run.store.isBuilt(dictionary::Table::GlyphTable, 10)) << c.from;
        EXPECT_TRUE(run.store.isBuilt(dictionary::Table::CompoundGlyphTable, 10)) << c.from;
    }
}

}  // namespace
}  // namespace quillory::testing
