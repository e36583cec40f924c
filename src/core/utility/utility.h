#pragma once

// `Utility` is one class in name but many topics in fact: each has its own header, and this one brings
// them all, so that a reader who knows only the class's name finds every part of it here.
#include "core/device/processor_clock.h"         // the processor's clock
#include "core/utility/collections/deep_copy.h"  // copies and serialisations of records
#include "core/utility/files.h"                  // whole files
#include "core/utility/role_names.h"             // names that a player chose
#include "core/utility/scene_objects.h"          // nodes and their children
#include "core/utility/values/bytes.h"           // texts and bytes, and hashes
#include "core/utility/values/dates.h"           // dates and spans of time
#include "core/utility/values/numbers.h"         // physics steps, numbers and players' worlds
