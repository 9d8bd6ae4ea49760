#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dictionary/Tables.h"

// The form every value of a table must have, and the registry of the values listed as departing
// from it. Each share lists its departures in departures/<Share>Departures.cpp.
namespace quillory::dictionary::testing {

struct Departure {
    Table table;
    int row;  // KanjiIndex or CompoundRow
    std::string_view why;
};

// Defining a DepartureList at namespace scope adds its entries to allDepartures().
class DepartureList {
  public:
    DepartureList(std::initializer_list<Departure> departures);
};

const std::vector<Departure>& allDepartures();

// Why a text value breaks its table's form (characters, length, references, padding), or
// nothing when it keeps it. row is the KanjiIndex or CompoundRow.
std::optional<std::string> textFormProblem(Table table, int row, std::string_view value);

// The same for a value of a number table.
std::optional<std::string> numberFormProblem(Table table, int row, std::int16_t value);

}  // namespace quillory::dictionary::testing
