#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "assets/loading/kinds/resources.h"
#include "engine/base/lifetime/loaded_objects.h"

namespace pw {

/// The loaded objects of an asset kind whose names the regular expression is found in. A kind that the
/// engine keeps no list of stands for all objects. Throws `std::invalid_argument` for a bad expression.
std::vector<LoadedObject> FindLoaded(enResType kind, std::string_view filter);

/// Orders sizes from large to small. Of equal ones the first counts as later, so none is ever a duplicate.
struct SizeCmp {
    static int Compare(int64_t first, int64_t second) { return first > second ? -1 : 1; }
};

/// The same for shaders, the largest first.
std::vector<LoadedObject> FindShaders(std::string_view filter);

}  // namespace pw
