#pragma once

#include "core/Prelude.h"

namespace Script {

/// Copies of a hidden pattern, which stand beside it and are used again at every filling.
template <class T>
class Copies {
public:
    /// Hides them all, to start a filling.
    void Reset() {
        for (const Ref<T>& copy : _copies) copy->Owner()->SetActive(false);
        _used = 0;
    }

    /// Shows one more.
    Ref<T> Next(Ref<T> pattern) {
        if (_used == _copies.Count())
            _copies.push_back(engine::Instantiate(pattern, pattern->Owner()->Parent()));
        _copies[_used]->Owner()->SetActive(true);
        return _copies[_used++];
    }

    int Used() const { return _used; }

private:
    List<Ref<T>> _copies;
    int _used = 0;
};

} // namespace Script
