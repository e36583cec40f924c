#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace pw::bench {

/// What a figure should reach.
struct Reach {
    enum class Kind { AtMost, Under, AtLeast };

    Kind kind;
    double limit;

    bool IsMetBy(double value) const;
};

/// A line of the table.
struct Figure {
    std::string name;
    double value;
    std::string unit;
    Reach reach;
    std::string detail;
};

/// Figures that are taken together.
struct Benchmark {
    std::string_view name;
    std::vector<Figure> (*measure)();
};

std::span<const Benchmark> Benchmarks();

}  // namespace pw::bench
