#pragma once

#include <filesystem>

#include "ui/EngineRandom.h"
#include "ui/Form.h"
#include "ui/Notices.h"
#include "ui/Services.h"

namespace quillory::ui {

// The services of a running program: printing, beeps, pauses and message boxes become notices for
// the front end; sleeping and random numbers come from the system. The folder written in is
// the one the program was given, the one that holds "html".
class SystemServices {
  public:
    // The folder of the executable, as for a program whose pages lie beside it.
    SystemServices();
    explicit SystemServices(const std::filesystem::path& programFolder);
    // The "html" folder the program opened, checked and holds; it must outlive the services.
    explicit SystemServices(const FolderHandle& html);
    Services services();
    Notices& notices() { return notices_; }

  private:
    class NoticePrinter : public Printer {
      public:
        explicit NoticePrinter(Notices& notices) : notices_(notices) {}
        void printPage(const Form& owner, const FolderFile& page) override;

      private:
        Notices& notices_;
    };
    class NoticeBeeper : public Beeper {
      public:
        explicit NoticeBeeper(Notices& notices) : notices_(notices) {}
        void beep() override;

      private:
        Notices& notices_;
    };
    class NoticeMessageBoxes : public MessageBoxes {
      public:
        explicit NoticeMessageBoxes(Notices& notices) : notices_(notices) {}
        void show(const std::string& text, const std::string& title) override;

      private:
        Notices& notices_;
    };
    class NoticeSleeper : public Sleeper {
      public:
        explicit NoticeSleeper(Notices& notices) : notices_(notices) {}
        void sleep(std::int32_t milliseconds) override;

      private:
        Notices& notices_;
    };
    Notices notices_;
    NoticePrinter printer_{notices_};
    NoticeBeeper beeper_{notices_};
    NoticeMessageBoxes messages_{notices_};
    NoticeSleeper sleeper_{notices_};
    EngineRandom random_{EngineRandom::clockSeed()};
    WritingFolder writingFolder_;
};

}  // namespace quillory::ui
