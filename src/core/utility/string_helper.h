#pragma once

// `StringHelper` is split by topic: each half has its own header, and this one brings both.
#include "core/utility/values/bytes.h"         // texts to and from bytes and Base64
#include "core/utility/values/text_helpers.h"  // the shared buffer, shortening and random picks of texts
