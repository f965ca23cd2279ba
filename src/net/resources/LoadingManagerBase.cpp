/*
 * Gives the loaders their common steps: reading the versions, putting up a screen, running tasks
 * and recording a new resource version.
 */
#include "net/resources/LoadingManagerBase.h"

#include "core/application/GameApplication.h"
#include "engine/assets/Bundle.h"
#include "engine/scene/Scene.h"
#include "net/resources/screens/LoadingScreen.h"
#include "shell/game/GameVersion.h"

namespace Script {

// Done at construction, so the versions are known before a subclass's `Load` compares them.
LoadingManagerBase::LoadingManagerBase() { GameVersion::ParseVersion(); }

Ref<LoadingScreen> LoadingManagerBase::ShowScreen(std::string_view resource) {
    const auto screen = Instantiate(engine::Resources().LoadTemplate(resource), engine::Scene::Find("Canvas"))
                            ->GetComponent<LoadingScreen>();
    screen->SetManager(this);
    return screen;
}

void LoadingManagerBase::Start(Task task) {
    GameApplication::Current().GetTaskExecutor()->StartTask(std::move(task));
}

bool LoadingManagerBase::WriteNewVersion(int version) {
    // The version in memory changes first and stays changed even if the file cannot be written;
    // the result speaks only of the file.
    GameVersion::ResVersion() = version;
    return engine::Guarded("recording the resource version",
                           [=] { GameVersion::SaveToLocalVersion(std::to_string(version)); });
}

} // namespace Script
