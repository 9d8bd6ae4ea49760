// Values of Form4's share (chunks 6, 7 and 8) that depart from their table's form.
#include "ValueForms.h"

namespace quillory::dictionary::testing {
namespace {

const DepartureList kForm4Departures{
    {Table::CompoundRomajiTable, 2522, "no opening blank"},
    {Table::CompoundMeaningTable, 2573, "comma without a blank before it (2)"},
};

}  // namespace
}  // namespace quillory::dictionary::testing
