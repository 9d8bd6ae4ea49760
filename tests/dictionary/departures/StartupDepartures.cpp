// Values of the start-up share (bands 0 to 2, chunk 0) that depart from their table's form.
#include "ValueForms.h"

namespace quillory::dictionary::testing {
namespace {

const DepartureList kStartupDepartures{
    {Table::OnReadingTable, 227, "comma without a blank after it"},
    {Table::OnReadingTable, 250, "no closing blank"},
    {Table::OnReadingTable, 262, "comma without a blank after it"},
    {Table::KunReadingTable, 48, "two commas without a blank before them"},
    {Table::KunReadingTable, 186, "no closing blank"},
    {Table::MeaningTable, 27, "no closing blank"},
    {Table::MeaningTable, 29, "no closing blank"},
    {Table::MeaningTable, 81, "comma without a blank before it"},
    {Table::MeaningTable, 240, "comma without a blank after it"},
    {Table::MeaningTable, 320, "comma without a blank before it"},
    {Table::MeaningTable, 324, "comma without a blank after it"},
    {Table::MeaningTable, 330, "comma without a blank before it"},
    {Table::MeaningTable, 348, "comma without a blank before it"},
    {Table::MeaningTable, 360, "comma without a blank after it"},
    {Table::MeaningTable, 396, "comma without a blank before it"},
    {Table::CompoundKanaTable, 0, "\";\" after the last reference"},
    {Table::CompoundKanaTable, 7, "\";\" after the last reference"},
    {Table::CompoundKanaTable, 215, "one blank before the first reference"},
    {Table::CompoundMeaningTable, 51, "comma without a blank before it"},
    {Table::CompoundMeaningTable, 124, "no closing blank"},
    {Table::CompoundMeaningTable, 147, "holds \"\xE9\" (Windows-1252), twice"},
    {Table::CompoundMeaningTable, 289, "no closing blank"},
};

}  // namespace
}  // namespace quillory::dictionary::testing
