#pragma once

#include "core/Prelude.h"

namespace engine {
class Button;
class Text;
} // namespace engine

namespace Script {

/// Explains the run by which an author proves that a level can be passed, and starts it.
class LevelUploadPrompt : public engine::Component {
public:
    Ref<engine::Button> OkBtn, CancelBtn, CloseBtn;
    Ref<engine::Text> PassLevelText;
    Ref<SceneObject> AllRevivePoint;

    static void Describe(engine::Type<LevelUploadPrompt>& type);
    void Show(const std::string& levelId);
    void Hide() { Owner()->SetActive(false); }

protected:
    void OnCreated() override;

private:
    void OnOk();

    std::string _levelId;
};

} // namespace Script
