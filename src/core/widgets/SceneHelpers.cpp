/*
 * Offers two scene-wide actions to layouts: setting the gesture recogniser's touch filter and
 * instantiating a scene template.
 */
#include "core/widgets/SceneHelpers.h"

#include "engine/assets/Bundle.h"
#include "engine/input/GestureRecognizer.h"
#include "engine/scene/Scene.h"

namespace ZemCore {

void UICompatibility::SetCompatibility(bool keepFromGestures) {
    engine::Scene::FindComponent<engine::GestureRecognizer>()->filtersTouches = keepFromGestures;
}

void LoadExamples::LoadExample(const std::string& level) {
    // The level is a name below the Scenes folder: "Cave" loads "Scenes/Cave".
    engine::Instantiate(engine::Resources().LoadTemplate("Scenes/" + level));
}

} // namespace ZemCore
