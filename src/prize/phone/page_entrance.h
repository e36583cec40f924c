#pragma once

namespace pw {

/// What a screen's phone button does: opens the prize page, unless the tap is debounced.
void EnterPhonePage();

}  // namespace pw
