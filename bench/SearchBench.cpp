#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "GrepProcess.h"
#include "app/Program.h"
#include "support/FakeServices.h"
#include "support/TempFolder.h"

namespace {

using quillory::Form1;
using quillory::ui::OptionButton;

// The program after start-up, over a temporary "html" folder, with test services.
class StartedProgram {
  public:
    StartedProgram() {
        std::filesystem::create_directory(folder_.path() / "html");
        program_.start();
        app_.runPending();
    }

    // One click of Go: the search, its page write and the showing of the results window.
    void go(int searchIn, OptionButton Form1::*option, const std::string& term) {
        Form1& form = program_.mainWindow();
        app_.runUserAction([&] {
            form.Combo3.setListIndex(searchIn);
            (form.*option).setValue(true);
            form.Text1.setText(term);
        });
        app_.runUserAction([&] { form.Command9.userClick(); });
    }
    int rows() const {
        const std::string page =
            quillory::testing::readFile(folder_.path() / "html" / "search.html");
        int lines = 0;
        for (std::size_t at = page.find("\r\n"); at != std::string::npos;
             at = page.find("\r\n", at + 2)) {
            ++lines;
        }
        return lines - 1;
    }

  private:
    quillory::testing::TempFolder folder_;
    quillory::testing::FakeServices fakes_{folder_.path()};
    quillory::ui::Application app_{fakes_.services()};
    quillory::dictionary::Store store_;
    quillory::Program program_{app_, store_};
};

void search(benchmark::State& state, int searchIn, OptionButton Form1::*option,
            const std::string& term) {
    StartedProgram program;
    for (auto _ : state) {
        program.go(searchIn, option, term);
    }
    state.counters["rows"] = program.rows();
}

BENCHMARK_CAPTURE(search, english_rest, 0, &Form1::Option4, "rest");
BENCHMARK_CAPTURE(search, on_zen, 0, &Form1::Option5, "zen");
BENCHMARK_CAPTURE(search, kun_none, 0, &Form1::Option6, "--");
BENCHMARK_CAPTURE(search, nelson_9, 0, &Form1::Option7, "9");
BENCHMARK_CAPTURE(search, number_1945, 0, &Form1::Option8, "1945");
BENCHMARK_CAPTURE(search, strokes_1, 0, &Form1::Option9, "1");
BENCHMARK_CAPTURE(search, compound_holiday, 1, &Form1::optEng, "holiday");
BENCHMARK_CAPTURE(search, romaji_kyuujitsu, 1, &Form1::optJap, "kyuujitsu");
BENCHMARK_CAPTURE(search, compound_comma, 1, &Form1::optEng, ",");
BENCHMARK_CAPTURE(search, hiragana_nothing_scanned, 1, &Form1::optHira, "");

// The same question put to the dictionary file by a process: what a search costs the usual way.
void grepProcess(benchmark::State& state) {
    quillory::bench::timeGrepProcess(state, "/usr/share/edict/kanjidic", {"-i", "-c", "rest"});
}
BENCHMARK(grepProcess)->Unit(benchmark::kMillisecond);

}  // namespace
