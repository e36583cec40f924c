#pragma once

#include "engine/settings.h"

namespace pw {

/// The addresses of the two documents. When one is empty, the cash-out server's page serves.
inline constexpr Setting kPrivacyUrl{"privacy-url", ""};
inline constexpr Setting kTermsUrl{"terms-url", ""};

}  // namespace pw
