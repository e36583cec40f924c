#pragma once

#include <cstdint>
#include <functional>
#include <memory>

namespace pw {

class IPoolItem;

/// A store of idle objects of one class.
class IPool {
public:
    virtual ~IPool() = default;
    virtual std::shared_ptr<IPoolItem> PopItem() = 0;
    virtual void PushItem(IPoolItem& item) = 0;
};

/// What a pool needs of its objects. The using sequence is new at every hand-out, and 0 while idle.
class IPoolItem : public std::enable_shared_from_this<IPoolItem> {
public:
    virtual ~IPoolItem() = default;
    virtual void SetPoolHolder(std::weak_ptr<IPool> holder) = 0;
    virtual uint32_t GetUsingSeq() const = 0;
    virtual void SetUsingSeq(uint32_t seq) = 0;
    virtual void OnActive() = 0;
    virtual void OnDeactive() = 0;
};

/// The usual base of a pooled object.
class PoolItem : public IPoolItem {
public:
    void SetPoolHolder(std::weak_ptr<IPool> holder) override { m_pool = std::move(holder); }
    uint32_t GetUsingSeq() const override { return m_UsingSeq; }
    void SetUsingSeq(uint32_t seq) override { m_UsingSeq = seq; }

    void PushToPool() {
        if (const auto pool = m_pool.lock()) pool->PushItem(*this);
    }

private:
    uint32_t m_UsingSeq = 0;
    std::weak_ptr<IPool> m_pool;
};

/// A weak handle to a pooled object: it reads as empty once the object has gone back to its pool.
template <class T>
class PoolItemHandle {
public:
    PoolItemHandle() = default;

    PoolItemHandle(T* item) {
        if (!item || item->GetUsingSeq() == 0) return;
        _handleSeq = item->GetUsingSeq();
        _handleObj = item;
        alive_ = item->weak_from_this();
    }

    bool Validate() const { return !alive_.expired() && _handleObj->GetUsingSeq() == _handleSeq; }
    explicit operator bool() const { return Validate(); }
    T* handle() const { return Validate() ? _handleObj : nullptr; }

    /// Empties the handle; the object stays where it is.
    void Release() { *this = {}; }

    bool operator==(const PoolItemHandle& other) const {
        return _handleObj == other._handleObj && _handleSeq == other._handleSeq;
    }
    size_t Hash() const { return std::hash<T*>()(_handleObj) ^ _handleSeq; }

private:
    uint32_t _handleSeq = 0;
    T* _handleObj = nullptr;
    std::weak_ptr<IPoolItem> alive_;
};

}  // namespace pw

template <class T>
struct std::hash<pw::PoolItemHandle<T>> {
    size_t operator()(const pw::PoolItemHandle<T>& handle) const { return handle.Hash(); }
};
