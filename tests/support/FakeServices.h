#pragma once

#include <algorithm>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "ui/EngineRandom.h"
#include "ui/Form.h"
#include "ui/Services.h"

namespace quillory::testing {

// One thing the program asked of the machine: a print, a sleep, a beep or a message.
struct ServiceCall {
    enum class Kind { Print, Sleep, Beep, Message };
    Kind kind;
    std::string owner{};                // Print: the name of the window that asked
    std::filesystem::path page{};       // Print
    std::optional<std::string> copy{};  // Print: the page's bytes then, nothing when unreadable
    std::int32_t milliseconds = 0;      // Sleep
    std::string text{};                 // Message
    std::string title{};                // Message

    static ServiceCall print(std::string owner, std::filesystem::path page,
                             std::optional<std::string> copy) {
        return {.kind = Kind::Print,
                .owner = std::move(owner),
                .page = std::move(page),
                .copy = std::move(copy)};
    }
    static ServiceCall sleep(std::int32_t milliseconds) {
        return {.kind = Kind::Sleep, .milliseconds = milliseconds};
    }
    static ServiceCall beep() { return {.kind = Kind::Beep}; }
    static ServiceCall message(std::string text, std::string title) {
        return {.kind = Kind::Message, .text = std::move(text), .title = std::move(title)};
    }
    bool operator==(const ServiceCall&) const = default;

    friend void PrintTo(const ServiceCall& call, std::ostream* out) {
        switch (call.kind) {
            case Kind::Print:
                *out << "print " << call.page << " for " << call.owner;
                break;
            case Kind::Sleep:
                *out << "sleep " << call.milliseconds;
                break;
            case Kind::Beep:
                *out << "beep";
                break;
            case Kind::Message:
                *out << "message \"" << call.text << "\" titled \"" << call.title << '"';
                break;
        }
    }
};

// Test doubles of the platform services: they record what the program asked for, in one log in
// the order asked, and answer with what the test arranged.
class FakeServices {
  public:
    explicit FakeServices(std::filesystem::path executableFolder = "/nonexistent")
        : printer_(log_),
          sleeper_(log_),
          beeper_(log_),
          messages_(log_),
          writingFolder_(executableFolder) {}

    ui::Services services() {
        return ui::Services{printer_, sleeper_, beeper_, random_, messages_, writingFolder_};
    }

    // Every print, sleep, beep and message so far, in order.
    const std::vector<ServiceCall>& log() const { return log_; }
    // Those of one kind, in order.
    std::vector<ServiceCall> callsOf(ServiceCall::Kind kind) const {
        std::vector<ServiceCall> calls;
        for (const ServiceCall& call : log_) {
            if (call.kind == kind) {
                calls.push_back(call);
            }
        }
        return calls;
    }
    std::vector<ServiceCall> printed() const { return callsOf(ServiceCall::Kind::Print); }
    std::vector<ServiceCall> messages() const { return callsOf(ServiceCall::Kind::Message); }

    int reseeds() const { return random_.reseeds; }
    // The numbers next() gives next, in order.
    void queueRandom(std::initializer_list<double> values) {
        random_.numbers.insert(random_.numbers.end(), values);
    }
    // The numbers below() gives next, in order; each must lie below the bound it is asked for.
    void queueDraws(std::initializer_list<int> values) {
        random_.draws.insert(random_.draws.end(), values);
    }
    // Once the queued numbers run out, the generator draws from an engine with this seed instead
    // of giving 0, so a test can make many draws and still see the same ones on every run.
    void seedRandom(std::uint32_t seed) { random_.engine.emplace(seed); }

  private:
    using Log = std::vector<ServiceCall>;

    struct Printer : ui::Printer {
        explicit Printer(Log& calls) : log(calls) {}
        void printPage(const ui::Form& owner, const ui::FolderFile& page) override {
            log.push_back(ServiceCall::print(owner.name(), page.path(), ui::copyOfPage(page)));
        }
        Log& log;
    };
    struct Sleeper : ui::Sleeper {
        explicit Sleeper(Log& calls) : log(calls) {}
        void sleep(std::int32_t milliseconds) override {
            log.push_back(ServiceCall::sleep(milliseconds));
        }
        Log& log;
    };
    struct Beeper : ui::Beeper {
        explicit Beeper(Log& calls) : log(calls) {}
        void beep() override { log.push_back(ServiceCall::beep()); }
        Log& log;
    };
    struct Random : ui::RandomSource {
        void reseed() override { ++reseeds; }
        double next() override {
            if (!numbers.empty()) {
                const double value = numbers.front();
                numbers.pop_front();
                return value;
            }
            return engine ? engine->next() : 0.0;
        }
        int below(int n) override {
            if (!draws.empty()) {
                const int value = draws.front();
                draws.pop_front();
                if (value < 0 || value >= std::max(n, 1)) {
                    throw std::logic_error("a queued draw of " + std::to_string(value) +
                                           " was asked for below " + std::to_string(n));
                }
                return value;
            }
            return engine ? engine->below(n) : 0;
        }
        std::deque<double> numbers;
        std::deque<int> draws;
        std::optional<ui::EngineRandom> engine;
        int reseeds = 0;
    };
    struct Messages : ui::MessageBoxes {
        explicit Messages(Log& calls) : log(calls) {}
        void show(const std::string& text, const std::string& title) override {
            log.push_back(ServiceCall::message(text, title));
        }
        Log& log;
    };
    Log log_;
    Printer printer_;
    Sleeper sleeper_;
    Beeper beeper_;
    Random random_;
    Messages messages_;
    ui::WritingFolder writingFolder_;
};

}  // namespace quillory::testing
