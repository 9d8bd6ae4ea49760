// The fill of the account's folder from what ships, at every start: with the folder up to date,
// with one shipped file changed (an upgrade), and with the folder empty (the first start).
//
// Each case is judged against its floor, measured by turns in the same run: reading every shipped
// file and its copy and comparing them, and writing plainly (no temporary file, no rename) the
// files that differ. The counters: "median_us" the fill's median, "floor_us" the floor's,
// "goal_us" the goal for the median, one and a half times the floor and 200 microseconds; the case
// misses its goal where median_us > goal_us.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "PageWriteFloor.h"
#include "platform/OwnFolderMaker.h"

namespace {

namespace fs = std::filesystem;
using quillory::bench::SideBySide;

const fs::path kShipped = QUILLORY_SHIPPED;

std::string contentsOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// A folder of the benchmark's own under the temporary folder, gone at the end.
class Scratch {
  public:
    explicit Scratch(const std::string& name) {
        std::random_device seed;
        path_ = fs::temp_directory_path() /
                ("quillory-bench-" + name + "-" + std::to_string(seed()) + std::to_string(seed()));
        fs::create_directories(path_);
    }
    ~Scratch() {
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;
    const fs::path& path() const { return path_; }

  private:
    fs::path path_;
};

enum class Before { UpToDate, OneChanged, Empty };

// The shipped files, by their path below the shipped folder.
std::vector<fs::path> shippedFiles() {
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(kShipped)) {
        if (entry.is_regular_file()) {
            files.push_back(fs::relative(entry.path(), kShipped));
        }
    }
    return files;
}

// Puts `folder` in the state the case starts from, after a fill or a floor has run in it.
void prepare(const fs::path& folder, Before before, const std::vector<fs::path>& files) {
    for (const fs::path& file : files) {
        fs::create_directories((folder / file).parent_path());
        switch (before) {
            case Before::Empty:
                fs::remove(folder / file);
                break;
            case Before::OneChanged:
            case Before::UpToDate:
                fs::copy_file(kShipped / file, folder / file, fs::copy_options::overwrite_existing);
                break;
        }
    }
    if (before == Before::OneChanged) {
        std::ofstream(folder / files.front(), std::ios::binary) << "an older version";
    }
}

// The floor: each shipped file and its copy read and compared, and a copy that differs written
// plainly in place.
void readCompareAndWriteWhatDiffers(const fs::path& folder, const std::vector<fs::path>& files) {
    for (const fs::path& file : files) {
        const std::string shipped = contentsOf(kShipped / file);
        if (contentsOf(folder / file) != shipped) {
            std::ofstream(folder / file, std::ios::binary | std::ios::trunc) << shipped;
        }
    }
}

void fill(benchmark::State& state, Before before) {
    const std::vector<fs::path> files = shippedFiles();
    const Scratch scratch("fill");
    const fs::path html = scratch.path() / "html";
    fs::create_directories(html);
    const int held = ::open(html.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    SideBySide timed;
    for (auto _ : state) {
        prepare(html, before, files);
        timed.work(state, [&] { quillory::platform::fillFromShipped(held, html, kShipped); });
        prepare(html, before, files);
        timed.floor([&] { readCompareAndWriteWhatDiffers(html, files); });
    }
    ::close(held);
    timed.report(state);
    state.counters["goal_us"] = 1.5 * state.counters["floor_us"] + 200;
}

void fillUpToDate(benchmark::State& state) {
    fill(state, Before::UpToDate);
}
void fillOneChanged(benchmark::State& state) {
    fill(state, Before::OneChanged);
}
void fillEmpty(benchmark::State& state) {
    fill(state, Before::Empty);
}
BENCHMARK(fillUpToDate)->UseManualTime()->Iterations(300);
BENCHMARK(fillOneChanged)->UseManualTime()->Iterations(300);
BENCHMARK(fillEmpty)->UseManualTime()->Iterations(300);

}  // namespace
