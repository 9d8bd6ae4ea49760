#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "pages/PageFile.h"
#include "ui/FolderHandle.h"

namespace quillory::bench {

// A case's work and its floor, timed by turns in one run and reported as medians. What a page
// write costs depends on the disk and on what else the machine is doing, so a figure alone says
// little on a busy machine; the ratio to a floor measured beside it holds.
class SideBySide {
  public:
    // Times the work once; it becomes the iteration's time (register the case with
    // UseManualTime()).
    template <typename Work>
    void work(benchmark::State& state, Work&& work) {
        workTook(state, micros(work));
    }
    // The work as timed by the case itself.
    void workTook(benchmark::State& state, double micros) {
        state.SetIterationTime(micros / 1.0e6);
        work_.push_back(micros);
    }
    template <typename Floor>
    void floor(Floor&& floor) {
        floor_.push_back(micros(floor));
    }

    // The counters: the medians in microseconds of the work and, when it has one, of its floor
    // and of the work above its floor.
    void report(benchmark::State& state) const {
        const double work = median(work_);
        state.counters["median_us"] = work;
        if (!floor_.empty()) {
            const double floor = median(floor_);
            state.counters["floor_us"] = floor;
            state.counters["over_floor_us"] = work - floor;
        }
    }

  private:
    template <typename Action>
    static double micros(Action&& action) {
        const auto start = std::chrono::steady_clock::now();
        action();
        return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start)
            .count();
    }

    static double median(std::vector<double> values) {
        if (values.empty()) {
            return 0;
        }
        const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
        std::nth_element(values.begin(), middle, values.end());
        return *middle;
    }

    std::vector<double> work_;
    std::vector<double> floor_;
};

// The floor under a click: the page it writes, the same bytes written as a page to the same
// folder under another name.
class PageWriteFloor {
  public:
    PageWriteFloor(const std::filesystem::path& page, std::string bytes)
        : folder_(std::make_unique<ui::FolderHandle>(page.parent_path())),
          name_("floor-" + page.filename().string()),
          bytes_(std::move(bytes)) {}

    // The floor of rewriting a page as it stands on disk now.
    static PageWriteFloor ofPage(const std::filesystem::path& page) {
        std::ifstream in(page, std::ios::binary);
        return {page, std::string(std::istreambuf_iterator<char>(in), {})};
    }

    ~PageWriteFloor() {
        if (folder_) {
            std::error_code ignored;
            std::filesystem::remove(folder_->path() / name_, ignored);
        }
    }
    PageWriteFloor(const PageWriteFloor&) = delete;
    PageWriteFloor& operator=(const PageWriteFloor&) = delete;
    PageWriteFloor(PageWriteFloor&&) noexcept = default;
    PageWriteFloor& operator=(PageWriteFloor&&) = delete;

    void write() const {
        pages::PageFile file(*folder_, name_);
        file.write(bytes_);
        benchmark::DoNotOptimize(file.close());
    }

    // Runs the work once per iteration, each time followed by the floor's write, and reports both.
    template <typename Work>
    void timeBeside(benchmark::State& state, Work&& work) const {
        SideBySide timed;
        for (auto _ : state) {
            timed.work(state, work);
            timed.floor([this] { write(); });
        }
        timed.report(state);
    }

  private:
    // Opened once, as the program holds its folder.
    std::unique_ptr<ui::FolderHandle> folder_;
    std::string name_;
    std::string bytes_;
};

}  // namespace quillory::bench
