#pragma once

#include "audio/ui/MusicNameView.h"

namespace Script {

/// The desktop's import window, which takes a file that is dropped onto the game or picked.
class PCImportMusic : public engine::Component {
public:
    Ref<engine::Button> CloseBtn;
    /// Opens the file picker.
    Ref<engine::Button> DragArea;
    Ref<MusicNameView> nameView;
    Event<const std::string&> AudioUpdatedEvent;

    static void Describe(engine::Type<PCImportMusic>& type);

    void StartImport(const List<std::string>& paths);

protected:
    void OnCreated() override;
    void OnEnabled() override { nameView->Hide(); }
    void OnFrame() override;

private:
    void Browse();
    Task DoImport(std::string path, std::string name);
};

} // namespace Script
