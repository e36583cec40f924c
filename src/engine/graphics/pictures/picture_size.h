#pragma once

#include <string_view>

namespace pw {

/// The longer side that a PNG or JPEG file declares, read without unpacking it; 0 for anything else.
int LongerSideOfPicture(std::string_view bytes);

}  // namespace pw
