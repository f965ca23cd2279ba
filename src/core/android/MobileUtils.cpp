/*
 * Forwards each request to the activity that is current at the time of the call. The three that
 * take callbacks wrap them in a listener and run under Attempt, which turns an exception at the
 * start into a call of onError; the other calls let an exception through to the caller.
 */
#include "core/android/MobileUtils.h"

#include "core/android/MobileListeners.h"
#include "desktop/Activity.h"

namespace Script {

using desktop::Activity;

namespace {
// Covers only the start, since the call runs at once; later errors come through the listener. Only
// exceptions derived from std::exception are caught.
void Attempt(const Action<>& call, const MobileUtils::TextCallback& onError) {
    try {
        call();
    } catch (const std::exception& error) {
        onError(error.what());
    }
}
} // namespace

Activity& MobileUtils::AndroidJavaObject() { return Activity::Current(); }

int MobileUtils::Install(const std::string& path) { return Activity::Current().install(path); }
std::string MobileUtils::GetBrand() { return Activity::Current().GetBrand(); }
std::string MobileUtils::GetModel() { return Activity::Current().GetModel(); }
std::string MobileUtils::GetAndroidID() { return Activity::Current().GetAndroidID(); }
std::string MobileUtils::GetCountryCode() { return Activity::Current().GetCountryCode(); }
void MobileUtils::CopyTextToClipboard(const std::string& text) {
    Activity::Current().CopyTextToClipboard(text);
}
void MobileUtils::StopSearchMusic() { Activity::Current().StopSearchMusic(); }
void MobileUtils::StopSearchFile() { Activity::Current().StopSearchFile(); }

void MobileUtils::OpenGallery(TextCallback onComplete, Action<> onCancel, TextCallback onError) {
    // The callbacks are copied into the listener, not moved, since Attempt still needs onError if
    // the start fails.
    Attempt([&] { Activity::Current().OpenGallery(Make<GalleryListener>(onComplete, onCancel, onError)); },
            onError);
}

void MobileUtils::SearchFile(Action<> onComplete, MusicCallback onFindMusic, TextCallback onFindFile,
                             TextCallback onError) {
    Attempt(
        [&] {
            Activity::Current().SearchFile(
                Make<AndroidFileListener>(onComplete, onFindMusic, onFindFile, onError));
        },
        onError);
}

void MobileUtils::SearchMusic(Action<> onComplete, MusicCallback onFind, TextCallback onError) {
    Attempt([&] { Activity::Current().SearchMusic(Make<MusicFileListener>(onComplete, onFind, onError)); },
            onError);
}

} // namespace Script
