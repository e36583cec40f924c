/*
 * Cuts, filters and copies arrays into new vectors, and searches them. The arguments stay as they
 * were: `Take` and `Where` take their array by value and change that copy.
 */
#pragma once

#include <algorithm>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

/// Small queries over arrays.
namespace pw::LinqS {

using Texts = std::vector<std::string>;

inline Texts ToStringList(std::span<const std::string> array) { return {array.begin(), array.end()}; }

inline Texts Skip(std::span<const std::string> array, size_t n) {
    // A subspan that starts past the end is undefined, so this comes first. Skipping exactly the
    // whole size is allowed and gives an empty list.
    if (n > array.size()) throw std::out_of_range("skipped past the end");
    return ToStringList(array.subspan(n));
}

/// Exactly `n` texts, the last ones empty if the array is shorter.
inline Texts Take(Texts array, size_t n) {
    array.resize(n);
    return array;
}

template <class Predicate>
Texts Where(Texts array, Predicate predicate) {
    // The predicate names what stays, hence the negation; the order is kept.
    std::erase_if(array, [&](const std::string& text) { return !predicate(text); });
    return array;
}

template <class Array, class T>
bool Contains(const Array& array, const T& x) {
    return std::find(std::begin(array), std::end(array), x) != std::end(array);
}

template <class List>
std::vector<typename List::value_type> ToArray(const List& list) {
    return {list.begin(), list.end()};
}

}  // namespace pw::LinqS
