#pragma once

#include <cstddef>
#include <typeinfo>
#include <utility>
#include <vector>

namespace pw {

/// A bag of 100 tickets, grouped by percentage weights and drawn without putting any back.
///
/// A draw picks among the groups that still hold tickets, so a small group tends to come up early;
/// the weights hold exactly over each 100 draws.
class ProbabilityValue {
public:
    explicit ProbabilityValue(std::vector<int> weights);

    /// The group of the drawn ticket, from 1; -1 when the weights do not add up to 100.
    int GetRandom();

    /// The group, from 1, that a ticket belongs to; 0 when there is none.
    int GetGear(int ticket) const;

private:
    using Tickets = std::vector<int>;

    void Check();
    void Init();

    std::vector<int> ProbabilityList;
    bool conform = false;
    std::vector<Tickets> ProbabilityType;      // what is left in the bag
    std::vector<Tickets> ProbabilityTypeSave;  // the full bag
};

namespace detail {
/// `count` pairs of distinct positions below `count`; none when there are not two positions.
std::vector<std::pair<size_t, size_t>> RandomSwaps(size_t count);
}  // namespace detail

/// Holds a list and hands out shuffled copies of it.
template <class T>
class Item {
public:
    explicit Item(std::vector<T> items) : item(std::move(items)) {}

    std::vector<T>& GetItems() { return item; }

    std::vector<T> GetDisruptedItems() const {
        std::vector<T> shuffled = item;
        for (const auto& [a, b] : detail::RandomSwaps(item.size())) std::swap(shuffled[a], shuffled[b]);
        return shuffled;
    }

    const std::type_info& ShowType() const { return typeid(T); }

private:
    std::vector<T> item;
};

}  // namespace pw
