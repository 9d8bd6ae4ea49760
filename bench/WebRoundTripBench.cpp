// One event's round trip through the front end's server: the page posts a click, the click runs
// on the user-interface thread, and the changes come back as JSON. The main window's clicks each
// write the card page, so they are timed beside that page's write alone: the floor under them.
#include <benchmark/benchmark.h>
#include <httplib.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <future>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "PageWriteFloor.h"
#include "app/Program.h"
#include "dictionary/Store.h"
#include "ui/Application.h"
#include "ui/CommandButton.h"
#include "ui/Label.h"
#include "ui/SystemServices.h"
#include "web/FrontEnd.h"

namespace {

using namespace quillory;

// A window like a real one: a button that changes a label, among a few dozen other controls.
class Counter : public ui::Form {
  public:
    explicit Counter(ui::Application& app) : Form(app, "Counter") {
        move(1500, 900, 8000, 6000);
        button.setCaption("Count");
        button.onClick = [this] { count.setCaption(std::to_string(++clicks)); };
        for (int i = 0; i < 60; ++i) {
            others.push_back(std::make_unique<ui::Label>(*this, "Other" + std::to_string(i)));
            others.back()->setCaption("label " + std::to_string(i));
        }
    }
    int clicks = 0;
    ui::CommandButton button{*this, "Button"};
    ui::Label count{*this, "Count"};
    std::vector<std::unique_ptr<ui::Label>> others;
};

// Posts the clicks in turn, each with the version of the answer before it, and reports the
// median and the 99th percentile of the round trips; with a floor, the median of its write
// after each click too.
void measureClicks(benchmark::State& state, ui::Application& app, ui::Notices& notices,
                   const std::filesystem::path& html, const std::string& form,
                   const std::vector<std::string>& controls,
                   const bench::PageWriteFloor* floor = nullptr) {
    web::FrontEnd frontEnd(app, notices, html);
    frontEnd.start();
    auto loop = std::async(std::launch::async, [&] { app.run(); });

    httplib::Client client("127.0.0.1", frontEnd.port());
    client.set_keep_alive(true);
    client.set_tcp_nodelay(true);  // as browsers do
    const httplib::Headers headers = {{"X-Quillory-Token", frontEnd.token()}};
    long long version =
        nlohmann::json::parse(client.Get("/api/state?version=-1", headers)->body)["version"];
    std::vector<std::string> clicks;
    for (const auto& control : controls) {
        clicks.push_back(R"(,"events":[{"type":"click","form":")" + form + R"(","control":")" +
                         control + R"("}]})");
    }

    std::vector<double> micros;
    bench::SideBySide timed;
    std::size_t next = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const auto answer = client.Post("/api/events", headers,
                                        "{\"version\":" + std::to_string(version) + clicks[next],
                                        "application/json");
        const auto changes = nlohmann::json::parse(answer->body);
        version = changes["version"];
        const double spent =
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start)
                .count();
        micros.push_back(spent);
        timed.workTook(state, spent);
        benchmark::DoNotOptimize(changes);
        next = (next + 1) % clicks.size();
        if (floor != nullptr) {
            timed.floor([floor] { floor->write(); });
        }
    }
    timed.report(state);
    std::sort(micros.begin(), micros.end());
    state.counters["p99_us"] = micros[micros.size() * 99 / 100];

    app.post([&] { app.End(); });
    loop.wait();
    frontEnd.stop();
}

void EventRoundTrip(benchmark::State& state) {
    ui::SystemServices system;
    ui::Application app(system.services());
    auto& counter = app.addForm<Counter>();
    app.runUserAction([&] { counter.show(); });
    measureClicks(state, app, system.notices(), std::filesystem::temp_directory_path(), "Counter",
                  {"Button"});
}

// The folder beside this executable, where the build puts the "html" folder.
class BesideExecutable : public ui::ExecutableLocation {
  public:
    explicit BesideExecutable(std::filesystem::path folder) : folder_(std::move(folder)) {}
    std::filesystem::path folder() override { return folder_; }

  private:
    std::filesystem::path folder_;
};

// The real program after start-up: Increment and Decrement on the main window, each writing the
// card page and refreshing its view.
void MainWindowRoundTrip(benchmark::State& state) {
    ui::SystemServices system;
    const ui::Services real = system.services();
    const auto scratch = std::filesystem::temp_directory_path() / "quillory-bench-web";
    std::filesystem::create_directories(scratch / "html");
    BesideExecutable beside(scratch);
    ui::Application app(
        ui::Services{real.printer, real.sleeper, real.beeper, real.random, real.messages, beside});
    dictionary::Store store;
    Program program(app, store);
    app.runUserAction([&] { program.start(); });
    app.runPending();
    const auto floor = bench::PageWriteFloor::ofPage(scratch / "html" / "kandic.html");
    measureClicks(state, app, system.notices(), scratch / "html", "Form1", {"Command1", "Command2"},
                  &floor);
    std::filesystem::remove_all(scratch);
}

BENCHMARK(EventRoundTrip)->Unit(benchmark::kMicrosecond)->Iterations(2000)->UseManualTime();
BENCHMARK(MainWindowRoundTrip)->Unit(benchmark::kMicrosecond)->Iterations(2000)->UseManualTime();

}  // namespace
