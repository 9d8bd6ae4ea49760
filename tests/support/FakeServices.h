#pragma once

#include <deque>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "ui/Form.h"
#include "ui/Services.h"

namespace quillory::testing {

// Test doubles of the platform services: they record what the program asked for and answer
// with what the test arranged.
class FakeServices {
  public:
    struct Message {
        std::string text;
        std::string title;
    };
    // A print request: the window that asked, the page it named, and the page's bytes then
    // (nothing when it could not be read).
    struct Printing {
        std::string owner;
        std::filesystem::path page;
        std::optional<std::string> copy;
    };

    explicit FakeServices(std::filesystem::path executableFolder = "/nonexistent")
        : executable_(std::move(executableFolder)) {}

    ui::Services services() {
        return ui::Services{printer_, sleeper_, beeper_, random_, messages_, executable_};
    }

    const std::vector<Printing>& printed() const { return printer_.requests; }
    const std::vector<int>& sleeps() const { return sleeper_.calls; }
    int beeps() const { return beeper_.count; }
    const std::vector<Message>& messages() const { return messages_.shown; }
    int reseeds() const { return random_.reseeds; }
    // The numbers the generator gives next, in order; once they run out it gives 0.
    void queueRandom(std::initializer_list<double> values) {
        random_.values.insert(random_.values.end(), values);
    }

  private:
    struct Printer : ui::Printer {
        void printPage(const ui::Form& owner, const std::filesystem::path& page) override {
            requests.push_back({owner.name(), page, ui::copyOfPage(page)});
        }
        std::vector<Printing> requests;
    };
    struct Sleeper : ui::Sleeper {
        void sleep(std::int32_t milliseconds) override { calls.push_back(milliseconds); }
        std::vector<int> calls;
    };
    struct Beeper : ui::Beeper {
        void beep() override { ++count; }
        int count = 0;
    };
    struct Random : ui::RandomSource {
        void reseed() override { ++reseeds; }
        double next() override {
            if (values.empty()) {
                return 0.0;
            }
            const double value = values.front();
            values.pop_front();
            return value;
        }
        std::deque<double> values;
        int reseeds = 0;
    };
    struct Messages : ui::MessageBoxes {
        void show(const std::string& text, const std::string& title) override {
            shown.push_back({text, title});
        }
        std::vector<Message> shown;
    };
    struct Executable : ui::ExecutableLocation {
        explicit Executable(std::filesystem::path folder) : where(std::move(folder)) {}
        std::filesystem::path folder() override { return where; }
        std::filesystem::path where;
    };

    Printer printer_;
    Sleeper sleeper_;
    Beeper beeper_;
    Random random_;
    Messages messages_;
    Executable executable_;
};

}  // namespace quillory::testing
