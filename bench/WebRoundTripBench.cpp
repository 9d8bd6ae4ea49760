// One event's round trip through the front end's server: the page posts a click, the click runs
// on the user-interface thread, and the changes come back as JSON. Goal: a median under 2 ms.
#include <benchmark/benchmark.h>
#include <httplib.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <future>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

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

void EventRoundTrip(benchmark::State& state) {
    ui::SystemServices system;
    ui::Application app(system.services());
    auto& counter = app.addForm<Counter>();
    app.runUserAction([&] { counter.show(); });
    web::FrontEnd frontEnd(app, system.notices(), std::filesystem::temp_directory_path());
    frontEnd.start();
    auto loop = std::async(std::launch::async, [&] { app.run(); });

    httplib::Client client("127.0.0.1", frontEnd.port());
    client.set_keep_alive(true);
    client.set_tcp_nodelay(true);  // as browsers do
    const httplib::Headers headers = {{"X-Quillory-Token", frontEnd.token()}};
    long long version =
        nlohmann::json::parse(client.Get("/api/state?version=-1", headers)->body)["version"];
    const std::string click =
        R"(,"events":[{"type":"click","form":"Counter","control":"Button"}]})";

    std::vector<double> micros;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const auto answer =
            client.Post("/api/events", headers, "{\"version\":" + std::to_string(version) + click,
                        "application/json");
        const auto changes = nlohmann::json::parse(answer->body);
        version = changes["version"];
        micros.push_back(
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start)
                .count());
        benchmark::DoNotOptimize(changes);
    }
    std::sort(micros.begin(), micros.end());
    state.counters["median_us"] = micros[micros.size() / 2];
    state.counters["p99_us"] = micros[micros.size() * 99 / 100];

    app.post([&] { app.End(); });
    loop.wait();
    frontEnd.stop();
}
BENCHMARK(EventRoundTrip)->Unit(benchmark::kMicrosecond)->Iterations(2000);

}  // namespace
