#pragma once

#include "engine/scene/Task.h"
#include "levels/stage/BackgroundInfo.h"

namespace engine {
class Button;
class Texture;
class InputField;
class RawImage;
class RectTransform;
class Slider;
class Text;
} // namespace engine

namespace Script {

class HelpView;

/// Turns a picture from the gallery into one of the player's own backgrounds, with a moving preview.
class BackgroundImportView : public engine::Component {
public:
    Ref<engine::Button> CloseBtn, ImportBtn, PreviewBtn, SaveBtn, HelpBtn;
    /// The picture, repeated; and what stands in its place until one is loaded.
    Ref<engine::RawImage> Picture;
    Ref<SceneObject> DefaultBgImg;
    /// A row that holds one tile of ground, and is filled with copies of it.
    Ref<engine::RectTransform> StageRoot;
    Ref<engine::Slider> ScaleSld, SpeedSld;
    Ref<engine::InputField> ScaleIF, SpeedIF;
    Ref<Script::HelpView> HelpView;
    Ref<engine::Text> TextureName;
    Action<Ptr<BackgroundInfo>> OnItemSave;

    static void Describe(engine::Type<BackgroundImportView>& type);
    void Show() { Owner()->SetActive(true); }
    void Hide() { Owner()->SetActive(false); }
    /// Says why, if the file will not do.
    void LoadByReadFile(const std::string& path);

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFrame() override;

private:
    void OnImport();
    void OnPreView() { _isMove = !_isMove; }
    void OnSave();
    /// Once the file is read aside; none for one that cannot be shown.
    void ShowPreview(const Ptr<engine::Texture>& picture);
    void ShowNumbers();
    void OnNumberEntered();

    bool _isMove = true;
    /// How far the picture and the ground have moved, in units.
    Vec2 _travelled{};
    /// The loaded file, and the name under which it is saved.
    Bytes _file;
    std::string _imageName;
    engine::Vec2i _ownSize{};
    TaskHandle _showing;
};

} // namespace Script
