// Values a reader of Japanese marked wrong or misleading, as mended: kana and romaji that name
// one reading, the reading in use rather than an outdated one or the first in kana order,
// meanings that keep the sense their EDICT gloss gave in parentheses, kanji readings that are
// the kanji's own.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "ContentFixture.h"

namespace quillory::dictionary::testing {
namespace {

struct Mended {
    Table table;
    int row;  // KanjiIndex or CompoundRow
    std::string value;
};

std::vector<Mended> mendedValues() {
    return {
        // Kana that name the reading the romaji gives, or the reading in use.
        {Table::CompoundKanaTable, 124, references("くさはら")},
        {Table::CompoundKanaTable, 350, references("きょうだい")},
        {Table::CompoundKanaTable, 755, references("うんじょう")},
        {Table::CompoundRomajiTable, 755, " unjou "},
        {Table::CompoundKanaTable, 1495, references("こうのう")},
        {Table::CompoundRomajiTable, 1495, " kounou "},
        {Table::CompoundKanaTable, 3994, references("ざんこく")},
        {Table::CompoundRomajiTable, 3994, " zankoku "},
        {Table::CompoundMeaningTable, 3994, " cruel , brutal , ruthless , merciless , inhuman "},
        {Table::CompoundKanaTable, 1812, references("のりと")},
        {Table::CompoundRomajiTable, 1812, " norito "},
        {Table::CompoundMeaningTable, 1812, " Shinto ritual prayer , invocation of the gods "},
        {Table::CompoundRomajiTable, 1598, " satchi "},
        {Table::CompoundRomajiTable, 4115, " matcha "},
        // The word in use where EDICT's common mark decides no reading, not the first in kana
        // order, with that reading's meaning.
        {Table::CompoundKanaTable, 18, references("へた")},
        {Table::CompoundMeaningTable, 18, " unskillful , poor , awkward , imprudent "},
        {Table::CompoundKanaTable, 99, references("りっぽう")},
        {Table::CompoundRomajiTable, 99, " rippou "},
        {Table::CompoundMeaningTable, 99, " cube "},
        {Table::CompoundKanaTable, 175, references("むかで")},
        {Table::CompoundKanaTable, 786, references("とりめ")},
        {Table::CompoundMeaningTable, 786, " night blindness "},
        {Table::CompoundKanaTable, 1811, references("しゅうげん")},
        {Table::CompoundMeaningTable, 1811,
         " festivities , celebration , wedding , marriage ceremony "},
        {Table::CompoundKanaTable, 2976, references("わかげ")},
        {Table::CompoundMeaningTable, 2976, " youthful impetuosity , youthful vitality "},
        {Table::CompoundKanaTable, 4776, references("やくびょうがみ")},
        {Table::CompoundMeaningTable, 4776, " god of pestilence , jinx , pest "},
        // Meanings that keep the sense of their gloss's note, or leave out an archaic sense.
        {Table::CompoundMeaningTable, 3803, " death of an emperor , demise "},
        {Table::CompoundMeaningTable, 1511, " death of a noble "},
        {Table::CompoundMeaningTable, 5011, " who's who directory "},
        {Table::CompoundMeaningTable, 1218, " virginity of a male , virgin "},
        {Table::CompoundMeaningTable, 4167, " prisoner of war "},
        {Table::CompoundMeaningTable, 1478, " interest on a loan or deposit "},
        {Table::CompoundMeaningTable, 1350, " the Tokyo metropolitan area "},
        {Table::CompoundMeaningTable, 168, " white person , Caucasian "},
        {Table::CompoundMeaningTable, 736, " holding back , declining "},
        {Table::CompoundMeaningTable, 845, " specific "},
        {Table::CompoundMeaningTable, 760, " telephone call , telephone "},
        {Table::CompoundMeaningTable, 5126, " affirm , acknowledge , say yes "},
        // The first sense, whose EDICT or KANJIDIC gloss holds a mark the row's table leaves out,
        // kept in other words.
        {Table::CompoundMeaningTable, 2952,
         " to carry on the back , to be burdened with , to take responsibility for "},
        {Table::CompoundMeaningTable, 2798,
         " word of respect added to the name of the addressee of a letter , under the desk "},
        {Table::CompoundMeaningTable, 2959,
         " mental calculation , rough estimate , expectation , anticipation "},
        {Table::CompoundMeaningTable, 1802, " laying eggs , spawning "},
        {Table::MeaningTable, 381, " ordinal prefix , number , residence "},
        {Table::MeaningTable, 217, " road , way , street , district , journey , teachings "},
        {Table::MeaningTable, 1133, " Tang dynasty , China , foreign "},
        // Kanji meanings.
        {Table::MeaningTable, 1112, " rin , one tenth of a sen (0.001 yen) "},
        {Table::MeaningTable, 1553, " harp , koto , zither , qin with 7 strings "},
        {Table::MeaningTable, 307, " breath , respiration , son , interest , coming to an end "},
        // On readings without the bound forms ending in ッ, and without the loan words KANJIDIC
        // lists among them (打 dozen, 志 shilling, 仙 cent, 法 franc).
        {Table::OnReadingTable, 56, " ju "},
        {Table::OnReadingTable, 72, " so "},
        {Table::OnReadingTable, 107, " go "},
        {Table::OnReadingTable, 1149, " bou "},
        {Table::OnReadingTable, 314, " da "},
        {Table::OnReadingTable, 699, " shi "},
        {Table::OnReadingTable, 1023, " sen "},
        {Table::OnReadingTable, 560, " hou "},
        // Kun readings that are the kanji's own, not an On reading with suru.
        {Table::KunReadingTable, 176, " egaku , kagiru , hakarigoto , hakaru "},
        {Table::KunReadingTable, 474, " itawaru , tsukareru , negirau "},
        {Table::KunReadingTable, 477, " oeru , owaru , tsuini , niwaka "},
        {Table::KunReadingTable, 1178, " tatematsuru , matsuru "},
        {Table::KunReadingTable, 1384, " sasuru , suru "},
        {Table::KunReadingTable, 1466, " oki , okitsu , waku "},
        {Table::KunReadingTable, 1667, " tsumi "},
        {Table::KunReadingTable, 1082, " shioki "},
    };
}

TEST(MendedValuesTest, HoldTheirMendedValues) {
    for (const Mended& mended : mendedValues()) {
        EXPECT_EQ(textAt(mended.table, mended.row).value_or("(absent)"), mended.value)
            << tableName(mended.table) << " row " << mended.row;
    }
}

std::vector<std::string> items(std::string_view value) {
    std::vector<std::string> found;
    for (std::size_t at = 0; at <= value.size();) {
        const std::size_t comma = std::min(value.find(',', at), value.size());
        std::string_view item = value.substr(at, comma - at);
        item.remove_prefix(std::min(item.find_first_not_of(' '), item.size()));
        item.remove_suffix(item.size() - (item.find_last_not_of(' ') + 1));
        found.emplace_back(item);
        at = comma + 1;
    }
    return found;
}

// An On reading with suru, zuru or jiru ("chousuru", "sossuru" of sotsu) is a Sino-Japanese verb,
// not a Kun reading; only the program's own values hold one.
TEST(MendedValuesTest, KunReadingsHoldNoOnReadingWithSuruButTheProgramsOwn) {
    std::vector<int> rows;
    for (int row = 0; row < kKanjiCount; ++row) {
        const auto onItems = items(*textAt(Table::OnReadingTable, row));
        const std::set<std::string> onReadings(onItems.begin(), onItems.end());
        const bool holds = std::ranges::any_of(
            items(*textAt(Table::KunReadingTable, row)), [&](const std::string& item) {
                for (std::string_view ending : {"suru", "zuru", "jiru"}) {
                    if (item.size() <= ending.size() || !item.ends_with(ending)) {
                        continue;
                    }
                    const std::string stem = item.substr(0, item.size() - ending.size());
                    if (onReadings.count(stem) != 0) {
                        return true;
                    }
                    // そっする: the On reading's last syllable becomes the doubled consonant.
                    if (stem.back() == ending.front()) {
                        for (std::string_view last : {"tsu", "chi", "ku", "ki"}) {
                            if (onReadings.count(stem.substr(0, stem.size() - 1) +
                                                 std::string(last))) {
                                return true;
                            }
                        }
                    }
                }
                return false;
            });
        if (holds) {
            rows.push_back(row);
        }
    }
    EXPECT_EQ(rows, (std::vector<int>{757, 1073, 1241, 1263, 1767}));
}

}  // namespace
}  // namespace quillory::dictionary::testing
