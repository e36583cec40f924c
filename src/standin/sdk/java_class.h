#pragma once

#include <string_view>

#include "engine/bridge/java.h"

namespace pw::standin {

/// Defines the static methods of one Java class from plain functions. As in Java, a call with other
/// arguments than the function's is an error.
class JavaClass {
public:
    explicit JavaClass(std::string_view name) : name_(name) {}

    template <class Function>
    void operator()(std::string_view method, Function function) const {
        Define(method, std::function(std::move(function)));
    }

    /// A method without arguments that always gives the same.
    void Constant(std::string_view method, JavaValue value) const {
        (*this)(method, [value] { return value; });
    }

private:
    template <class Result, class... Args>
    void Define(std::string_view method, std::function<Result(Args...)> function) const {
        Java::Define(name_, method, [function, method](const JavaArgs& args) -> JavaValue {
            if (args.size() != sizeof...(Args))
                throw JavaError(std::string(method) + " takes other arguments");
            const auto call = [&]<size_t... I>(std::index_sequence<I...>) {
                return function(args[I].template As<std::decay_t<Args>>()...);
            };
            if constexpr (std::is_void_v<Result>) {
                call(std::index_sequence_for<Args...>());
                return {};
            } else {
                return call(std::index_sequence_for<Args...>());
            }
        });
    }

    std::string_view name_;
};

using Text = const std::string&;
using Listener = const JavaValue::Proxy&;

}  // namespace pw::standin
