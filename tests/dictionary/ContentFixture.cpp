#include "ContentFixture.h"

#include <algorithm>
#include <cctype>

#include "dictionary/Shares.h"

namespace quillory::dictionary::testing {

void buildShare(std::string_view share, Store& store) {
    const auto named = std::find_if(kShares.begin(), kShares.end(),
                                    [&](const Share& s) { return s.name == share; });
    ASSERT_NE(named, kShares.end()) << "no share is named " << share;
    named->build(store);
}

std::vector<ArrayId> compoundArrays(std::initializer_list<int> chunks) {
    std::vector<ArrayId> arrays;
    for (int chunk : chunks) {
        for (Table table : kCompoundTables) {
            arrays.push_back({table, chunk});
        }
    }
    return arrays;
}

std::optional<std::string_view> textAt(Table table, int row) {
    return isCompoundTable(table) ? wholeStore().compoundText(table, row)
                                  : wholeStore().kanjiText(table, row);
}

bool hasCapital(std::string_view value) {
    return std::any_of(value.begin(), value.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
}

bool severalWords(std::string_view value) {
    return value.size() > 2 && value.substr(1, value.size() - 2).find(' ') != value.npos;
}

void expectSlotCompounds(std::span<const SlotCompounds> slots, std::span<const int> checkedApart) {
    for (const SlotCompounds& slot : slots) {
        const int first = slot.kanjiIndex < 80 ? 4 * slot.kanjiIndex : 3 * slot.kanjiIndex + 80;
        for (std::size_t i = 0; i < slot.compounds.size(); ++i) {
            const int row = first + static_cast<int>(i);
            if (std::find(checkedApart.begin(), checkedApart.end(), row) != checkedApart.end()) {
                continue;
            }
            EXPECT_EQ(*textAt(Table::CompoundGlyphTable, row),
                      slot.compounds[i].empty() ? "" : references(slot.compounds[i]))
                << "KanjiIndex " << slot.kanjiIndex << " compound " << i;
        }
    }
}

namespace {

std::string lowered(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), [](char c) {
        return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    });
    return out;
}

}  // namespace

std::vector<int> wordSearch(Table table, std::string_view term, int first, int last) {
    std::string needle = " ";
    needle.append(lowered(term)).append(" ");
    std::vector<int> rows;
    for (int row = first; row <= last; ++row) {
        const auto value = textAt(table, row);
        if (value && lowered(*value).find(needle) != std::string::npos) {
            rows.push_back(row);
        }
    }
    return rows;
}

std::vector<int> kanaSearch(std::string_view composedTerm, int first, int last) {
    std::vector<int> rows;
    for (int row = first; row <= last; ++row) {
        const auto value = textAt(Table::CompoundKanaTable, row);
        if (value && !value->empty() && composedTerm.find(*value) != std::string_view::npos) {
            rows.push_back(row);
        }
    }
    return rows;
}

namespace {

void expectLongest(const Longest& l) {
    std::size_t longest = 0;
    std::vector<int> rows;
    for (int row = l.first; row <= l.last; ++row) {
        const std::size_t length = textAt(l.table, row).value_or("").size();
        if (length > longest) {
            longest = length;
            rows.clear();
        }
        if (length == longest) {
            rows.push_back(row);
        }
    }
    EXPECT_EQ(longest, l.length) << tableName(l.table) << " " << l.first << "-" << l.last;
    EXPECT_EQ(rows, l.rows) << tableName(l.table) << " " << l.first << "-" << l.last;
}

}  // namespace

void expectLongest(std::span<const Longest> cases) {
    for (const Longest& l : cases) {
        expectLongest(l);
    }
}

std::string references(std::string_view utf8) {
    std::string out;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        unsigned code = length == 1 ? lead : lead & (0xFFU >> (length + 1));
        for (std::size_t k = 1; k < length; ++k) {
            code = (code << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3FU);
        }
        out += (out.empty() ? "&#" : ";&#") + std::to_string(code);
        i += length;
    }
    return out;
}

}  // namespace quillory::dictionary::testing
