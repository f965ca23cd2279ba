/*
 * Takes JPEG pictures of the level through the game camera and stores two of them as thumbnails.
 * `SaveLevelThumbnails` hides the editor's marks with an `EditorMarksHidden`, lays a temporary
 * strip of ground, lifts the camera if needed, takes both shots, and then undoes the ground and
 * the camera move before it writes the files. The marks return when the guard is destroyed at the
 * end of the function.
 */
#include "editor/panels/LevelSnapshot.h"

#include "core/application/GameApplication.h"
#include "core/camera/GameCamera.h"
#include "core/stage/Stage.h"
#include "engine/files/Files.h"
#include "engine/render/Texture.h"
#include "levels/LevelManager.h"
#include "levels/files/LevelSourceHandler.h"
#include "levels/stage/Ground.h"
#include "levels/stage/StageModule.h"
#include "net/resources/ResourceModule.h"
#include "objects/model/EditStartPoint.h"
#include "objects/model/EditorRenderer.h"
#include "objects/model/ObjectManager.h"
#include "screens/SettingUserData.h"

namespace Script {
namespace {

constexpr const char* kListThumbnail = "level_thumb_s";
constexpr const char* kUploadThumbnail = "level_thumb_l";
constexpr engine::Vec2i kListSize{836, 360}, kUploadSize{760, 320};
/// The strip of ground that is laid for the picture begins this far left of the view.
constexpr float kGroundLead = 20;
constexpr int kGroundTiles = 100;

GameApplication& App() { return *GameManager::GetInstance()->GetApplication(); }
LevelSourceHandler LevelFiles() { return {LevelType::Local, ""}; }

void Store(const char* name, const Bytes& image) {
    ResourceModule::ClearUIPath(LevelFiles().GetImagePath(name));
    LevelFiles().SaveImage(image, name);
}

} // namespace

Bytes ShotImage(engine::Vec2i size, int quality) {
    const auto target = Make<engine::RenderTarget>(size);
    App().AppCamera()->RenderTexture(target, false);
    return target->ReadBack().EncodeJpeg(quality);
}

bool HasLevelThumbnails() { return engine::Files::Exists(LevelFiles().GetImagePath(kListThumbnail)); }

Bytes SaveLevelThumbnails() {
    const EditorMarksHidden hidden;
    GameCamera& camera = *App().AppCamera();
    const Ptr<GroundContainer> ground = App().AppStage()->GetContainer<GroundContainer>();
    // The view and the position are read before anything moves: the first places the ground, the
    // second brings the camera back.
    const Rect view = camera.GetViewBounds();
    const Vec2 position = camera.GetPosition();

    ground->BuildGround(LevelManager::GetInstance()->GetLocalLevelHandler()->GetLevelStageData()->GroundSrcId,
                        view.x - kGroundLead, kGroundTiles);
    // A view that reaches below zero is raised until its lower edge is at 0: with `view.y` at -3,
    // the camera's y grows by 3. Its x stays, so the ground just laid still fits the view.
    if (view.y < 0) camera.MoveTo(position - Vec2(0, view.y));
    // Both shots must be taken before `ClearGround`, or the strip would be missing from the
    // picture.
    const Bytes forList = ShotImage(kListSize), forUpload = ShotImage(kUploadSize);
    ground->ClearGround();
    camera.MoveTo(position);

    Store(kListThumbnail, forList);
    Store(kUploadThumbnail, forUpload);
    return forList;
}

EditorMarksHidden::EditorMarksHidden() {
    Show(false);
    for (const auto& object : ObjectManager::GetInstance()->GetEditObjects())
        if (const auto frame = object->GetContainer()->GetComponent<EditorRenderer>();
            frame && frame->IsEnabled()) {
            // Only frames that were enabled are remembered, so the destructor does not switch on
            // one that was off before.
            frame->SetEnabled(false);
            _frames.push_back(frame);
        }
}

EditorMarksHidden::~EditorMarksHidden() {
    // A frame's reference may have become empty since the constructor ran, hence the test.
    for (const Ref<EditorRenderer>& frame : _frames)
        if (frame) frame->SetEnabled(true);
    Show(true);
}

void EditorMarksHidden::Show(bool shown) {
    const auto settings = SettingUserData::Load();
    ObjectManager::GetInstance()->GetEditStartPoint()->SetVisible(shown);
    // A tap's ring travels with the camera, over the level.
    App().AppCamera()->ShowEffects(shown);
    shown ? App().AppStage()->ResumeGizmosVisible() : App().AppStage()->SuspendGizmosVisible();
    // Hiding ignores the player's setting; showing again brings the icons back only if the setting
    // has them on.
    RequireModule<StageModule>().HandleVisible(shown && settings->isSignToggleOn, false);
}

} // namespace Script
