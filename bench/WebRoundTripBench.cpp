// The front end's server under the page's requests: one event's round trip (the page posts a
// click, the click runs on the user-interface thread, the changes come back as JSON), the screen
// asked for when nothing changed, and the clicks of several tabs at once. A main-window click
// writes the card page, so those cases are measured beside that page's write alone: the floor
// under them. Beside them, the bare exchange of such a click, with neither the front end nor the
// program, alone and with the front end's hand-off to a second thread: the floor of the exchange
// itself. The main-window click and the bare exchanges are timed back to back and with gaps
// between clicks, as a user clicks, each with the processor time the program spends per click.
#include <benchmark/benchmark.h>
#include <httplib.h>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/write.hpp>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <future>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "BrowserConnection.h"
#include "PageWriteFloor.h"
#include "ProgramProcessorTime.h"
#include "app/Program.h"
#include "dictionary/Store.h"
#include "pages/PageFile.h"
#include "pages/PageTexts.h"
#include "ui/Application.h"
#include "ui/CommandButton.h"
#include "ui/Label.h"
#include "ui/Linger.h"
#include "ui/SystemServices.h"
#include "web/edge/FrontEnd.h"
#include "web/edge/PageFolder.h"
#include "web/edge/PrintCopies.h"
#include "web/screen/JsonText.h"
#include "web/screen/ScreenState.h"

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

// The windows of an application served by the front end, its message loop on a thread of its
// own, as the program runs.
class Served {
  public:
    Served(ui::Application& app, ui::Notices& notices, const ui::FolderHandle& html)
        : app_(app), frontEnd_(app, notices, html) {
        frontEnd_.start();
        loop_ = std::async(std::launch::async, [this] { app_.run(); });
    }
    ~Served() {
        app_.post([this] { app_.End(); });
        loop_.wait();
        frontEnd_.stop();
    }
    Served(const Served&) = delete;
    Served& operator=(const Served&) = delete;

    // A keep-alive connection, as a browser tab holds one.
    std::unique_ptr<bench::BrowserConnection> connect() const {
        return std::make_unique<bench::BrowserConnection>(frontEnd_.port(), keyFolder());
    }
    // "/<key>/", which the page's addresses are relative to.
    std::string keyFolder() const { return "/" + frontEnd_.key() + "/"; }

    // The version of an answer, read as the page needs it first, without the rest of the body:
    // the clients here must not load the machine more than a browser's tabs would.
    static long long versionOf(const std::string& answer) {
        constexpr std::string_view kVersion = R"("version":)";
        const std::size_t at = answer.find(kVersion);
        return std::stoll(answer.substr(at + kVersion.size(), 20));
    }

    // Asks for the screen; returns its version.
    static long long state(bench::BrowserConnection& client, long long seenVersion) {
        return versionOf(client.get("api/state?version=" + std::to_string(seenVersion)));
    }
    // Posts one click; returns the answer's version.
    static long long click(bench::BrowserConnection& client, long long version,
                           const std::string& form, const std::string& control) {
        return versionOf(client.post("api/events", "{\"version\":" + std::to_string(version) +
                                                       R"(,"events":[{"type":"click","form":")" +
                                                       form + R"(","control":")" + control +
                                                       R"("}]})"));
    }

  private:
    ui::Application& app_;
    web::FrontEnd frontEnd_;
    std::future<void> loop_;
};

// The real program after start-up, with the machine's own services, over a scratch "html"
// folder in the temporary folder (TMPDIR chooses the disk).
struct StartedProgram {
    StartedProgram() {
        std::filesystem::create_directories(html());
        app.runUserAction([&] { program.start(); });
        app.runPending();
    }
    ~StartedProgram() { std::filesystem::remove_all(scratch); }
    StartedProgram(const StartedProgram&) = delete;
    StartedProgram& operator=(const StartedProgram&) = delete;

    std::filesystem::path html() const { return scratch / "html"; }
    bench::PageWriteFloor cardPageFloor() const {
        return bench::PageWriteFloor::ofPage(html() / "kandic.html");
    }

    ui::SystemServices system;
    std::filesystem::path scratch = std::filesystem::temp_directory_path() / "quillory-bench-web";
    ui::WritingFolder beside{scratch};
    ui::Services real = system.services();
    ui::Application app{
        ui::Services{real.printer, real.sleeper, real.beeper, real.random, real.messages, beside}};
    dictionary::Store store;
    Program program{app, store};
};

// The gap before each click of a case timed with gaps: its argument. By 5 ms every thread that
// waited for the last click has gone to sleep, as it has between a user's clicks; the gap itself
// is not timed.
std::chrono::milliseconds gapBeforeEachClick(const benchmark::State& state) {
    return std::chrono::milliseconds(state.range(0));
}

// Posts the clicks in turn, each with the version of the answer before it, and reports the
// median and the 99th percentile of the round trips, each click after the gap, and the program's
// processor time per click; with a floor, the median of its write after each click too.
void measureClicks(benchmark::State& state, const Served& served, const std::string& form,
                   const std::vector<std::string>& controls,
                   const bench::PageWriteFloor* floor = nullptr,
                   std::chrono::milliseconds gap = {}) {
    const auto client = served.connect();
    long long version = served.state(*client, -1);
    std::vector<double> micros;
    bench::SideBySide timed;
    bench::ProgramProcessorTime processor;
    std::size_t next = 0;
    for (auto _ : state) {
        std::this_thread::sleep_for(gap);
        const auto start = std::chrono::steady_clock::now();
        version = served.click(*client, version, form, controls[next]);
        const double spent =
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start)
                .count();
        processor.clickEnded();
        micros.push_back(spent);
        timed.workTook(state, spent);
        next = (next + 1) % controls.size();
        if (floor != nullptr) {
            timed.floor([floor] { floor->write(); });
        }
    }
    timed.report(state);
    processor.report(state);
    std::sort(micros.begin(), micros.end());
    state.counters["p99_us"] = micros[micros.size() * 99 / 100];
}

void EventRoundTrip(benchmark::State& state) {
    ui::SystemServices system;
    ui::Application app(system.services());
    auto& counter = app.addForm<Counter>();
    app.runUserAction([&] { counter.show(); });
    const ui::FolderHandle html(std::filesystem::temp_directory_path());
    const Served served(app, system.notices(), html);
    measureClicks(state, served, "Counter", {"Button"});
}

// The card page of the first kanji, the one line it holds, as the page-writing cases write it.
std::string cardPageLine() {
    return std::string(pages::kKanjiPageHead) + "&#20241";
}

// The same click, writing a card page as well: what a page-writing click costs through the front
// end with nothing of the program around it, beside the same write alone. The main-window case is
// read against it: on a virtual machine, a page written in the middle of an exchange costs the
// exchange more than the write itself.
void PageWritingClick(benchmark::State& state) {
    const std::string cardLine = cardPageLine();
    const ui::FolderHandle folder(std::filesystem::temp_directory_path());
    constexpr const char* kClickPage = "quillory-bench-click.html";
    const bench::PageWriteFloor floor(folder.path() / kClickPage, cardLine + "\r\n");
    ui::SystemServices system;
    ui::Application app(system.services());
    auto& counter = app.addForm<Counter>();
    counter.button.onClick = [&] {
        counter.count.setCaption(std::to_string(++counter.clicks));
        pages::PageFile page(folder, kClickPage);
        page.writeLine(cardLine);
        if (const auto failed = page.close()) {
            throw std::runtime_error(failed->message);
        }
    };
    app.runUserAction([&] { counter.show(); });
    const Served served(app, system.notices(), folder);
    measureClicks(state, served, "Counter", {"Button"}, &floor);
    std::filesystem::remove(folder.path() / kClickPage);
}

// The floor of the exchange itself: the same click's request and a short answer over one
// loopback connection, served by a thread that only waits for the request as the front end's io
// thread does (lingering where that has paid, then asleep), has the card page written and answers.
// What a page-writing click costs above its write on this machine before anything of the front end
// or the program is added; after a gap, what waking the threads that answer adds.
void timeBareExchange(benchmark::State& state, const bench::PageWriteFloor& page,
                      const std::function<void(ui::Linger&)>& writePage) {
    namespace asio = boost::asio;
    asio::io_context io;
    asio::ip::tcp::acceptor acceptor(io, {asio::ip::make_address("127.0.0.1"), 0});
    std::jthread server;  // joined once the client has closed its end, however the case ends
    // A folder as long as a key, so that the request is as long as the front end's.
    bench::BrowserConnection client(acceptor.local_endpoint().port(),
                                    "/" + std::string(64, '0') + "/");
    server = std::jthread([&writePage, peer = acceptor.accept()]() mutable {
        constexpr std::string_view kAnswer =
            "HTTP/1.1 200 OK\r\nContent-Length: 13\r\n\r\n{\"version\":1}";
        peer.set_option(asio::ip::tcp::no_delay(true));
        peer.non_blocking(true);
        std::array<char, 4096> request{};
        ui::Linger linger;
        while (true) {
            boost::system::error_code error;
            linger.lookFor([&] {
                peer.read_some(asio::buffer(request), error);
                return error != asio::error::would_block;
            });
            if (error == asio::error::would_block) {
                peer.non_blocking(false);
                peer.read_some(asio::buffer(request), error);
                peer.non_blocking(true);
            }
            linger.workCame();
            if (error) {
                return;
            }
            writePage(linger);
            asio::write(peer, asio::buffer(kAnswer), error);
        }
    });
    const auto gap = gapBeforeEachClick(state);
    bench::SideBySide timed;
    bench::ProgramProcessorTime processor;
    for (auto _ : state) {
        std::this_thread::sleep_for(gap);
        timed.work(state, [&] {
            benchmark::DoNotOptimize(Served::click(client, 1, "Counter", "Button"));
        });
        processor.clickEnded();
        timed.floor([&] { page.write(); });
    }
    timed.report(state);
    processor.report(state);
}

bench::PageWriteFloor bareCardPage() {
    return {std::filesystem::temp_directory_path() / "quillory-bench-bare.html",
            cardPageLine() + "\r\n"};
}

// The thread that takes the request writes the page itself.
void BareExchangeWritingPage(benchmark::State& state) {
    const auto page = bareCardPage();
    timeBareExchange(state, page, [&page](ui::Linger&) { page.write(); });
}

// A second thread with a message loop, as the user-interface thread is, that the thread taking
// the request hands the page's write to; that thread waits for it as the front end's io thread
// waits for the answer, with the one linger of the thread that takes the request.
class SecondThread {
  public:
    explicit SecondThread(const ui::Services& services) : loop_(services) {
        running_ = std::async(std::launch::async, [this] { loop_.run(); });
    }
    ~SecondThread() {
        loop_.post([this] { loop_.End(); });
        running_.wait();
    }
    SecondThread(const SecondThread&) = delete;
    SecondThread& operator=(const SecondThread&) = delete;

    void runThere(const std::function<void()>& work, ui::Linger& linger) {
        const unsigned before = finished_.load();
        loop_.post([this, &work] {
            work();
            ++finished_;
            finished_.notify_one();
        });
        if (!linger.lookFor([&] { return finished_.load() != before; })) {
            finished_.wait(before);
        }
        linger.workCame();
    }

  private:
    ui::Application loop_;
    std::future<void> running_;
    std::atomic<unsigned> finished_{0};
};

// The same exchange with the hand-off of a click to a second thread and back that the front end
// makes: the floor of the exchange the main-window click is read against.
void BareExchangeWithHandOff(benchmark::State& state) {
    const auto page = bareCardPage();
    ui::SystemServices system;
    SecondThread second(system.services());
    const std::function<void()> writePage = [&page] { page.write(); };
    timeBareExchange(state, page, [&](ui::Linger& linger) { second.runThere(writePage, linger); });
}

// Increment and Decrement on the main window, each writing the card page and refreshing its
// view.
void MainWindowRoundTrip(benchmark::State& state) {
    StartedProgram started;
    const auto floor = started.cardPageFloor();
    const Served served(started.app, started.system.notices(), started.program.pageFolder());
    measureClicks(state, served, "Form1", {"Command1", "Command2"}, &floor,
                  gapBeforeEachClick(state));
}

// Describing the main window's changes after Increment or Decrement, alone: what the screen costs
// a click on the user-interface thread, without the exchange around it or the click itself.
void DescribingAMainWindowClick(benchmark::State& state) {
    StartedProgram started;
    const web::PageFolder pages(started.program.pageFolder());
    web::ScreenState screen(started.app, pages);
    const auto changesSince = [&](long long seen) {
        web::JsonText out;
        out.beginObject();
        screen.writeChangesSince(seen, out);
        out.endObject();
        return out.take();
    };
    Form1& form = started.program.mainWindow();
    long long version = Served::versionOf(changesSince(-1));
    bench::SideBySide timed;
    bool increment = true;
    for (auto _ : state) {
        started.app.runUserAction([&] { (increment ? form.Command1 : form.Command2).userClick(); });
        increment = !increment;
        timed.work(state, [&] { version = Served::versionOf(changesSince(version)); });
    }
    timed.report(state);
}

// A tab asking for the screen when nothing changed, with three windows on screen (the main
// window, the search results and the hiragana pad), beside its floor: the same request answered
// by a minimal server of the same library that hands the request to a second thread and waits
// for it, as the front end hands its work to the user-interface thread.
void StateWhenNothingChanged(benchmark::State& state) {
    StartedProgram started;
    Form1& form = started.program.mainWindow();
    started.app.runUserAction([&] {
        form.Text1.setText("rest");
        form.Command9.userClick();
    });
    started.app.runUserAction([&] { form.Combo3.setListIndex(1); });
    started.app.runUserAction([&] { form.optHira.userClick(); });
    started.app.runPending();
    const Served served(started.app, started.system.notices(), started.program.pageFolder());

    ui::Application handOff(started.system.services());
    auto handOffLoop = std::async(std::launch::async, [&] { handOff.run(); });
    httplib::Server minimal;
    minimal.set_tcp_nodelay(true);
    minimal.set_keep_alive_max_count(std::numeric_limits<std::size_t>::max());  // as the front end
    minimal.Get(served.keyFolder() + "api/state", [&](const httplib::Request&,
                                                      httplib::Response& response) {
        std::promise<std::string> answered;
        handOff.offer(
            [&] { answered.set_value(R"({"version":1,"full":false,"windows":{},"notices":[]})"); },
            [&] { answered.set_value({}); });
        response.set_content(answered.get_future().get(), "application/json");
    });
    const int minimalPort = minimal.bind_to_any_port("127.0.0.1");
    std::thread minimalThread([&] { minimal.listen_after_bind(); });
    while (!minimal.is_running()) {
        std::this_thread::yield();
    }
    bench::BrowserConnection minimalClient(static_cast<unsigned short>(minimalPort),
                                           served.keyFolder());

    const auto client = served.connect();
    const long long version = served.state(*client, -1);
    bench::SideBySide timed;
    for (auto _ : state) {
        timed.work(state, [&] { benchmark::DoNotOptimize(served.state(*client, version)); });
        timed.floor([&] { benchmark::DoNotOptimize(minimalClient.get("api/state?version=1")); });
    }
    timed.report(state);
    state.counters["windows"] = static_cast<double>(started.app.zOrder().size());

    minimal.stop();
    minimalThread.join();
    handOff.post([&] { handOff.End(); });
    handOffLoop.wait();
}

// Eight tabs clicking Increment as fast as their answers come, each on its own keep-alive
// connection: the events handled per second, beside the floor of one card page write after
// another (a second divided by the median write, measured after the clicks on the same disk).
void IncrementsPerSecond(benchmark::State& state) {
    constexpr int kTabs = 8;
    constexpr int kClicksPerTab = 500;
    StartedProgram started;
    const Served served(started.app, started.system.notices(), started.program.pageFolder());
    for (auto _ : state) {
        std::vector<std::thread> tabs;
        const auto start = std::chrono::steady_clock::now();
        for (int tab = 0; tab < kTabs; ++tab) {
            tabs.emplace_back([&] {
                const auto client = served.connect();
                long long version = served.state(*client, -1);
                for (int i = 0; i < kClicksPerTab; ++i) {
                    version = served.click(*client, version, "Form1", "Command1");
                }
            });
        }
        for (std::thread& tab : tabs) {
            tab.join();
        }
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(seconds);
        state.counters["events_per_s"] = kTabs * kClicksPerTab / seconds;
    }
    const auto floor = started.cardPageFloor();
    bench::SideBySide writes;
    for (int i = 0; i < 1000; ++i) {
        writes.floor([&] { floor.write(); });
    }
    writes.report(state);
    state.counters["floor_events_per_s"] = 1.0e6 / state.counters["floor_us"];
    state.counters.erase("median_us");
    state.counters.erase("over_floor_us");
}

BENCHMARK(EventRoundTrip)->Unit(benchmark::kMicrosecond)->Iterations(2000)->UseManualTime();
BENCHMARK(PageWritingClick)->Unit(benchmark::kMicrosecond)->Iterations(2000)->UseManualTime();
BENCHMARK(DescribingAMainWindowClick)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(2000)
    ->UseManualTime();

// Registers a click case once for each gap between its clicks (none, 5 ms and a second), with
// fewer clicks where each costs a second of waiting.
int registerWithGaps(const char* name, void (*clicks)(benchmark::State&)) {
    struct Gap {
        long long millis;
        benchmark::IterationCount clicks;
    };
    for (const Gap gap : {Gap{0, 2000}, Gap{5, 2000}, Gap{1000, 30}}) {
        benchmark::RegisterBenchmark(name, clicks)
            ->ArgName("gap_ms")
            ->Arg(gap.millis)
            ->Unit(benchmark::kMicrosecond)
            ->Iterations(gap.clicks)
            ->UseManualTime();
    }
    return 0;
}
const int bareExchangeRegistered =
    registerWithGaps("BareExchangeWritingPage", BareExchangeWritingPage);
const int handOffRegistered = registerWithGaps("BareExchangeWithHandOff", BareExchangeWithHandOff);
const int mainWindowRegistered = registerWithGaps("MainWindowRoundTrip", MainWindowRoundTrip);
BENCHMARK(StateWhenNothingChanged)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(2000)
    ->UseManualTime();
BENCHMARK(IncrementsPerSecond)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();

}  // namespace
