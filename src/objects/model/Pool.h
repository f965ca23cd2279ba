#pragma once

#include "core/Prelude.h"

namespace Script {

class IPool {
public:
    virtual ~IPool() = default;
    virtual void Recycle(Ptr<Counted> object) = 0;
};

/// Keeps finished objects of one class for reuse.
template <class T>
class Pool : public IPool {
public:
    static Pool& instance() { return engine::RunState<Pool>(); }

    /// The one recycled last, or a new one.
    Ptr<T> Take() {
        if (_free.empty()) return Make<T>();
        const Ptr<T> object = _free.back();
        _free.pop_back();
        return object;
    }

    /// Ignores what is no `T`.
    void Recycle(Ptr<Counted> object) override {
        if (const Ptr<T> ours = object.As<T>()) _free.push_back(ours);
    }

private:
    List<Ptr<T>> _free;
};

} // namespace Script
