#pragma once

#include "core/Prelude.h"

namespace Script {

/// The repeated pieces of a stretched view: copies of hidden patterns, beside those.
class PieceCopies {
public:
    Ref<SceneObject> Add(Ref<SceneObject> pattern, Vec2 point) {
        const Ref<SceneObject> copy = _copies.emplace_back(engine::Instantiate(pattern, pattern->Parent()));
        Put(*copy, point);
        copy->SetActive(true);
        return copy;
    }

    void Clear() {
        for (const Ref<SceneObject>& copy : std::exchange(_copies, {}))
            if (copy) copy->DestroyNow();
    }

    /// Keeps the piece's depth.
    static void Put(SceneObject& piece, Vec2 point) {
        piece.SetLocalPosition({point, piece.LocalPosition().z});
    }

private:
    List<Ref<SceneObject>> _copies;
};

} // namespace Script
