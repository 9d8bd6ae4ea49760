#include <benchmark/benchmark.h>

#include <filesystem>
#include <vector>

#include "PageWriteFloor.h"
#include "app/Program.h"
#include "support/FakeServices.h"
#include "support/TempFolder.h"

namespace {

using quillory::bench::PageWriteFloor;

void startUp(const std::filesystem::path& folder) {
    quillory::testing::FakeServices fakes(folder);
    quillory::ui::Application app(fakes.services());
    quillory::dictionary::Store store;
    quillory::Program program(app, store);
    program.start();
    app.runPending();
    benchmark::DoNotOptimize(store.buildRecord().size());
}

// The whole start-up chain: every window created, every share built, the start pages written.
// Its floor is the writing of those pages alone, each once.
void startUpChain(benchmark::State& state) {
    quillory::testing::TempFolder folder;
    const auto html = folder.path() / "html";
    std::filesystem::create_directory(html);
    startUp(folder.path());
    std::vector<PageWriteFloor> startPages;
    for (const auto& entry : std::filesystem::directory_iterator(html)) {
        startPages.push_back(PageWriteFloor::ofPage(entry.path()));
    }
    quillory::bench::SideBySide timed;
    for (auto _ : state) {
        timed.work(state, [&] { startUp(folder.path()); });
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
