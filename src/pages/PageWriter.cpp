#include "pages/PageWriter.h"

#include <iostream>

#include "ui/Application.h"

namespace quillory::pages {

PageWriter::PageWriter(ui::Application& app) : app_(app) {}

const ui::FolderHandle& PageWriter::folder() const {
    return app_.services().writingFolder.html();
}

bool PageWriter::write(PageFile& page) {
    const auto error = page.close();
    if (!error) {
        return true;
    }
    if (shuttingDown_) {
        std::cerr << "Quillory could not finish closing: " << error->message << ".\n";
        exitCode_ = 1;
        return false;
    }
    if (startingUp_) {
        if (startUpFailure_.empty()) {
            startUpFailure_ = error->message;
        }
        return false;
    }
    app_.services().messages.show(error->message, "Quillory");
    return false;
}

bool PageWriter::writeLine(std::string_view name, std::string_view line) {
    PageFile page = this->page(name);
    page.writeLine(line);
    return write(page);
}

void PageWriter::finishStartUp() {
    startingUp_ = false;
    if (startUpFailure_.empty()) {
        return;
    }
    std::cerr << "Quillory cannot start: " << startUpFailure_
              << "\nThe folder \"html\" must lie beside the program and be writable.\n";
    exitCode_ = 1;
    app_.End();
}

}  // namespace quillory::pages
