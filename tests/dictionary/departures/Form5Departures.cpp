// Values of the Form5 share (chunks 11 to 13) that depart from their table's form.
#include "ValueForms.h"

namespace quillory::dictionary::testing {
namespace {

const DepartureList kForm5Departures{
    {Table::CompoundMeaningTable, 3547, "no opening blank"},
    {Table::CompoundKanaTable, 3641, "no blank before the comma's reference"},
    {Table::CompoundKanaTable, 3732,
     "kanji references in the first reading, \";\" after the last reference"},
};

}  // namespace
}  // namespace quillory::dictionary::testing
