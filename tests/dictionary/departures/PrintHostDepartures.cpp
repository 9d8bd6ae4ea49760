// Values of the print host's share (bands 9 and 10, chunk 10) that depart from their table's
// form.
#include "ValueForms.h"

namespace quillory::dictionary::testing {
namespace {

const DepartureList kPrintHostDepartures{
    {Table::GlyphTable, 1647, "one blank before the reference"},
    {Table::GlyphTable, 1662, "one blank before the reference"},
    {Table::GlyphTable, 1683, "one blank before the reference"},
    {Table::GlyphTable, 1684, "one blank before the reference"},
    {Table::GlyphTable, 1743, "one blank before the reference"},
    {Table::KunReadingTable, 1856, "comma without a blank after it"},
    {Table::KunReadingTable, 1921, "comma without a blank after it"},
    {Table::MeaningTable, 1619, "comma without a blank before it"},
    {Table::MeaningTable, 1645, "comma without a blank before it"},
    {Table::MeaningTable, 1656, "comma without a blank before it"},
    {Table::MeaningTable, 1813, "comma without a blank before it"},
    {Table::MeaningTable, 1905, "ends in a comma, no closing blank"},
    {Table::CompoundKanaTable, 3129, "kanji references (了, 知)"},
    {Table::CompoundKanaTable, 3130, "kanji references only (了, 解)"},
};

}  // namespace
}  // namespace quillory::dictionary::testing
