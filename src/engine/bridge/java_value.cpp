/*
 * Describes bridge values as JSON and wraps a plain function as a proxy object.
 */
#include "engine/bridge/java_value.h"

#include "engine/data/record.h"

namespace pw {
namespace {

using Invoker = std::function<JavaValue(std::string_view, const JavaArgs&)>;

class FunctionProxy final : public JavaProxy {
public:
    FunctionProxy(std::string interfaceName, Invoker invoke)
        : JavaProxy(std::move(interfaceName)), invoke_(std::move(invoke)) {}

    JavaValue Invoke(std::string_view method, const JavaArgs& args) override { return invoke_(method, args); }

private:
    Invoker invoke_;
};

// The visitor behind JavaValue::ToJson. The `auto` overload takes whatever has no overload of its
// own, so a new alternative of the variant lands there unless it gets one.
struct Describe {
    Json operator()(std::monostate) const { return {}; }
    Json operator()(const JavaValue::Bytes& bytes) const {
        return ToJson(std::vector<int>(bytes.begin(), bytes.end()));
    }
    Json operator()(const JavaObject& object) const { return object.className; }
    Json operator()(const JavaValue::Proxy& proxy) const {
        // A proxy value may hold a null pointer, for which IsNull is false; it becomes an empty
        // Json.
        return proxy ? Json(proxy->InterfaceName()) : Json();
    }
    Json operator()(const auto& plain) const { return ToJson(plain); }
};

}  // namespace

Json JavaValue::ToJson() const { return std::visit(Describe(), value_); }

JavaValue::Proxy MakeJavaProxy(std::string interfaceName, Invoker invoke) {
    return std::make_shared<FunctionProxy>(std::move(interfaceName), std::move(invoke));
}

}  // namespace pw
