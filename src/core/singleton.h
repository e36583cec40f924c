#pragma once

#include <memory>
#include <mutex>
#include <typeinfo>
#include <utility>

#include "engine/base/lifetime/per_run.h"

namespace pw {
namespace detail {
[[noreturn]] void ThrowNoInstance(const std::type_info& type);
}

/// The hooks that every kind of singleton runs after it is made and before it is dropped.
class SingletonHooks {
public:
    SingletonHooks(const SingletonHooks&) = delete;
    SingletonHooks& operator=(const SingletonHooks&) = delete;
    virtual ~SingletonHooks() = default;

    virtual void Init() {}
    virtual void UnInit() {}

protected:
    SingletonHooks() = default;
};

/// Base of a manager that is created and destroyed explicitly. Main thread only.
/// One that is still there at the end of the run is dropped without `UnInit`.
template <class T>
class CSingleton : public SingletonHooks {
public:
    /// Throws while there is no instance. Code that may run during shut-down uses `GetInstance`.
    static T& Instance() {
        if (!s_instance) detail::ThrowNoInstance(typeid(T));
        return *s_instance;
    }
    static T* GetInstance() { return s_instance; }
    static bool HasInstance() { return s_instance != nullptr; }

    static void CreateInstance() {
        if (s_instance) return;
        s_instance = new T();
        AtEndOfRun(Drop);
        Hooks().Init();
    }

    static void DestroyInstance() {
        if (!s_instance) return;
        Hooks().UnInit();
        Drop();
    }

    static void CheckDestroy() {}

protected:
    CSingleton() = default;

private:
    static SingletonHooks& Hooks() { return *s_instance; }
    static void Drop() { delete std::exchange(s_instance, nullptr); }

    static inline T* s_instance = nullptr;
};

/// Base of an object that is made on first use, from any thread, and lasts to the end of the run.
template <class T>
class Singleton : public SingletonHooks {
public:
    static T& Instance() {
        const std::lock_guard lock(syslock);
        if (!_instance) {
            _instance = new T();
            AtEndOfRun(Drop);
            Hooks().Init();
        }
        return *_instance;
    }
    static T& GetInstance() { return Instance(); }

    static void DestroyInstance() {
        const std::lock_guard lock(syslock);
        if (!_instance) return;
        Hooks().UnInit();
        Drop();
    }

protected:
    Singleton() = default;

private:
    static SingletonHooks& Hooks() { return *_instance; }
    static void Drop() {
        const std::lock_guard lock(syslock);
        delete std::exchange(_instance, nullptr);
    }

    static inline T* _instance = nullptr;
    static inline std::recursive_mutex syslock;  // Init may ask for the instance
};

}  // namespace pw
