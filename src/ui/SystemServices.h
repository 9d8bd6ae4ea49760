#pragma once

#include "ui/EngineRandom.h"
#include "ui/Form.h"
#include "ui/Notices.h"
#include "ui/Services.h"

namespace quillory::ui {

// The services of a running program: printing, beeps, pauses and message boxes become notices for
// the front end; sleeping, random numbers and the executable's folder come from the system.
class SystemServices {
  public:
    SystemServices();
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
    class ProcExecutableLocation : public ExecutableLocation {
      public:
        std::filesystem::path folder() override;
    };

    Notices notices_;
    NoticePrinter printer_{notices_};
    NoticeBeeper beeper_{notices_};
    NoticeMessageBoxes messages_{notices_};
    NoticeSleeper sleeper_{notices_};
    EngineRandom random_{EngineRandom::clockSeed()};
    ProcExecutableLocation executable_;
};

}  // namespace quillory::ui
