/*
 * Turns the activity's listener calls into calls of the callbacks given to MobileUtils. Each
 * listener is counted and owns its callbacks, so it can outlast the call that started the gallery
 * or the search. No method tests a callback first, so an empty one must be harmless to call.
 */
#pragma once

#include "core/android/MobileUtils.h"
#include "desktop/Listeners.h"

namespace Script {

// These pass the activity's reports to callbacks.

class GalleryListener : public Counted, public desktop::IGalleryListener {
public:
    GalleryListener(MobileUtils::TextCallback complete, Action<> cancel, MobileUtils::TextCallback error)
        : _complete(std::move(complete)), _cancel(std::move(cancel)), _error(std::move(error)) {}

    void onComplete(const std::string& path) override { _complete(path); }
    void onCancel() override { _cancel(); }
    void onError(const std::string& error) override { _error(error); }

private:
    MobileUtils::TextCallback _complete;
    Action<> _cancel;
    MobileUtils::TextCallback _error;
};

// Each find arrives as JSON and is passed on as a new AudioDetailInfo; one that fails to parse is
// logged and throws nothing back to the activity.
class MusicFileListener : public Counted, public desktop::IFileListener {
public:
    MusicFileListener(Action<> complete, MobileUtils::MusicCallback found, MobileUtils::TextCallback error)
        : _complete(std::move(complete)), _found(std::move(found)), _error(std::move(error)) {}

    /// A description that cannot be read is skipped.
    void onFindMusic(const std::string& json) override;
    void onComplete() override { _complete(); }
    void onError(const std::string& error) override { _error(error); }

private:
    Action<> _complete;
    MobileUtils::MusicCallback _found;
    MobileUtils::TextCallback _error;
};

// Adds other files to the music search; a plain MusicFileListener leaves onFindFile as the
// interface has it.
class AndroidFileListener : public MusicFileListener {
public:
    AndroidFileListener(Action<> complete, MobileUtils::MusicCallback foundMusic,
                        MobileUtils::TextCallback foundFile, MobileUtils::TextCallback error)
        : MusicFileListener(std::move(complete), std::move(foundMusic), std::move(error)),
          _foundFile(std::move(foundFile)) {}

    void onFindFile(const std::string& path) override { _foundFile(path); }

private:
    MobileUtils::TextCallback _foundFile;
};

} // namespace Script
