#pragma once

#include <deque>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>

#include "core/pools/pool_item.h"
#include "engine/base/lifetime/per_run.h"

namespace pw {

template <class T>
class ClassPool;

/// The lifetime of `T`'s pool: it exists while at least one tag retains it. Main thread only.
template <class T>
class BasePool : public IPool {
public:
    static void Retain(const std::string& tag) {
        auto& pool = Statics().s_instance;
        if (!pool) pool = std::make_shared<ClassPool<T>>();
        pool->mReferenceSet.insert(tag);
    }

    static void Release(const std::string& tag) {
        auto& pool = Statics().s_instance;
        if (!pool) return;
        pool->mReferenceSet.erase(tag);
        if (pool->mReferenceSet.empty()) pool.reset();
    }

    int retainCount() const { return static_cast<int>(mReferenceSet.size()); }

protected:
    struct PerClass {
        std::shared_ptr<ClassPool<T>> s_instance;
        uint32_t reqSeq = 0;  // outlasts the pool, so that old handles never match again
    };

    static PerClass& Statics() { return PerRun<PerClass>(); }

private:
    std::set<std::string> mReferenceSet;
};

/// Recycles objects of one class, first in, first out. `Pop` and `Push` throw unless it is retained.
template <class T>
class ClassPool final : public BasePool<T> {
public:
    static int GetPoolCount() {
        const auto& pool = Statics().s_instance;
        return pool ? static_cast<int>(pool->m_objPool.size()) : 0;
    }

    static std::shared_ptr<T> Pop() { return std::static_pointer_cast<T>(Retained().PopItem()); }
    static void Push(T& item) { Retained().PushItem(item); }

    std::shared_ptr<IPoolItem> PopItem() override {
        if (m_objPool.empty()) m_objPool.push_back(std::make_shared<T>());
        const std::shared_ptr<IPoolItem> item = std::move(m_objPool.front());
        m_objPool.pop_front();
        item->SetUsingSeq(++Statics().reqSeq);
        item->SetPoolHolder(Statics().s_instance);
        item->OnActive();
        return item;
    }

    void PushItem(IPoolItem& item) override {
        if (item.GetUsingSeq() == 0) return;
        m_objPool.push_back(item.shared_from_this());
        item.OnDeactive();
        item.SetUsingSeq(0);
        item.SetPoolHolder({});
    }

private:
    using BasePool<T>::Statics;

    static ClassPool& Retained() {
        if (!Statics().s_instance) throw std::logic_error("a pool was used that nothing retains");
        return *Statics().s_instance;
    }

    std::deque<std::shared_ptr<IPoolItem>> m_objPool;
};

}  // namespace pw
