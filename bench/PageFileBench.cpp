/*
 * Times writing one card page through PageFile into the system's temporary folder, with a fresh
 * PageFile each iteration, and removes that file once all iterations end.
 */
#include <benchmark/benchmark.h>

#include <filesystem>

#include "pages/PageFile.h"

namespace {

// One card page written whole, as every step through the dictionary does.
void writeCardPage(benchmark::State& state) {
    const quillory::ui::FolderHandle folder(std::filesystem::temp_directory_path());
    constexpr const char* kName = "quillory-bench-card.html";
    for (auto _ : state) {
        // Built inside the loop, so each timed step pays for constructing the PageFile as well as
        // its write and close.
        quillory::pages::PageFile file(folder, kName);
        file.writeLine(
            "<HTML><BODY leftmargin=\"20\"topmargin=\"20\"><FONT size=\"7\"face=\"MS Mincho\">"
            "&#20241");
        benchmark::DoNotOptimize(file.close());
    }
    std::filesystem::remove(folder.path() / kName);
}
BENCHMARK(writeCardPage);

}  // namespace
