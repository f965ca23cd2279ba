#pragma once

#include "core/Prelude.h"

namespace ZemCore {

class Stage;

/// A drawn aid of the stage that is no level object. The stage keeps one of each class.
class StageGizmosBase : public Counted {
public:
    virtual std::string GetGizmosName() const = 0;
    /// Takes the object that the stage made for the gizmo; an override puts its drawing component on it.
    virtual void AddGizmosRenderer(Ref<SceneObject> object) { _gizmosObject = object; }

    void SetStage(Stage* stage) { _stage = stage; }
    bool Visible() const { return _gizmosObject && _gizmosObject->IsActiveSelf(); }
    void SetVisible(bool visible) {
        if (_gizmosObject) _gizmosObject->SetActive(visible);
        OnSetVisible(visible);
    }

protected:
    virtual void OnSetVisible(bool /*visible*/) {}

    Ref<SceneObject> _gizmosObject;
    Stage* _stage = nullptr;
};

} // namespace ZemCore
