#pragma once

#include "engine/physics/oriented_box.h"
#include "engine/scene/components/component.h"

namespace pw {

/// A box that notices other boxes and stops nothing. It has its node's tag and layer, and takes part
/// while it is running.
class TriggerBox final : public Component {
public:
    // In the node's own space.
    Vec3 center{0};
    Vec3 size{1};

    OrientedBox InWorld() const;
    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// A second base for a component that wants to hear of the contacts of its node's boxes.
class ContactListener {
public:
    /// Inside a physics step, once for each box that begins to overlap one of this node's.
    virtual void OnTriggerEnter(TriggerBox& other) = 0;

protected:
    ~ContactListener() = default;
};

}  // namespace pw
