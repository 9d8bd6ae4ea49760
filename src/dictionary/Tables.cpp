#include "dictionary/Tables.h"

namespace quillory::dictionary {

std::string_view tableName(Table table) {
    switch (table) {
        case Table::GlyphTable:
            return "GlyphTable";
        case Table::KanjiNumberTable:
            return "KanjiNumberTable";
        case Table::OnReadingTable:
            return "OnReadingTable";
        case Table::KunReadingTable:
            return "KunReadingTable";
        case Table::MeaningTable:
            return "MeaningTable";
        case Table::NelsonTable:
            return "NelsonTable";
        case Table::StrokeTable:
            return "StrokeTable";
        case Table::CompoundGlyphTable:
            return "CompoundGlyphTable";
        case Table::CompoundKanaTable:
            return "CompoundKanaTable";
        case Table::CompoundRomajiTable:
            return "CompoundRomajiTable";
        case Table::CompoundMeaningTable:
            return "CompoundMeaningTable";
    }
    return "";
}

}  // namespace quillory::dictionary
