/*
 * Lets Java call a C++ callback through a proxy for one of the helper library's event interfaces.
 * The template arguments fix the interface name at construction. When Java calls in, `Invoke`
 * checks the method name and the argument count, and `Call` converts the arguments, runs the
 * callback and hands back its result. The aliases at the end name the same class after those
 * interfaces.
 */
#pragma once

#include <string>
#include <type_traits>
#include <utility>

#include "engine/base/lifetime/callback.h"
#include "engine/bridge/java_value.h"

namespace pw {

/// Implements the helper library's callback interface of that signature. The callback runs on a Java
/// thread.
template <class Result, class... Args>
class JavaCallback final : public JavaProxy {
public:
    explicit JavaCallback(Callback<Result(Args...)> callback)
        : JavaProxy(Interface()), m_callback(std::move(callback)) {}

    JavaValue Invoke(std::string_view method, const JavaArgs& args) override {
        if (method != "Invoke" || args.size() != sizeof...(Args))
            throw JavaError(InterfaceName() + " has no such method");
        // Without a callback, Java gets null.
        return m_callback ? Call(args, std::index_sequence_for<Args...>()) : JavaValue();
    }

private:
    static std::string Interface() {
        // The number of arguments is the index, so three is the limit. A bool result with one int
        // gives "com.game.gamelib.event.IFunc$One".
        constexpr const char* kCounts[] = {"Zero", "One", "Two", "Three"};
        return std::string("com.game.gamelib.event.") + (std::is_void_v<Result> ? "IAction$" : "IFunc$") +
               kCounts[sizeof...(Args)];
    }

    template <size_t... Index>
    JavaValue Call([[maybe_unused]] const JavaArgs& args, std::index_sequence<Index...>) const {
        if constexpr (std::is_void_v<Result>) {
            m_callback(args[Index].template As<Args>()...);
            return {};
        } else {
            return m_callback(args[Index].template As<Args>()...);
        }
    }

    Callback<Result(Args...)> m_callback;
};

namespace JAction {
using Zero = JavaCallback<void>;
template <class T>
using One = JavaCallback<void, T>;
template <class T1, class T2>
using Two = JavaCallback<void, T1, T2>;
template <class T1, class T2, class T3>
using Three = JavaCallback<void, T1, T2, T3>;
}  // namespace JAction

namespace JFunc {
template <class TReturn>
using Zero = JavaCallback<TReturn>;
// The result type comes last here but first in `JavaCallback`, so an int followed by a bool means
// a bool result.
template <class T, class TReturn>
using One = JavaCallback<TReturn, T>;
template <class T1, class T2, class TReturn>
using Two = JavaCallback<TReturn, T1, T2>;
template <class T1, class T2, class T3, class TReturn>
using Three = JavaCallback<TReturn, T1, T2, T3>;
}  // namespace JFunc

}  // namespace pw
