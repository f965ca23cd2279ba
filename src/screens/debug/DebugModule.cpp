/*
 * Creates the debug panel under the scene's Canvas and polls for its hotkey on every update.
 */
#include "screens/debug/DebugModule.h"

#include "core/timers/Timer.h"
#include "engine/assets/Bundle.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "screens/debug/DebugPanel.h"

namespace Script {

void DebugModule::InitPanel() {
    const Ref<SceneObject> instance =
        Instantiate(engine::Resources().LoadTemplate("DebugPanel"), engine::Scene::Find("Canvas"));
    instance->SetName("DebugPanel");
    // The component is looked up on the instantiated object, and the hotkey check relies on it
    // being there.
    DebugPanel = instance->GetComponent<Script::DebugPanel>();
    Timer::AddUpdateEvent({this, &DebugModule::OnCheckHotkey});
}

void DebugModule::OnCheckHotkey() {
    using engine::Input, engine::Key;
    // Only Home is tested for a fresh press, so holding all three keys toggles once.
    if (Input::IsHeld(Key::LeftControl) && Input::IsHeld(Key::LeftShift) && Input::WasPressed(Key::Home))
        DebugPanel->ShowOrHide();
}

} // namespace Script
