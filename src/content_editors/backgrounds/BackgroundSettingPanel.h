#pragma once

#include "shell/ui/CommonPanel.h"

namespace engine {
class Button;
class Toggle;
} // namespace engine

namespace Script {

class BackgroundImportView;
class CustomBackgroundItem;
struct BackgroundInfo;

/// Chooses the background of the level that is open, among the built-in ones or the player's own.
class BackgroundSettingPanel : public CommonPanel {
public:
    /// The patterns of a built-in entry, whose picture is at "Mask/Background", and of an own one.
    Ref<engine::Toggle> Item;
    Ref<CustomBackgroundItem> CustomItem;
    Ref<engine::Button> closeBtn, deleteBtn, confrimBtn, UserDefinedBtn, CustomConfirmBtn;
    Ref<engine::Toggle> ClassicsToggle, UserDefinedToggle;
    Ref<SceneObject> ClassicsView, UserDefinedView;
    Ref<BackgroundImportView> ImportView;

    static void Describe(engine::Type<BackgroundSettingPanel>& type);

protected:
    void OnInited() override;
    void OnShow() override;

private:
    void CreateItem();
    void OnConfrim();

    void InitCustomBackgroundData();
    void AddCustomToggle(Ptr<BackgroundInfo> info);
    /// Empty, with an alert, if none is chosen.
    Ref<CustomBackgroundItem> ChosenCustomItem() const;
    void OnCustomConfirmClick();
    void OnDeleteClick();
    void Delete(Ref<CustomBackgroundItem> item);
    /// Delete and Use have nothing to act on until a picture has been imported.
    void UpdateCustomButtons();

    /// Each built-in entry, with the source id of its background.
    Map<Ref<engine::Toggle>, int> _toggles;
    List<Ref<engine::Toggle>> _customToggles;
};

} // namespace Script
