#include "objects/logic/looks/CustomSkin.h"

#include "core/application/GameApplication.h"
#include "core/camera/GameCamera.h"
#include "engine/files/Files.h"
#include "engine/render/Sprite.h"
#include "levels/files/LevelSourceHandler.h"
#include "levels/stage/ViewModule.h"
#include "net/resources/ResourceModule.h"
#include "net/resources/SentPictures.h"
#include "shell/storage/FileExtension.h"
#include "shell/storage/LocalStorageManager.h"

namespace Script {
namespace {

/// The pixels on the screen that a unit of the level measures in the view that plays it.
float PixelsPerUnit() {
    return GameApplication::Current().AppCamera()->GetScreenPixelDimensions().y /
           (2 * RequireModule<ViewModule>().GetPlayCameraSize());
}

} // namespace

CustomSkinHandler::CustomSkinHandler(GameStateDefine state)
    : _isEditing(state == GameStateDefine::Edit || state == GameStateDefine::EditPlay) {}

std::string CustomSkinHandler::SkinName(const ICustomSkinData& record) {
    std::string name = record.GetImagePath();
    return engine::Files::IsPlainName(name) ? name : "";
}

bool CustomSkinHandler::LoadCustomSkin(const std::string& name, Vec2 size,
                                       engine::SpriteRenderer& renderer) const {
    if (name.empty()) return false;
    const std::string file = "custom/" + name + FileExtension::IMAGE;
    const Rect rect{0, 0, size.x, size.y};
    // Only the player's own levels are edited. One that is played may come from another player: each of its
    // pictures is read aside, at the size that the level's view draws it.
    const engine::Vec2i pixels(glm::ceil(size * PixelsPerUnit()));
    const auto levelPicture = [&](const std::string& path) {
        return _isEditing ? ResourceModule::CreateLevelSprite(path, rect)
                          : SentPictures::SpriteOf(path, pixels);
    };
    Ptr<engine::Sprite> sprite;
    if (_isEditing) sprite = levelPicture(LocalStorageManager::GetInstance()->GetUserImagePath(file));
    if (!sprite) sprite = levelPicture(LevelSourceHandler().GetImagePath(file));
    // The picture of a photo block lies beside that folder.
    if (!sprite) sprite = levelPicture(LevelSourceHandler().GetImagePath(name + FileExtension::IMAGE));
    if (!sprite) return false;
    renderer.SetSprite(sprite);
    renderer.SetSize(size);
    return true;
}

} // namespace Script
