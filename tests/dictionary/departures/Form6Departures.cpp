// Values of Form6's share (chunks 14 to 16) that depart from their table's form.
#include "ValueForms.h"

namespace quillory::dictionary::testing {
namespace {

const DepartureList kForm6Departures{
    {Table::CompoundMeaningTable, 4946, "comma without a blank before it, after the last item"},
};

}  // namespace
}  // namespace quillory::dictionary::testing
