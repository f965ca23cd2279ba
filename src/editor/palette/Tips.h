#pragma once

#include "shell/config/EditSourceData.h"
#include "shell/ui/GameUIMono.h"

namespace engine {
class Image;
class Text;
} // namespace engine

namespace Script {

class UText;

/// Whether the entry is still shown and the topmost thing under the pointer, apart from the popup itself.
bool IsInFrontUnderPointer(const Ref<SceneObject>& entry, const SceneObject& popup);

/// A tooltip or a menu of which there is one, hidden until it is used.
template <class Self>
class SharedPopup : public UIElementBase {
public:
    /// Empty where the UI has none.
    static Ref<Self> Instance() { return SharedElement<Self>(); }
    int GetLayerIndex() const override { return UILayerIndex::kAlert; }
    void Open() { Owner()->SetActive(true); }
    void Close() {
        _entry = nullptr;
        Owner()->SetActive(false);
    }

protected:
    void OnInited() override {
        SharedElement<Self>() = static_cast<Self*>(this);
        Close();
    }
    /// Opens it as the tooltip of an entry, which it closes with as soon as anything comes in front of the
    /// entry or puts it away: a pointer that stays where it is tells the entry nothing then.
    void OpenOver(Ref<SceneObject> entry) {
        _entry = std::move(entry);
        Open();
    }
    void OnLateFrame() override {
        if (_entry && !IsInFrontUnderPointer(_entry, *Owner())) Close();
    }

private:
    Ref<SceneObject> _entry;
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
