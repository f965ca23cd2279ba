#pragma once

#include "online_levels/Widgets.h"

namespace Script {

/// Shows an encoded picture, or the default thumbnail if it is none.
void ShowThumbnail(engine::Image& image, const Bytes& encoded);

class LocalLevelThumbItem : public engine::Component {
public:
    Ref<engine::Toggle> ToggleSelect;
    Ref<engine::Image> ThumbImage;

    static void Describe(engine::Type<LocalLevelThumbItem>& type);
    void SetData(Bytes image);
    const Bytes& GetImageData() const { return _image; }

private:
    Bytes _image;
};

/// Offers the large thumbnails of the player's own levels.
class SelectLocalLevelImage : public engine::Component {
public:
    Ref<engine::Button> CloseBtn, ConfirmBtn;
    Ref<LocalLevelThumbItem> ThumbItem;
    Action<const Bytes&> ConfirmSelectEvent;

    static void Describe(engine::Type<SelectLocalLevelImage>& type);
    void Show();
    void Hide();

protected:
    void OnCreated() override;

private:
    void OnConfirm();

    List<Ref<LocalLevelThumbItem>> thumbItems;
};

} // namespace Script
