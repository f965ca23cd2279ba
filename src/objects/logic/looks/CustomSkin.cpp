#include "objects/logic/looks/CustomSkin.h"

#include "engine/files/Files.h"
#include "engine/render/Sprite.h"
#include "levels/files/LevelSourceHandler.h"
#include "net/resources/ResourceModule.h"
#include "shell/storage/FileExtension.h"
#include "shell/storage/LocalStorageManager.h"

namespace Script {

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
    Ptr<engine::Sprite> sprite;
    if (_isEditing)
        sprite = ResourceModule::CreateLevelSprite(LocalStorageManager::GetInstance()->GetUserImagePath(file),
                                                   rect);
    if (!sprite) sprite = ResourceModule::CreateLevelSprite(LevelSourceHandler().GetImagePath(file), rect);
    // The picture of a photo block lies beside that folder.
    if (!sprite)
        sprite = ResourceModule::CreateLevelSprite(
            LevelSourceHandler().GetImagePath(name + FileExtension::IMAGE), rect);
    if (!sprite) return false;
    renderer.SetSprite(sprite);
    renderer.SetSize(size);
    return true;
}

} // namespace Script
