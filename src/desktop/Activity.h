#pragma once

#include "desktop/Listeners.h"
#include "desktop/MusicPlayer.h"
#include "engine/base/Ref.h"

#include <filesystem>

namespace engine {
class SceneObject;
}

namespace desktop {

/// What the game asks of a phone's activity, done on a desktop.
class Activity : public engine::Counted {
public:
    static Activity& Current();

    /// The system's name, and the kind of processor.
    std::string GetBrand() const;
    std::string GetModel() const;
    /// Random, and made once for each installation.
    std::string GetAndroidID() const;
    /// That of the user's locale, such as "GB"; empty if it names none.
    std::string GetCountryCode() const;
    void CopyTextToClipboard(const std::string& text) const;
    /// A downloaded package is never run: this logs where it lies and answers -1.
    int install(const std::string& path) const;

    /// Lets the user pick a PNG or JPEG file.
    void OpenGallery(engine::Ptr<IGalleryListener> listener) const;
    /// Both walk the music folder, each in place of its own earlier search. A stopped one reports nothing
    /// more.
    void SearchFile(engine::Ptr<IFileListener> listener) { Search(_fileSearch, std::move(listener)); }
    void SearchMusic(engine::Ptr<IFileListener> listener) { Search(_musicSearch, std::move(listener)); }
    void StopSearchFile() { Stop(_fileSearch); }
    void StopSearchMusic() { Stop(_musicSearch); }

    MusicPlayer& Music();

    /// The user's own, to begin with.
    std::filesystem::path musicFolder;
    std::filesystem::path pictureFolder;

protected:
    void OnMade() override;

private:
    void Search(engine::Ref<engine::SceneObject>& search, engine::Ptr<IFileListener> listener) const;
    static void Stop(engine::Ref<engine::SceneObject> search);

    engine::Ref<engine::SceneObject> _fileSearch, _musicSearch;
    engine::Ptr<MusicPlayer> _music;
};

} // namespace desktop
