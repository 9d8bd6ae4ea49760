#include <benchmark/benchmark.h>

#include "app/Program.h"
#include "support/FakeServices.h"
#include "support/TempFolder.h"

namespace {

// The whole start-up chain: every window created, every share built, the start pages written.
void startUpChain(benchmark::State& state) {
    quillory::testing::TempFolder folder;
    std::filesystem::create_directory(folder.path() / "html");
    for (auto _ : state) {
        quillory::testing::FakeServices fakes(folder.path());
        quillory::ui::Application app(fakes.services());
        quillory::dictionary::Store store;
        quillory::Program program(app, store);
        program.start();
        app.runPending();
        benchmark::DoNotOptimize(store.buildRecord().size());
    }
}
BENCHMARK(startUpChain)->Unit(benchmark::kMillisecond);

}  // namespace
