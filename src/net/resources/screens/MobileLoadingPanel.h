#pragma once

#include "net/resources/screens/LoadingScreen.h"

namespace Script {

class LoadingAlert;
class MobileResourceLoader;
class MobileUpdatePanel;
class UText;
struct DownloadRes;
struct ResPackageInfo;

/// The start-up screen: it shows the loader's steps, and asks the player before a large download.
class MobileLoadingPanel : public LoadingScreen {
public:
    Ref<UText> InfomationText;
    Ref<LoadingAlert> AlertPanel;
    Ref<MobileUpdatePanel> UpdatePanel;

    static void Describe(engine::Type<MobileLoadingPanel>& type);

    void SetManager(Ptr<LoadingManagerBase> manager) override;
    /// Shown in translation, if there is one.
    void SetText(const std::string& text);

protected:
    void OnFirstFrame() override;
    void OnLoadComplete() override;

private:
    void FollowStatus(MobileResourceLoader& loader);
    void OnPackageOffered(const ResPackageInfo& info);
    void OnFilesOffered(const DownloadRes& files);
    void OnNewVersion();
    void OnUpdateCancelled();
    /// Offers to try again, or to quit.
    void OnFailure(const std::string& text);
    /// For a state in which the game cannot start.
    void ShowDeadEnd(const std::string& text);

    Ptr<MobileResourceLoader> _loadingManager;
    /// Shows that work goes on.
    Ref<SceneObject> _activity;
};

} // namespace Script
