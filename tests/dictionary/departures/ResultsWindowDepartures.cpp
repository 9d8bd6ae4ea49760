// Values of the results window's share (chunks 2 and 3) that depart from their table's form.
#include "ValueForms.h"

namespace quillory::dictionary::testing {
namespace {

const DepartureList kResultsWindowDepartures{
    {Table::CompoundMeaningTable, 1042, "no opening blank"},
};

}  // namespace
}  // namespace quillory::dictionary::testing
