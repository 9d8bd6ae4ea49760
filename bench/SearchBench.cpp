#include <benchmark/benchmark.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "GrepProcess.h"
#include "PageWriteFloor.h"
#include "app/Program.h"
#include "search/Scans.h"
#include "support/FakeServices.h"
#include "support/TempFolder.h"
#include "support/WholeStore.h"

namespace {

using quillory::Form1;
using quillory::ui::OptionButton;
// One of the main window's option buttons that say how to search.
using SearchOption = OptionButton Form1::*;

// The program after start-up, over a temporary "html" folder, with test services.
class StartedProgram {
  public:
    StartedProgram() {
        std::filesystem::create_directory(folder_.path() / "html");
        program_.start();
        app_.runPending();
    }

    // The search's settings: where to search, how, and the term.
    void ask(int searchIn, SearchOption option, const std::string& term) {
        Form1& form = program_.mainWindow();
        app_.runUserAction([&] {
            form.Combo3.setListIndex(searchIn);
            (form.*option).setValue(true);
            form.Text1.setText(term);
        });
    }
    // One click of Go: the search, its page write and the showing of the results window.
    void go() {
        app_.runUserAction([&] { program_.mainWindow().Command9.userClick(); });
    }
    std::filesystem::path page() const { return folder_.path() / "html" / "search.html"; }
    int rows() const {
        const std::string page = quillory::testing::readFile(this->page());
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

void search(benchmark::State& state, int searchIn, SearchOption option, const std::string& term) {
    StartedProgram program;
    program.ask(searchIn, option, term);
    program.go();
    auto floor = quillory::bench::PageWriteFloor::ofPage(program.page());
    floor.timeBeside(state, [&] { program.go(); });
    state.counters["rows"] = program.rows();
}

BENCHMARK_CAPTURE(search, english_rest, 0, &Form1::Option4, "rest")->UseManualTime();
BENCHMARK_CAPTURE(search, on_zen, 0, &Form1::Option5, "zen")->UseManualTime();
BENCHMARK_CAPTURE(search, kun_none, 0, &Form1::Option6, "--")->UseManualTime();
BENCHMARK_CAPTURE(search, nelson_9, 0, &Form1::Option7, "9")->UseManualTime();
BENCHMARK_CAPTURE(search, number_1945, 0, &Form1::Option8, "1945")->UseManualTime();
BENCHMARK_CAPTURE(search, strokes_1, 0, &Form1::Option9, "1")->UseManualTime();
BENCHMARK_CAPTURE(search, compound_holiday, 1, &Form1::optEng, "holiday")->UseManualTime();
BENCHMARK_CAPTURE(search, romaji_kyuujitsu, 1, &Form1::optJap, "kyuujitsu")->UseManualTime();
BENCHMARK_CAPTURE(search, compound_comma, 1, &Form1::optEng, ",")->UseManualTime();
BENCHMARK_CAPTURE(search, hiragana_nothing_scanned, 1, &Form1::optHira, "")->UseManualTime();

// The compound meaning scan alone, its few rows kept in memory, beside what reading every meaning
// once costs: one memmem of the blank-framed term over all the meanings laid end to end.
void compoundMeaningScan(benchmark::State& state, const std::string& term) {
    using quillory::dictionary::Table;
    const quillory::dictionary::Store& store = quillory::testing::wholeStore();
    std::string meanings;
    for (int chunk = 0; chunk < quillory::dictionary::kChunkCount; ++chunk) {
        if (const auto* values = store.textArray(Table::CompoundMeaningTable, chunk)) {
            for (const std::string_view value : *values) {
                meanings.append(value).push_back('\n');
            }
        }
    }
    const std::string framed = " " + term + " ";
    quillory::search::CompoundWordScan scan(store);
    quillory::bench::SideBySide timed;
    const quillory::ui::FolderHandle nowhere("unwritten");
    for (auto _ : state) {
        quillory::pages::PageFile page(nowhere, "unwritten.html");
        timed.work(state, [&] {
            benchmark::DoNotOptimize(scan.scan(Table::CompoundMeaningTable, term, page));
        });
        timed.floor([&] {
            int found = 0;
            for (const char* at = meanings.data(); at != nullptr; ++found) {
                at = static_cast<const char*>(
                    memmem(at, static_cast<std::size_t>(meanings.data() + meanings.size() - at),
                           framed.data(), framed.size()));
                at = at == nullptr ? nullptr : at + 1;
            }
            benchmark::DoNotOptimize(found);
        });
    }
    timed.report(state);
    state.counters["bytes"] = static_cast<double>(meanings.size());
}
BENCHMARK_CAPTURE(compoundMeaningScan, holiday, "holiday")->UseManualTime();

// The same question put to the dictionary file by a process: what a search costs the usual way.
void grepProcess(benchmark::State& state) {
    quillory::bench::timeGrepProcess(state, "/usr/share/edict/kanjidic", {"-i", "-c", "rest"});
}
BENCHMARK(grepProcess)->Unit(benchmark::kMillisecond);

}  // namespace
