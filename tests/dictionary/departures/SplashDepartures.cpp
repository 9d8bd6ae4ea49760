// Values of the splash window's share (bands 5 and 6, chunk 9) that depart from their table's
// form.
#include "ValueForms.h"

namespace quillory::dictionary::testing {
namespace {

const DepartureList kSplashDepartures{
    {Table::MeaningTable, 973, "ends in a comma, no closing blank"},
    {Table::MeaningTable, 1002, "no opening blank"},
    {Table::MeaningTable, 1053, "no opening blank"},
    {Table::CompoundKanaTable, 2792, "one blank before the first reference"},
};

}  // namespace
}  // namespace quillory::dictionary::testing
