// Values of the compounds window's share (chunk 1, bands 7 and 8) that depart from their table's
// form.
#include "ValueForms.h"

namespace quillory::dictionary::testing {
namespace {

const DepartureList kCompoundsWindowDepartures{
    {Table::CompoundGlyphTable, 321, "one blank before the first reference"},
    {Table::CompoundGlyphTable, 368, "one blank before the first reference"},
    {Table::CompoundMeaningTable, 327, "two closing blanks"},
    {Table::CompoundMeaningTable, 621, "comma without a blank before it"},
    {Table::OnReadingTable, 1269, "no closing blank"},
    {Table::KunReadingTable, 1308, "comma without a blank after it"},
    {Table::MeaningTable, 1204, "comma without a blank before it"},
    {Table::MeaningTable, 1241, "comma without a blank before it"},
    {Table::MeaningTable, 1250, "comma without a blank before it"},
    {Table::MeaningTable, 1320, "comma without a blank after it"},
    {Table::MeaningTable, 1399, "holds \"\xE9\" (Windows-1252)"},
};

}  // namespace
}  // namespace quillory::dictionary::testing
