// Values of the grade table window's share (chunks 4 and 5) that depart from their table's form.
#include "ValueForms.h"

namespace quillory::dictionary::testing {
namespace {

const DepartureList kGradeTableWindowDepartures{
    {Table::CompoundMeaningTable, 1744, "no closing blank"},
};

}  // namespace
}  // namespace quillory::dictionary::testing
