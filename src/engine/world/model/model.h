#pragma once

#include <string_view>

#include "engine/base/lifetime/idle_sweep.h"
#include "engine/world/mesh.h"

namespace pw {

/// Meshes written as lists of coloured primitives; docs/graphics.md has the format.
namespace Models {

/// The mesh of `models/<path>.xml`. Values for its parameters may follow: "Props/Tree leaves=#2FA845".
/// A missing or bad model is a fault and gives null.
MeshPtr Load(std::string_view request);

/// One idle sweep: forgets the meshes that nothing has held for a while. They are read again when asked for.
void ForgetUnused(IdleSweep::Pace pace = IdleSweep::Pace::Idle);

}  // namespace Models

/// Reads such a request from a template. An empty text means no mesh.
void ParseField(std::string_view text, MeshPtr& mesh);

}  // namespace pw
