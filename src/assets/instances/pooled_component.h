#pragma once

namespace pw {

/// A component that wants to hear when the instance that it is part of is reused.
class IPooledComponent {
public:
    /// Once, when the pool has made the instance. Named apart from the component's own creation hook.
    virtual void OnCreatePooled() = 0;
    virtual void OnGet() = 0;
    virtual void OnRecycle() = 0;

protected:
    ~IPooledComponent() = default;
};

}  // namespace pw
