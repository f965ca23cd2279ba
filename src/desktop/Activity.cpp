/*
 * Answers phone-style requests with desktop means: environment variables, uname, stored
 * preferences, the clipboard and a file picker. The media folders are settled once in OnMade, and
 * the gallery and the searches start from them. Each search lives on a scene object of its own,
 * held in the slot passed to Search, and the music player is made on first use.
 */
#include "desktop/Activity.h"

#include "desktop/MusicSearch.h"
#include "engine/base/Log.h"
#include "engine/base/Run.h"
#include "engine/files/Digest.h"
#include "engine/files/Preferences.h"
#include "engine/input/Clipboard.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Localization.h"
#include "engine/text/Pattern.h"
#include "engine/text/Unicode.h"
#include "engine/ui/FilePicker.h"

#include <sys/utsname.h>

namespace desktop {

using engine::Path, engine::Ptr, engine::Ref, engine::SceneObject;

namespace {
std::string Environment(const char* name) {
    // getenv gives null for an unset variable, which can't become a string; unset and empty
    // therefore look alike to callers.
    const char* value = std::getenv(name);
    return value ? value : "";
}

utsname SystemNames() {
    // Zeroed first, so the names read as empty texts if uname fails.
    utsname names{};
    uname(&names);
    return names;
}

/// The folder that the desktop's settings give for a kind of file, or else the usual one in the home folder.
Path UserFolder(std::string_view kind, std::string_view usual) {
    const std::string home = Environment("HOME"), config = Environment("XDG_CONFIG_HOME");
    const Path settings = (config.empty() ? Path(home) / ".config" : Path(config)) / "user-dirs.dirs";
    // With HOME as /home/me, the line XDG_MUSIC_DIR="$HOME/Tunes" gives /home/me/Tunes. A missing
    // file reads as empty text, matches nothing and leads to /home/me/Music.
    const engine::Pattern line(fmt::format(R"re((?m)^XDG_{}_DIR="(.+)")re", kind));
    const auto match = line.Find(engine::Files::ReadText(settings).value_or(""));
    return match ? Path(engine::unicode::Replace(match->groups[1], "$HOME", home)) : Path(home) / usual;
}
} // namespace

Activity& Activity::Current() { return engine::Singleton<Activity>(); }

void Activity::OnMade() {
    musicFolder = UserFolder("MUSIC", "Music");
    pictureFolder = UserFolder("PICTURES", "Pictures");
}

std::string Activity::GetBrand() const { return SystemNames().sysname; }

std::string Activity::GetModel() const { return SystemNames().machine; }

std::string Activity::GetAndroidID() const {
    constexpr std::string_view kKey = "DeviceId";
    // Written on the first call only; later calls find the stored text, so the answer stays the
    // same as long as the preferences do.
    if (engine::Preferences::GetString(kKey).empty())
        engine::Preferences::SetString(kKey, engine::Digest::RandomHex(8));
    return engine::Preferences::GetString(kKey);
}

std::string Activity::GetCountryCode() const {
    // Takes "GB" from "en_GB.UTF-8". A value such as "C" has no region, so the loop goes on to the
    // next variable.
    const engine::Pattern region("^[a-z]+_([A-Z]{2})");
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const auto match = region.Find(Environment(name))) return match->groups[1];
    // A phone always knows its region; a desktop whose locale names none takes the game's language's.
    return engine::Localization::LanguageCode() == "zh" ? "CN" : "";
}

void Activity::CopyTextToClipboard(const std::string& text) const { engine::Clipboard::SetText(text); }

int Activity::install(const std::string& path) const {
    engine::Log::Info("An update has been downloaded to {}, to be installed by hand", path);
    return -1;
}

void Activity::OpenGallery(Ptr<IGalleryListener> listener) const {
    // The callback holds its own pointer to the listener, which keeps it alive until the picker
    // answers.
    engine::FilePicker::Open({.extensions = {".png", ".jpg", ".jpeg"}, .startFolder = pictureFolder},
                             [listener](const std::optional<Path>& file) {
                                 file ? listener->onComplete(file->string()) : listener->onCancel();
                             });
}

void Activity::Search(Ref<SceneObject>& search, Ptr<IFileListener> listener) const {
    // The old search goes first, because the slot is about to be overwritten and would no longer
    // lead to it.
    Stop(search);
    search = SceneObject::Create("MusicSearch");
    search->AddComponent<MusicSearch>()->Begin(musicFolder, std::move(listener));
}

void Activity::Stop(Ref<SceneObject> search) {
    if (search) search->DestroyNow();
}

MusicPlayer& Activity::Music() {
    if (!_music) _music = engine::Make<MusicPlayer>();
    return *_music;
}

} // namespace desktop
