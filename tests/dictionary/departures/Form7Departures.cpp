// Values of Form7's share (compound chunks 17 to 19) that depart from their table's form.
#include "ValueForms.h"

namespace quillory::dictionary::testing {
namespace {

const DepartureList kForm7Departures{
    {Table::CompoundMeaningTable, 5475, "comma without a blank before it"},
    {Table::CompoundKanaTable, 5501, "two blanks before the comma's reference"},
    {Table::CompoundGlyphTable, 5654, "one blank before the first reference"},
};

}  // namespace
}  // namespace quillory::dictionary::testing
