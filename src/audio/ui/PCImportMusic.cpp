/*
 * Imports one music file that is dropped onto the game or picked in a dialog. Both ways meet in
 * StartImport, which asks for a name and then starts DoImport as a task. After a successful import
 * the window closes and AudioUpdatedEvent carries the result of ImportTrack to its subscribers;
 * after a failure it stays open for another try.
 */
#include "audio/ui/PCImportMusic.h"

#include "audio/ui/MusicImport.h"
#include "core/application/GameApplication.h"
#include "desktop/Activity.h"
#include "engine/input/Input.h"
#include "engine/ui/FilePicker.h"
#include "shell/ui/Alert.h"
#include "shell/ui/PromptRotation.h"

namespace Script {

void PCImportMusic::Describe(engine::Type<PCImportMusic>& type) {
    using T = PCImportMusic;
    type.Field("CloseBtn", &T::CloseBtn).Field("DragArea", &T::DragArea).Field("nameView", &T::nameView);
}

void PCImportMusic::OnCreated() {
    CloseBtn->onClick += {this, [this] { Owner()->SetActive(false); }};
    DragArea->onClick += {this, &PCImportMusic::Browse};
}

void PCImportMusic::OnFrame() {
    const std::span<const std::string> dropped = engine::Input::DroppedFiles();
    // Drops are ignored while the picker is open, so that two imports do not start side by side.
    if (!dropped.empty() && !engine::FilePicker::IsOpen()) StartImport({dropped.begin(), dropped.end()});
}

void PCImportMusic::Browse() {
    engine::FilePicker::Open({.titleTerm = "music_import_title",
                              .extensions = {".mp3", ".ogg", ".wav"},
                              .startFolder = desktop::Activity::Current().musicFolder},
                             {this, [this](std::optional<engine::Path> file) {
                                  if (file) StartImport({file->string()});
                              }});
}

void PCImportMusic::StartImport(const List<std::string>& paths) {
    if (paths.empty()) return void(Alert::ShowWithKey("music_select_no_music_file"));
    // Several files are refused as a whole, and none of them is imported.
    if (paths.Count() > 1)
        return void(Alert::ShowWithKey("music_select_drop_count_limit", AlertShowType::OK_Cancel));
    // The name view starts from the file name without folder and extension, such as "song" for
    // "song.mp3". The path is copied into the callback because the list may be gone when the name
    // is confirmed.
    nameView->Show(engine::Path(paths[0]).stem().string(),
                   {this, [this, path = paths[0]](const std::string& name) {
                        GameApplication::Current().GetTaskExecutor()->StartTask(DoImport(path, name));
                    }});
}

// The strings are taken by value, as the coroutine outlives the call that started it.
Task PCImportMusic::DoImport(std::string path, std::string name) {
    if (!CheckImportable(path)) co_return;
    PromptRotation::Show();
    // ImportTrack runs in one go and holds up the frame, so the prompt gets a frame to appear
    // first.
    co_await engine::NextFrame();
    const std::optional<std::string> stored = ImportTrack(path, name);
    PromptRotation::Hide();
    Alert::ShowWithKey(stored ? "music_select_import_success" : "music_select_import_fail");
    if (!stored) co_return;
    Owner()->SetActive(false);
    AudioUpdatedEvent(*stored);
}

} // namespace Script
