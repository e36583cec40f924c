/*
 * Builds an enumeration's table from its declaration text and searches it in order, so of two
 * names with one value the first is given.
 */
#include "engine/base/named_enum.h"

#include <algorithm>

#include "engine/base/strings.h"

namespace pw {

// Entries keep views into `declaration`, which must outlive the table. "Clubs, Hearts = 4, Spades"
// gives 0, 4 and 5.
EnumTable::EnumTable(std::string_view declaration) {
    for (const std::string_view item : Split(declaration, ',')) {
        const auto sides = Split(item, '=');
        const std::string_view name = Trimmed(sides.front());
        // A comma at the end leaves an empty piece.
        if (name.empty()) continue;
        if (sides.size() > 1)
            entries_.push_back({name, ParseNumber<int>(Trimmed(sides[1])).value()});
        else
            entries_.push_back({name, entries_.empty() ? 0 : entries_.back().value + 1});
    }
}

std::string EnumTable::NameOf(int value) const {
    const auto entry = std::ranges::find(entries_, value, &Entry::value);
    return entry == entries_.end() ? std::to_string(value) : std::string(entry->name);
}

std::optional<int> EnumTable::ValueOf(std::string_view name) const {
    const auto entry = std::ranges::find(entries_, name, &Entry::name);
    return entry == entries_.end() ? std::nullopt : std::optional(entry->value);
}

}  // namespace pw
