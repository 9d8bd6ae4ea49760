#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "support/TempFolder.h"
#include "ui/RegularFile.h"

namespace quillory::testing {
namespace {

// The reader asks for the size the file gives and a byte more, and goes on in steps when the
// file turns out longer: every length around those edges comes back byte for byte.
TEST(RegularFile, ReadsFilesOfEveryLengthWhole) {
    TempFolder folder;
    const ui::FolderHandle opened(folder.path());
    for (const std::size_t length : {0UL, 1UL, 2UL, 16383UL, 16384UL, 16385UL, 100000UL}) {
        std::string bytes(length, '\0');
        for (std::size_t i = 0; i < length; ++i) {
            bytes[i] = static_cast<char>(i * 7 % 251);
        }
        const std::string name = "file-" + std::to_string(length);
        std::ofstream(folder.path() / name, std::ios::binary) << bytes;
        const ui::FileContents contents = ui::readRegularFile(opened, name);
        ASSERT_TRUE(contents.read()) << length << ": " << contents.failure;
        EXPECT_EQ(contents.bytes, bytes) << length;
    }
}

TEST(RegularFile, AFileLargerThanTheLimitIsRefusedUnread) {
    TempFolder folder;
    const ui::FolderHandle opened(folder.path());
    const auto file = folder.path() / "sparse";
    std::ofstream(file, std::ios::binary).put('x');
    std::filesystem::resize_file(file, std::uintmax_t{1} << 40);
    const ui::FileContents contents = ui::readRegularFile(opened, "sparse");
    EXPECT_FALSE(contents.read());
    EXPECT_TRUE(contents.tooLarge);
    EXPECT_NE(contents.failure.find("larger than"), std::string::npos) << contents.failure;
}

}  // namespace
}  // namespace quillory::testing
