#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "PageWriteFloor.h"
#include "app/Program.h"
#include "support/FakeServices.h"
#include "support/TempFolder.h"

namespace {

using quillory::bench::PageWriteFloor;

// A program from its creation to the end of its start-up chain; the program's end is not timed.
struct Started {
    explicit Started(const std::filesystem::path& folder) : fakes(folder) {
        program.start();
        app.runPending();
        benchmark::DoNotOptimize(store.buildRecord().size());
    }
    quillory::testing::FakeServices fakes;
    quillory::ui::Application app{fakes.services()};
    quillory::dictionary::Store store;
    quillory::Program program{app, store};
};

// The whole start-up chain: every window created, every share built, the start pages written.
// Its floor is the writing of those pages alone, each once.
void startUpChain(benchmark::State& state) {
    quillory::testing::TempFolder folder;
    const auto html = folder.path() / "html";
    std::filesystem::create_directory(html);
    {
        const Started firstRun(folder.path());  // leaves the start pages for their floor
    }
    std::vector<PageWriteFloor> startPages;
    for (const auto& entry : std::filesystem::directory_iterator(html)) {
        startPages.push_back(PageWriteFloor::ofPage(entry.path()));
    }
    quillory::bench::SideBySide timed;
    for (auto _ : state) {
        std::unique_ptr<Started> started;
        timed.work(state, [&] { started = std::make_unique<Started>(folder.path()); });
        timed.floor([&] {
            for (const auto& page : startPages) {
                page.write();
            }
        });
    }
    timed.report(state);
    state.counters["pages"] = static_cast<double>(startPages.size());
}
BENCHMARK(startUpChain)->Unit(benchmark::kMillisecond)->UseManualTime();

}  // namespace
