#include "pages/PageFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <system_error>

namespace quillory::pages {

namespace {

PageError failure(const std::filesystem::path& page, const std::string& why) {
    return PageError{"The page \"" + page.string() + "\" could not be written: " + why};
}

}  // namespace

PageFile::PageFile(std::filesystem::path page) : page_(std::move(page)) {}

std::optional<PageError> PageFile::close() {
    std::filesystem::path temporary = page_;
    temporary += ".writing";
    std::FILE* file = std::fopen(temporary.c_str(), "wb");
    if (file == nullptr) {
        return failure(page_, std::strerror(errno));
    }
    const bool written = std::fwrite(text_.data(), 1, text_.size(), file) == text_.size();
    const bool closed = std::fclose(file) == 0;
    if (!written || !closed) {
        const std::string why = std::strerror(errno);
        std::remove(temporary.c_str());
        return failure(page_, why);
    }
    std::error_code error;
    std::filesystem::rename(temporary, page_, error);
    if (error) {
        std::remove(temporary.c_str());
        return failure(page_, error.message());
    }
    return std::nullopt;
}

}  // namespace quillory::pages
