/*
 * Enters a box into the physics search while it is enabled. Its world shape is worked out from the
 * node's matrix on each request, so it follows the node without being told.
 */
#include "engine/physics/trigger_box.h"

#include "engine/base/lifetime/per_run.h"
#include "engine/physics/physics.h"
#include "engine/scene/components/fields.h"

namespace pw {

PW_COMPONENT(TriggerBox);

OrientedBox TriggerBox::InWorld() const { return OrientedBox::Placed(GetNode().WorldMatrix(), center, size); }

void TriggerBox::Describe(Fields& fields) {
    fields("center", center);
    fields("size", size);
}

void TriggerBox::OnEnable() { Physics::Current().Add(*this); }

void TriggerBox::OnDisable() {
    if (Physics* physics = PerRunIfMade<Physics>()) physics->Remove(*this);
}

}  // namespace pw
