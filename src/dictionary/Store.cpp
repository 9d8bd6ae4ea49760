#include "dictionary/Store.h"

#include <stdexcept>

#include "dictionary/Rules.h"

namespace quillory::dictionary {

namespace {

std::size_t tableSlot(Table table) {
    return static_cast<std::size_t>(table);
}

std::string describe(Table table, int part) {
    return std::string(tableName(table)) + (isCompoundTable(table) ? " chunk " : " band ") +
           std::to_string(part);
}

}  // namespace

Store::Store() : tables_(kAllTables.size()) {
    for (Table table : kAllTables) {
        tables_[tableSlot(table)].resize(static_cast<std::size_t>(partCount(table)));
    }
}

Store::Slot& Store::freshSlot(Table table, int part, std::size_t valueCount, bool numbers) {
    if (isNumberTable(table) != numbers) {
        throw std::logic_error(describe(table, part) + ": wrong element type");
    }
    if (part < 0 || part >= partCount(table)) {
        throw std::logic_error(describe(table, part) + ": no such band or chunk");
    }
    if (valueCount != static_cast<std::size_t>(partSize(table, part))) {
        throw std::logic_error(describe(table, part) + ": " + std::to_string(valueCount) +
                               " values for " + std::to_string(partSize(table, part)) + " rows");
    }
    Slot& target = tables_[tableSlot(table)][static_cast<std::size_t>(part)];
    if (target.text || target.numbers) {
        throw std::logic_error(describe(table, part) + ": already built");
    }
    return target;
}

const std::string_view& TextArray::at(std::size_t index) const {
    if (index >= size()) {
        throw std::out_of_range("text array index " + std::to_string(index) + " of " +
                                std::to_string(size()));
    }
    return (*this)[index];
}

void Store::build(Table table, int part, std::span<const std::string_view> content) {
    Slot& target = freshSlot(table, part, content.size(), false);
    target.text.emplace(content.data(), content.size());
    buildRecord_.push_back({table, part});
}

void Store::build(Table table, int part, std::span<const char* const> values) {
    Slot& target = freshSlot(table, part, values.size(), false);
    const auto& measured = measured_.emplace_back(values.begin(), values.end());
    target.text.emplace(measured.data(), measured.size());
    buildRecord_.push_back({table, part});
}

void Store::build(Table table, int part, std::span<const std::int16_t> values) {
    Slot& target = freshSlot(table, part, values.size(), true);
    target.numbers.emplace(values.begin(), values.end());
    buildRecord_.push_back({table, part});
}

const Store::Slot* Store::slot(Table table, int part) const {
    if (part < 0 || part >= partCount(table)) {
        return nullptr;
    }
    return &tables_[tableSlot(table)][static_cast<std::size_t>(part)];
}

bool Store::isBuilt(Table table, int part) const {
    const Slot* found = slot(table, part);
    return found != nullptr && (found->text || found->numbers);
}

const TextArray* Store::textArray(Table table, int part) const {
    const Slot* found = slot(table, part);
    if (found != nullptr && !found->text && !found->numbers) {
        ++absentReads_;
    }
    return found != nullptr && found->text ? &*found->text : nullptr;
}

const NumberArray* Store::numberArray(Table table, int part) const {
    const Slot* found = slot(table, part);
    if (found != nullptr && !found->text && !found->numbers) {
        ++absentReads_;
    }
    return found != nullptr && found->numbers ? &*found->numbers : nullptr;
}

std::optional<std::string_view> Store::kanjiText(Table table, int kanjiIndex) const {
    const auto place = bandRule(kanjiIndex);
    const TextArray* array =
        place && !isCompoundTable(table) ? textArray(table, place->band) : nullptr;
    if (array == nullptr) {
        return std::nullopt;
    }
    return (*array)[static_cast<std::size_t>(place->index)];
}

std::optional<std::int16_t> Store::kanjiNumber(Table table, int kanjiIndex) const {
    const auto place = bandRule(kanjiIndex);
    const NumberArray* array = place ? numberArray(table, place->band) : nullptr;
    if (array == nullptr) {
        return std::nullopt;
    }
    return (*array)[static_cast<std::size_t>(place->index)];
}

std::optional<std::string_view> Store::compoundText(Table table, int compoundRow) const {
    const auto place = chunkRule(compoundRow);
    const TextArray* array =
        place && isCompoundTable(table) ? textArray(table, place->chunk) : nullptr;
    if (array == nullptr) {
        return std::nullopt;
    }
    return (*array)[static_cast<std::size_t>(place->index)];
}

}  // namespace quillory::dictionary
