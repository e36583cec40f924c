#pragma once

#include <set>
#include <utility>
#include <vector>

#include "engine/physics/trigger_box.h"

namespace pw {

/// Finds the contacts between trigger boxes. They are told in the order in which the boxes were made.
class Physics {
public:
    static Physics& Current();

    /// All layers meet until told otherwise.
    void SetLayersMeet(int a, int b, bool meet);
    bool LayersMeet(int a, int b) const { return !layersApart_.contains(std::minmax(a, b)); }

    // The engine's side.
    void Add(TriggerBox& box);
    void Remove(TriggerBox& box);

    /// Runs the tweens on physics steps and tells of new contacts.
    void Step();

private:
    struct Contact {
        Ref<TriggerBox> listening, other;

        bool operator==(const Contact&) const = default;
    };

    /// A box as it lies in the world, worked out once for a whole search.
    struct Placed {
        TriggerBox* box;
        OrientedBox shape;
        float radius;

        bool IsNear(const Placed& other) const;
    };

    void FindContacts();
    void FindContactsOf(const Placed& listening);
    static void Tell(const Contact& contact);

    std::vector<Ref<TriggerBox>> boxes_;
    std::vector<Placed> placed_;
    std::vector<Contact> touching_, touchedBefore_, entered_;
    std::set<std::pair<int, int>> layersApart_;
};

}  // namespace pw
