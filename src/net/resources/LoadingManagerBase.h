#pragma once

#include "core/Prelude.h"

namespace Script {

class LoadingScreen;

/// The folders of the two builds on the update servers.
inline constexpr const char* kPhonePlatform = "android";
inline constexpr const char* kDesktopPlatform = "win64";
/// A zip of the data root's layout.
inline constexpr const char* kPackageFileName = "source.qvp";

/// Makes the resources in the data root ready, behind a screen of its own, while start-up waits.
class LoadingManagerBase : public Counted {
public:
    /// Raised once.
    Event<> LoadCompleteEvent;

    /// Returns at once.
    virtual void Load() = 0;

protected:
    /// Reads the versions of the program and of the installed resources.
    LoadingManagerBase();

    void DispatchLoadingCompleteEvent() const { LoadCompleteEvent(); }
    /// Puts a built-in screen on the canvas and binds it to this manager.
    Ref<LoadingScreen> ShowScreen(std::string_view resource);
    /// On the application's task runner.
    static void Start(Task task);
    /// Records the data root's resource version; false if that cannot be written.
    static bool WriteNewVersion(int version);
};

} // namespace Script
