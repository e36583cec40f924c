#pragma once

#include <cstdint>
#include <memory>
#include <type_traits>

namespace pw {
namespace detail {

/// An object lives while its slot holds its id. Slots are never freed, so asking is always safe.
struct Life {
    const int64_t* slot = nullptr;
    int64_t id = 0;

    bool Holds() const { return slot && *slot == id; }
};

[[noreturn]] void ThrowDestroyed();

}  // namespace detail

/// What nodes and components share: an identity, and an existence that ends before the memory does.
class Object : public std::enable_shared_from_this<Object> {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    /// False once destruction has been carried out; a request alone changes nothing.
    bool Exists() const { return life_.Holds(); }

    int InstanceId() const { return static_cast<int>(life_.id); }

protected:
    void EndLife();

private:
    template <class>
    friend class Ref;

    detail::Life life_;
};

/// The only way to keep a node or component. It tests false once the object is destroyed, and using
/// it then throws. `T` may be incomplete where a Ref is only held, copied and tested.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(U* object) : object_(object), life_(object ? object->Object::life_ : detail::Life()) {}

    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(U& object) : Ref(&object) {}

    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& other) : Ref(other.Get()) {}

    /// The object, or null when there is none or it is destroyed.
    T* Get() const { return life_.Holds() ? object_ : nullptr; }

    T* operator->() const {
        if (!life_.Holds()) detail::ThrowDestroyed();
        return object_;
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return life_.Holds(); }

    /// The same object as a more derived type, or none.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Get());
    }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

private:
    T* object_ = nullptr;
    detail::Life life_;
};

}  // namespace pw
