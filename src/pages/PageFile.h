#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "ui/FolderFile.h"
#include "ui/FolderHandle.h"

namespace quillory::pages {

// Why a page could not be written, in words for the user.
struct PageError {
    std::string message;
};

// Removes the temporary files of pages whose writing a killed run left unfinished.
void removeUnfinishedPages(const ui::FolderHandle& folder);

// One page file, written whole within one user action: opened for output, written line by
// line, closed. Every line ends in CR LF and the bytes are written exactly as given. The text
// goes to a new temporary file beside the page and is renamed into place on close, so a browser
// view never reads half a page and a failed write leaves the old page as it was. Both are made in
// the folder the handle opened, whatever its path names by then.
class PageFile {
  public:
    // The page of this name in `folder`, which must outlive it.
    PageFile(const ui::FolderHandle& folder, std::string name)
        : folder_(&folder), name_(std::move(name)) {}

    // Makes room for this many more bytes, so that a large page is composed in one buffer.
    void reserve(std::size_t bytes) { text_.reserve(text_.size() + bytes); }
    // Adds text to the current line.
    void write(std::string_view text) { text_.append(text); }
    // Adds text and ends the line.
    void writeLine(std::string_view text = {}) {
        text_.append(text);
        text_.append("\r\n");
    }
    std::filesystem::path path() const { return folder_->path() / name_; }
    // The page as views and printing read it, through the folder it is written into.
    ui::FolderFile file() const { return {*folder_, name_}; }

    // Writes the page; nothing when it worked, otherwise what went wrong.
    [[nodiscard]] std::optional<PageError> close();

  private:
    const ui::FolderHandle* folder_;
    std::string name_;
    std::string text_;
};

}  // namespace quillory::pages
