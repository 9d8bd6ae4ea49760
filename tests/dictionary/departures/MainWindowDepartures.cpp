// Values of the main window's share (bands 3 and 4) that depart from their table's form.
#include "ValueForms.h"

namespace quillory::dictionary::testing {
namespace {

const DepartureList kMainWindowDepartures{
    {Table::KunReadingTable, 518, "no closing blank"},
    {Table::MeaningTable, 447, "comma without a blank before it"},
    {Table::MeaningTable, 454, "comma without a blank before it"},
    {Table::MeaningTable, 682, "comma without a blank before it"},
};

}  // namespace
}  // namespace quillory::dictionary::testing
