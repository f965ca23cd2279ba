#pragma once

#include "shell/config/EditSourceData.h"
#include "shell/ui/GameUIMono.h"

namespace engine {
class Image;
class Text;
} // namespace engine

namespace Script {

class UText;

/// A tooltip or a menu of which there is one, hidden until it is used.
template <class Self>
class SharedPopup : public UIElementBase {
public:
    /// Empty where the UI has none.
    static Ref<Self> Instance() { return SharedElement<Self>(); }
    int GetLayerIndex() const override { return UILayerIndex::kAlert; }
    void Open() { Owner()->SetActive(true); }
    void Close() { Owner()->SetActive(false); }

protected:
    void OnInited() override {
        SharedElement<Self>() = static_cast<Self*>(this);
        Close();
    }
};

template <class Popup>
void CloseShared() {
    if (const Ref<Popup> popup = Popup::Instance()) popup->Close();
}

/// The tooltip of a palette entry: a band with the picture, the name and the size above the description, or
/// the description alone.
class Tips : public SharedPopup<Tips> {
public:
    /// The description, and the name.
    Ref<UText> uText, uNameText;
    Ref<engine::RectTransform> backgroundRectTransform;
    /// The band of the picture, this high.
    Ref<engine::RectTransform> popTransform;
    float popWidth = 130;
    Ref<engine::Text> sizeText;
    Ref<engine::Image> icon;

    static void Describe(engine::Type<Tips>& type);
    /// Stays closed while the menu is open, and for a description that has no translation.
    void Show(const IResourceData& data, const engine::RectTransform& entry);

private:
    void LayOut(const engine::RectTransform& entry, bool withPicture);
};

/// The tooltip of a custom image.
class TipsInformation : public SharedPopup<TipsInformation> {
public:
    Ref<engine::Text> nameText, sizeText, typeText;
    Ref<engine::Image> image;
    Ref<engine::RectTransform> backgroundRect;

    static void Describe(engine::Type<TipsInformation>& type);
    void Show(const std::string& name, const std::string& size, const std::string& kind,
              Ptr<engine::Sprite> picture, const engine::RectTransform& entry);
};

/// The tooltip of the music screens, which they close when the pointer leaves an entry or the screen hides.
class TipsMusic : public SharedPopup<TipsMusic> {};

} // namespace Script
