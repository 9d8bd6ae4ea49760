#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "ui/FolderFile.h"
#include "ui/FolderHandle.h"

namespace quillory::ui {

class Form;

// What the program asks of the machine it runs on. Nothing in the system reaches the operating
// system for these directly, so that tests can stand in for each one.

class Printer {
  public:
    virtual ~Printer() = default;
    // Hands a page file to the user's print action on behalf of its owner window. The request
    // holds the page as it is when asked, read through its folder's opening: a later write of
    // the file does not change what this request prints. A page that cannot be read prints
    // nothing and is not reported, as a refused print is not.
    virtual void printPage(const Form& owner, const FolderFile& page) = 0;
};

// The bytes of a page file as they are now; nothing when it cannot be read.
std::optional<std::string> copyOfPage(const FolderFile& page);

class Sleeper {
  public:
    virtual ~Sleeper() = default;
    virtual void sleep(std::int32_t milliseconds) = 0;
};

class Beeper {
  public:
    virtual ~Beeper() = default;
    virtual void beep() = 0;
};

// The program's one generator, seeded once when the program starts. next() gives uniform numbers
// in [0, 1), like the classic Rnd, and reseed() starts a new sequence from the clock; below(n)
// gives a whole number uniform over 0 to n - 1.
class RandomSource {
  public:
    virtual ~RandomSource() = default;
    virtual void reseed() = 0;
    virtual double next() = 0;
    // 0 when n is 1 or less: there is nothing else to draw.
    virtual int below(int n) = 0;
};

class MessageBoxes {
  public:
    virtual ~MessageBoxes() = default;
    // Shows a message with an OK button; the program goes on once the user has seen it.
    virtual void show(const std::string& text, const std::string& title) = 0;
};

// The folder the program writes its pages in, "html" of the program's folder, held open: beside
// the executable in a checkout, the account's own folder once installed.
class WritingFolder {
  public:
    // The "html" folder of `programFolder`, opened when first used.
    explicit WritingFolder(const std::filesystem::path& programFolder)
        : owned_(std::make_unique<FolderHandle>(programFolder / "html")), html_(*owned_) {}
    // A folder the caller opened, checked and holds; it must outlive this.
    explicit WritingFolder(const FolderHandle& html) : html_(html) {}
    const FolderHandle& html() const { return html_; }

  private:
    std::unique_ptr<FolderHandle> owned_;
    const FolderHandle& html_;
};

// The bundle every window reaches through its application.
struct Services {
    Printer& printer;
    Sleeper& sleeper;
    Beeper& beeper;
    RandomSource& random;
    MessageBoxes& messages;
    WritingFolder& writingFolder;
};

}  // namespace quillory::ui
