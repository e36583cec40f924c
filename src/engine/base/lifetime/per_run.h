#pragma once

#include <functional>
#include <utility>

// State that lasts from one boot to its shut-down, so that a process can boot again. Main thread only.
namespace pw {

/// Runs `reset` when this run ends; the latest registered runs first.
void AtEndOfRun(std::function<void()> reset);

/// Resets all per-run state. The engine calls it as the last step of shutting down.
void EndRun();

namespace detail {
template <class T>
inline T* perRunInstance = nullptr;
}

/// This run's one `T`, made on first use.
template <class T>
T& PerRun() {
    T*& instance = detail::perRunInstance<T>;
    if (!instance) {
        instance = new T();
        AtEndOfRun([] { delete std::exchange(detail::perRunInstance<T>, nullptr); });
    }
    return *instance;
}

/// This run's `T` if it was made and is not yet gone; for destructors.
template <class T>
T* PerRunIfMade() {
    return detail::perRunInstance<T>;
}

/// A static variable that has its initial value again in the next run.
template <class T>
class RunValue {
public:
    RunValue() = default;
    explicit RunValue(T initial) : reset_([initial] { return initial; }), value_(std::move(initial)) {}

    T& operator*() {
        if (!std::exchange(used_, true)) AtEndOfRun([this] { Reset(); });
        return value_;
    }
    T* operator->() { return &**this; }

private:
    void Reset() {
        used_ = false;
        value_ = reset_ ? reset_() : T();
    }

    std::function<T()> reset_;
    T value_{};
    bool used_ = false;
};

}  // namespace pw
