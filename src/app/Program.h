#pragma once

#include "compounds/CompoundViewer.h"
#include "compounds/Form2.h"
#include "dictionary/Store.h"
#include "mainwindow/DrawingPad.h"
#include "mainwindow/Form1.h"
#include "mainwindow/KanjiCard.h"
#include "mainwindow/WindowOrder.h"
#include "pages/PageWriter.h"
#include "quiz/RecognitionTest.h"
#include "search/SearchFrame.h"
#include "search/frmKana.h"
#include "search/frmSearch.h"
#include "startup/ContentWindows.h"
#include "startup/Module1.h"
#include "startup/frmSplash.h"
#include "tableview/Form3.h"
#include "tableview/GradeTableFrame.h"
#include "tableview/frmview.h"
#include "ui/Application.h"

namespace quillory {

// The program's registry: it creates every window and every feature once, for the whole run,
// and is the only place that knows them all. Windows are handed the windows, features and
// services they use; nothing below this folder includes it.
//
// Adding a window: a member below, created with app_.addForm<T>(...) in its place among the
// windows, and its name in whichever lists of order_ (Program.cpp) it belongs to.
// Adding a feature of the main window: a class in the feature's folder whose constructor takes
// Form1& (and whatever else it calls) and wires its procedures to Form1's controls, next to
// those procedures; then one member below, after the windows and services it uses.
class Program {
  public:
    Program(ui::Application& app, dictionary::Store& store);
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // The start-up procedure; the message loop does the rest.
    void start() { module_.Main(); }
    // What the process should return: non-zero when the program could not start or could not
    // write its pages as it ended.
    int exitCode() const { return pages_.exitCode(); }
    // The folder of the pages, as every window writes into it.
    const ui::FolderHandle& pageFolder() const { return pages_.folder(); }

    Module1& module() { return module_; }
    Form1& mainWindow() const { return form1_; }
    frmSplash& splash() const { return splash_; }
    frmSearch& resultsWindow() const { return search_; }
    Form2& compoundsWindow() const { return form2_; }
    frmKana& kanaPad() const { return kana_; }
    KanjiCard& kanjiCard() { return card_; }
    frmview& gradeTableWindow() const { return view_; }
    Form3& printHost() const { return form3_; }

  private:
    ui::Application& app_;
    dictionary::Store& store_;
    pages::PageWriter pages_{app_};
    WindowOrder order_;  // filled once every window exists

    // The windows, in the order they are created.
    Form1& form1_ = app_.addForm<Form1>(store_, pages_, order_);
    frmSplash& splash_ = app_.addForm<frmSplash>(store_, pages_, form1_);
    Module1 module_{store_, splash_};
    Form2& form2_ = app_.addForm<Form2>(store_, pages_, form1_);
    Form3& form3_ = app_.addForm<Form3>(store_, pages_, form1_);
    frmSearch& search_ = app_.addForm<frmSearch>(store_, pages_, form1_);
    frmview& view_ = app_.addForm<frmview>(store_, pages_, form1_);
    Form4& form4_ = app_.addForm<Form4>(store_);
    Form5& form5_ = app_.addForm<Form5>(store_);
    Form6& form6_ = app_.addForm<Form6>(store_);
    Form7& form7_ = app_.addForm<Form7>(store_);
    frmKana& kana_ = app_.addForm<frmKana>(store_, pages_, module_, form1_, search_);

    // The main window's features.
    KanjiCard card_{form1_, store_, pages_};
    DrawingPad drawingPad_{form1_, module_};
    SearchFrame searchFrame_{form1_, search_, kana_, store_, pages_};
    CompoundViewer compoundViewer_{form1_, form2_, store_, pages_};
    GradeTableFrame gradeTableFrame_{form1_, view_, form3_, store_, pages_};
    RecognitionTest recognitionTest_{form1_, module_, store_, pages_};
};

}  // namespace quillory
