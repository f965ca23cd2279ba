#pragma once

#include "core/Prelude.h"

namespace ZemCore {

class CoreObject;
class GameApplication;

/// A node of the stage that groups what belongs together. The stage keeps one of each class.
class StageContainerBase : public Counted {
public:
    void SetInnerGameApplication(GameApplication* application) { _gameApplication = application; }
    void Init() { Inited(); }
    void SetParent(Ref<SceneObject> parent) { _containerTransform->SetParent(parent, engine::Keep::Local); }
    void SetVisible(bool visible) { _containerTransform->SetActive(visible); }

    virtual void AddObject(Ptr<CoreObject> object);
    virtual void AddObject(Ref<SceneObject> node);

protected:
    void OnMade() override { _containerTransform = SceneObject::Create(GetContainerName()); }
    virtual void Inited() {}
    virtual std::string GetContainerName() const = 0;

    Ref<SceneObject> _containerTransform;
    GameApplication* _gameApplication = nullptr;
};

} // namespace ZemCore
