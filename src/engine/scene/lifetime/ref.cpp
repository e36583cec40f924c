#include "engine/scene/lifetime/ref.h"

#include <deque>
#include <stdexcept>
#include <utility>
#include <vector>

namespace pw {
namespace {

/// Outlives every run, so that a Ref left over from an earlier one still tests false.
struct Slots {
    std::deque<int64_t> all;
    std::vector<int64_t*> free;
    int64_t lastId = 0;
};

Slots& TheSlots() {
    static auto* slots = new Slots;
    return *slots;
}

}  // namespace

void detail::ThrowDestroyed() { throw std::logic_error("use of a missing or destroyed object"); }

Object::Object() {
    Slots& slots = TheSlots();
    if (slots.free.empty()) slots.free.push_back(&slots.all.emplace_back());
    int64_t* slot = slots.free.back();
    slots.free.pop_back();
    *slot = ++slots.lastId;
    life_ = {slot, *slot};
}

Object::~Object() { EndLife(); }

void Object::EndLife() {
    if (!Exists()) return;
    auto* slot = const_cast<int64_t*>(std::exchange(life_.slot, nullptr));
    *slot = 0;
    TheSlots().free.push_back(slot);
}

}  // namespace pw
