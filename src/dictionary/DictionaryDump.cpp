// dictionary-dump: runs every share builder and prints every built array as lines of table name,
// band or chunk, index and value, separated by tabs, in UTF-8.
#include <cstdio>
#include <iostream>
#include <string>
#include <string_view>

#include "dictionary/Shares.h"
#include "dictionary/Store.h"

namespace {

using quillory::dictionary::Table;

// Stored text is Windows-1252; of its upper half the dictionary uses only Latin-1 letters.
std::string toUtf8(std::string_view windows1252) {
    std::string utf8;
    for (char c : windows1252) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80) {
            utf8 += c;
        } else if (byte >= 0xA0) {
            utf8 += static_cast<char>(0xC0 | (byte >> 6));
            utf8 += static_cast<char>(0x80 | (byte & 0x3F));
        } else {
            utf8 += '?';
        }
    }
    return utf8;
}

}  // namespace

int main() {
    quillory::dictionary::Store store;
    quillory::dictionary::buildEveryShare(store);
    std::string out;
    for (Table table : quillory::dictionary::kAllTables) {
        const std::string name(quillory::dictionary::tableName(table));
        for (int part = 0; part < quillory::dictionary::partCount(table); ++part) {
            const auto* text = store.textArray(table, part);
            const auto* numbers = store.numberArray(table, part);
            const std::size_t size = text ? text->size() : numbers ? numbers->size() : 0;
            for (std::size_t i = 0; i < size; ++i) {
                out += name + '\t' + std::to_string(part) + '\t' + std::to_string(i) + '\t';
                out += text ? toUtf8((*text)[i]) : std::to_string((*numbers)[i]);
                out += '\n';
            }
        }
    }
    std::cout << out;
    return std::cout.good() ? 0 : 1;
}
