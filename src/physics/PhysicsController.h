#pragma once

#include "core/Prelude.h"

namespace engine {
class TextRenderer;
}

namespace Script {

struct PhysicMaterial {
    float friction = 0;

    static void Describe(engine::Type<PhysicMaterial>& type);
};

/// What physics needs one of for the whole run: the common surface, and the developer panel's two displays.
class PhysicsController : public engine::Component {
public:
    PhysicMaterial defaultPhysicMaterial;
    bool showAttackArea = false;

    static void Describe(engine::Type<PhysicsController>& type);

    /// Made from its template at first use.
    static Ref<PhysicsController> Instance();
    static void Init() { Instance(); }

    void WaitForEndOfFrameToExecute(Action<> action);

    void ShowAttackArea(Vec3 position, Vec3 halfExtends);
    void HideAttackArea();
    /// Numbers every tenth column of a new stage.
    void GenerateDistanceTags();
    void ClearDistanceTags();

protected:
    void OnCreated() override;

private:
    Ref<engine::TextRenderer> _sampleTextMesh;
    Ref<SceneObject> _attackArea;
    List<Ref<engine::TextRenderer>> _pooledTextMeshes;
};

/// A task for any component to start.
Task RunAtEndOfFrame(Action<> action);

} // namespace Script
