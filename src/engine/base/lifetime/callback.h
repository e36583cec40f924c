#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

namespace pw {
namespace detail {

/// What makes two callbacks equal.
struct CallbackKey {
    const void* target = nullptr;
    std::array<uintptr_t, 2> function{};

    static CallbackKey Unique();

    template <class Function>
    static CallbackKey Of(const void* target, Function function) {
        CallbackKey key{target};
        static_assert(sizeof function <= sizeof key.function);
        std::memcpy(key.function.data(), &function, sizeof function);
        return key;
    }

    bool operator==(const CallbackKey&) const = default;
};

template <class T>
std::shared_ptr<const void> KeepAlive(T* owner) {
    if constexpr (requires { owner->weak_from_this(); })
        return owner->weak_from_this().lock();
    else
        return nullptr;
}

}  // namespace detail

template <class Signature>
class Callback;

/// A function that can be compared, and so removed from a list again.
///
/// `{this, &T::Method}` equals any other made of the same two; a lambda equals only its own copies.
/// With an owner that is a component (or otherwise shared), the callback keeps the owner's memory
/// alive: it still runs after the owner was destroyed, and should ask `Exists()` before it touches
/// the scene. A method may leave out all the arguments.
template <class Result, class... Args>
class Callback<Result(Args...)> {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <class T, class Method, class Class>
    Callback(T* owner, Method Class::*method)
        : keepAlive_(detail::KeepAlive(owner)),
          key_(detail::CallbackKey::Of(static_cast<const Class*>(owner), method)),
          function_([owner, method]([[maybe_unused]] Args... args) -> Result {
              if constexpr (std::is_invocable_v<Method Class::*, T*, Args...>)
                  return static_cast<Result>((owner->*method)(std::forward<Args>(args)...));
              else
                  return static_cast<Result>((owner->*method)());
          }) {}

    template <class T, class F>
        requires(std::is_class_v<F> && std::is_invocable_r_v<Result, F&, Args...>)
    Callback(T* owner, F function) : Callback(std::move(function)) {
        keepAlive_ = detail::KeepAlive(owner);
    }

    template <class F>
        requires(!std::is_same_v<F, Callback> && std::is_invocable_r_v<Result, F&, Args...>)
    Callback(F function) {
        if constexpr (std::is_pointer_v<F>)
            key_ = detail::CallbackKey::Of(nullptr, function);
        else
            key_ = detail::CallbackKey::Unique();
        function_ = std::move(function);
    }

    Result operator()(Args... args) const { return function_(std::forward<Args>(args)...); }
    explicit operator bool() const { return static_cast<bool>(function_); }
    bool operator==(const Callback& other) const { return key_ == other.key_; }

private:
    std::shared_ptr<const void> keepAlive_;
    detail::CallbackKey key_;
    std::function<Result(Args...)> function_;
};

using Action = Callback<void()>;

/// A list of callbacks, called in the order added. Changes made during a call count from the next.
template <class... Args>
class Signal {
public:
    using Listener = Callback<void(Args...)>;

    void Add(Listener listener) { Edit().push_back(std::move(listener)); }

    /// Removes the latest equal listener.
    void Remove(const Listener& listener) {
        auto& listeners = Edit();
        for (auto it = listeners.end(); it != listeners.begin();)
            if (*--it == listener) return void(listeners.erase(it));
    }

    void Clear() { listeners_.reset(); }
    bool Empty() const { return !listeners_ || listeners_->empty(); }

    void operator()(Args... args) const {
        if (const auto listeners = listeners_)
            for (const Listener& listener : *listeners) listener(args...);
    }

private:
    using List = std::vector<Listener>;

    List& Edit() {
        if (listeners_.use_count() != 1)
            listeners_ = std::make_shared<List>(listeners_ ? *listeners_ : List());
        return *listeners_;
    }

    std::shared_ptr<List> listeners_;
};

}  // namespace pw
