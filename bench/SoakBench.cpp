// A long run of the real program through its front end: 100,000 events (card changes and pen
// strokes on the drawing pad) and 100,000 requests for the screen, as a day's use and a tab left
// open for days would send. Reports the resident memory after start-up, after the first tenth,
// halfway and at the end; a memory that stays flat shows that nothing grows with the run's length.
#include <benchmark/benchmark.h>
#include <httplib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <future>
#include <string>

#include "app/Program.h"
#include "dictionary/Store.h"
#include "ui/Application.h"
#include "ui/SystemServices.h"
#include "web/edge/FrontEnd.h"

namespace {

using namespace quillory;

double residentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE)) / 1.0e6;
}

std::string event(const std::string& type, const std::string& control, int step) {
    if (type == "click") {
        return R"({"type":"click","form":"Form1","control":")" + control + "\"}";
    }
    // Pen strokes sweep the whole pad, so that every pixel of it is drawn on again and again.
    const int x = (step * 37) % 1455;
    const int y = (step * 53) % 1395;
    return R"({"type":")" + type + R"(","form":"Form1","control":"Picture5","button":1,)" +
           R"("shift":0,"x":)" + std::to_string(x) + ",\"y\":" + std::to_string(y) + "}";
}

void Soak(benchmark::State& state) {
    constexpr int kEvents = 100'000;
    constexpr int kBatch = 50;
    ui::SystemServices system;
    const ui::Services real = system.services();
    const auto scratch = std::filesystem::temp_directory_path() / "quillory-bench-soak";
    std::filesystem::create_directories(scratch / "html");
    ui::WritingFolder beside(scratch);
    ui::Application app(
        ui::Services{real.printer, real.sleeper, real.beeper, real.random, real.messages, beside});
    dictionary::Store store;
    Program program(app, store);
    app.runUserAction([&] { program.start(); });
    web::FrontEnd frontEnd(app, system.notices(), program.pageFolder());
    frontEnd.start();
    auto loop = std::async(std::launch::async, [&] { app.run(); });
    httplib::Client client("127.0.0.1", frontEnd.port());
    client.set_keep_alive(true);
    const std::string keyFolder = "/" + frontEnd.key() + "/";
    const auto post = [&](const std::string& events) {
        client.Post(keyFolder + "api/events", "{\"version\":-1,\"events\":[" + events + "]}",
                    "application/json");
    };
    post(event("click", "Command7", 0));  // Kanji Draw: the pad comes into view

    for (auto _ : state) {
        state.counters["rss_start_mb"] = residentMegabytes();
        long long version = -1;
        for (int sent = 0; sent < kEvents; sent += kBatch) {
            std::string events;
            for (int i = 0; i < kBatch; ++i) {
                const int step = sent + i;
                const char* type = step % 10 < 5 ? "click" : "mousemove";
                const std::string control = step % 2 == 0 ? "Command1" : "Command2";
                if (i > 0) {
                    events += ',';
                }
                events +=
                    step % 10 == 5 ? event("mousedown", "", step) : event(type, control, step);
            }
            post(events);
            // Two tabs asking for the screen after every batch, one current and one behind.
            for (int ask = 0; ask < kBatch; ask += 2) {
                const auto answer =
                    client.Get(keyFolder + "api/state?version=" + std::to_string(version));
                version = answer ? std::stoll(answer->body.substr(11, 20)) : -1;
                client.Get(keyFolder + "api/state?version=" + std::to_string(version - 3));
            }
            if (sent + kBatch == kEvents / 10) {
                state.counters["rss_tenth_mb"] = residentMegabytes();
            }
            if (sent + kBatch == kEvents / 2) {
                state.counters["rss_half_mb"] = residentMegabytes();
            }
        }
        state.counters["rss_end_mb"] = residentMegabytes();
    }
    app.post([&] { app.End(); });
    loop.wait();
    frontEnd.stop();
    std::filesystem::remove_all(scratch);
}

BENCHMARK(Soak)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
