#pragma once

#include "account/profile/BaseView.h"

namespace engine {
class Button;
class Image;
} // namespace engine

namespace Script {

struct PortraitData;

/// Puts a portrait's picture on an image.
void ShowPortrait(engine::Image& image, const PortraitData& portrait);
/// An unknown id leaves the picture as it is.
void ShowPortrait(engine::Image& image, const std::string& portraitId);

/// A grid of all portraits. Confirming asks the server for the one last clicked.
class PortraitSelectView : public BaseView {
public:
    Ref<SceneObject> itemRoot;
    /// The pattern of an item: a button with the child "Icon".
    Ref<SceneObject> itemGo;
    Ref<engine::Button> confirmBtn, closeBtn;
    Action<Ptr<PortraitData>> OnSelectChanged, OnConfirm;
    Action<> OnClose;

    static void Describe(engine::Type<PortraitSelectView>& type);

protected:
    void OnInited() override;
    void OnShow() override;

private:
    void AddItem(Ptr<PortraitData> portrait);
    /// Rings the portrait of that id, and no other.
    void Mark(const std::string& portraitId);
    void Confirm();
    void Close();

    Ptr<PortraitData> _selectedIcon;
};

} // namespace Script
