#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "GrepProcess.h"
#include "PageWriteFloor.h"
#include "app/Program.h"
#include "support/FakeServices.h"
#include "support/TempFolder.h"

namespace {

using quillory::frmKana;

// The program after start-up, over a temporary "html" folder, with test services, and the
// hiragana pad shown through "Kanji Compounds" and "Hiragana".
class ShownPad {
  public:
    ShownPad() {
        std::filesystem::create_directory(folder_.path() / "html");
        program_.start();
        app_.runPending();
        quillory::Form1& form = program_.mainWindow();
        app_.runUserAction([&] { form.Combo3.setListIndex(1); });
        app_.runUserAction([&] { form.optHira.userClick(); });
    }

    frmKana& pad() { return program_.kanaPad(); }
    void click(quillory::ui::Control& control) {
        app_.runUserAction([&] { control.userClick(); });
    }
    void setTerm(const std::string& term) { pad().Text1.setText(term); }
    std::filesystem::path page(const char* name) const { return folder_.path() / "html" / name; }
    void chooseEnglish() {
        app_.runUserAction([&] { program_.mainWindow().optEng.userClick(); });
    }

  private:
    quillory::testing::TempFolder folder_;
    quillory::testing::FakeServices fakes_{folder_.path()};
    quillory::ui::Application app_{fakes_.services()};
    quillory::dictionary::Store store_;
    quillory::Program program_{app_, store_};
};

// The references of these code points, in order.
std::string references(const std::vector<int>& codePoints) {
    std::string text;
    for (const int codePoint : codePoints) {
        text += "&#" + std::to_string(codePoint) + ";";
    }
    return text;
}

const std::vector<int> kKyuujitsu{12365, 12421, 12358, 12376, 12388};
const std::vector<int> kShouKaijou{12375, 12423, 12358, 12363, 12356, 12376, 12423, 12358};

// Sixty kana: the eight of the long reading above, again and again, with "n" between.
std::vector<int> sixtyKana() {
    std::vector<int> kana;
    while (kana.size() < 60) {
        for (const int codePoint : kShouKaijou) {
            kana.push_back(codePoint);
        }
        kana.push_back(12435);
    }
    kana.resize(60);
    return kana;
}

// One kana press on a term of four kana: the term grows, the strip's page is written, the strip
// reloads it.
void kanaPress(benchmark::State& state) {
    ShownPad program;
    const std::string term = references({12363, 12435, 12376, 12356});
    const auto press = [&] {
        program.setTerm(term);
        program.click(program.pad().KanaButtons[10]);
    };
    press();
    auto floor = quillory::bench::PageWriteFloor::ofPage(program.page("greek.html"));
    floor.timeBeside(state, press);
}
BENCHMARK(kanaPress)->UseManualTime();

// One search from the pad: the scan, the page write and the showing of the results window.
void kanaSearch(benchmark::State& state, const std::vector<int>& kana, bool hiragana) {
    ShownPad program;
    if (!hiragana) {
        program.chooseEnglish();
    }
    program.setTerm(references(kana));
    const auto search = [&] { program.click(program.pad().Command5); };
    search();
    auto floor = quillory::bench::PageWriteFloor::ofPage(program.page("search.html"));
    floor.timeBeside(state, search);
}
BENCHMARK_CAPTURE(kanaSearch, kyuujitsu_2_rows, kKyuujitsu, true)->UseManualTime();
BENCHMARK_CAPTURE(kanaSearch, shoukaijou_8_rows, kShouKaijou, true)->UseManualTime();
BENCHMARK_CAPTURE(kanaSearch, sixty_kana, sixtyKana(), true)->UseManualTime();
BENCHMARK_CAPTURE(kanaSearch, hiragana_not_selected, kKyuujitsu, false)->UseManualTime();

// The same kana asked of the EDICT file by a process, in the file's own encoding (EUC-JP): what
// such a look-up costs the usual way.
void grepProcess(benchmark::State& state, const std::vector<int>& kana) {
    // A hiragana's EUC-JP form is the row byte 0xA4 and its place from U+3041 on, above 0xA1.
    std::string pattern;
    for (const int codePoint : kana) {
        pattern.push_back(static_cast<char>(0xA4));
        pattern.push_back(static_cast<char>(0xA1 + codePoint - 0x3041));
    }
    quillory::bench::timeGrepProcess(state, "/usr/share/edict/edict", {"-c", pattern});
}
BENCHMARK_CAPTURE(grepProcess, kyuujitsu, kKyuujitsu)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(grepProcess, shoukaijou, kShouKaijou)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(grepProcess, sixty_kana, sixtyKana())->Unit(benchmark::kMillisecond);

}  // namespace
