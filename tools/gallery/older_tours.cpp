#include "gallery/tours.h"

namespace pw::gallery {

Tours OlderTours() { return {}; }

}  // namespace pw::gallery
