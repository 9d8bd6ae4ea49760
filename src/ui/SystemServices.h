#pragma once

#include <filesystem>

#include "ui/EngineRandom.h"
#include "ui/Form.h"
#include "ui/Notices.h"
#include "ui/Services.h"

namespace quillory::ui {

// The services of a running program: printing, beeps, pauses and message boxes become notices for
// the front end; sleeping and random numbers come from the system. The executable's folder is
// the one the program was given to write in, the one that holds "html".
class SystemServices {
  public:
    // The folder of the executable, as for a program whose pages lie beside it.
    SystemServices();
    explicit SystemServices(std::filesystem::path programFolder);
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
    class GivenExecutableLocation : public ExecutableLocation {
      public:
        explicit GivenExecutableLocation(std::filesystem::path folder)
            : folder_(std::move(folder)) {}
        std::filesystem::path folder() override { return folder_; }

      private:
        std::filesystem::path folder_;
    };

    Notices notices_;
    NoticePrinter printer_{notices_};
    NoticeBeeper beeper_{notices_};
    NoticeMessageBoxes messages_{notices_};
    NoticeSleeper sleeper_{notices_};
    EngineRandom random_{EngineRandom::clockSeed()};
    GivenExecutableLocation executable_;
};

}  // namespace quillory::ui
