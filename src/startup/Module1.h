#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "dictionary/Store.h"
#include "pages/PageFile.h"
#include "ui/Application.h"

namespace quillory {

class frmSplash;
class Form1;
class Form2;
class Form3;
class frmSearch;
class frmview;
class Form4;
class Form5;
class Form6;
class Form7;
class frmKana;

// Every window of the program; each exists once for the whole run.
struct Windows {
    frmSplash* splash = nullptr;
    Form1* form1 = nullptr;
    Form2* form2 = nullptr;
    Form3* form3 = nullptr;
    frmSearch* search = nullptr;
    frmview* view = nullptr;
    Form4* form4 = nullptr;
    Form5* form5 = nullptr;
    Form6* form6 = nullptr;
    Form7* form7 = nullptr;
    frmKana* kana = nullptr;
};

// The program's one code module: the start-up procedure, the dictionary, the state the windows
// share, and the way every window writes its pages.
class Module1 {
  public:
    Module1(ui::Application& app, dictionary::Store& store);
    Module1(const Module1&) = delete;
    Module1& operator=(const Module1&) = delete;

    // The start-up procedure: shows the splash window, builds the first share of the dictionary,
    // sets the page head and returns to the message loop.
    void Main();

    ui::Application& app() { return app_; }
    dictionary::Store& store() { return store_; }
    Windows windows;

    // Shared state of the windows.
    std::string KanjiPageHead;
    std::int16_t PenDown = 0;
    std::int16_t BandChoice = 0;

    // A page file of the "html" folder beside the executable, by its name there.
    std::filesystem::path pagePath(std::string_view name);
    // Writes a finished page. A page that cannot be written is told to the user and the program
    // goes on; while the program is starting, the failure also ends it once the start-up chain
    // has run, with the dictionary whole.
    bool writePage(pages::PageFile& page);
    // Called at the end of the start-up chain: ends the program if a start-up page failed.
    void finishStartUp();
    // What the process should return: non-zero when the program could not start.
    int exitCode() const { return exitCode_; }

  private:
    ui::Application& app_;
    dictionary::Store& store_;
    bool startingUp_ = true;
    std::string startUpFailure_;
    int exitCode_ = 0;
};

// Creates every window of the program in the application, hidden and not loaded.
void createWindows(ui::Application& app, Module1& module);

}  // namespace quillory
