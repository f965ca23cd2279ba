/*
 * Keeps the selected objects as a group in the player's library. `Create` splits the stage's
 * objects into members and others, runs its checks, and only then takes a picture and saves. Each
 * refusal shows a prompt and returns before the picture, so it leaves both the view and the
 * library as they were.
 */
#include "editor/palette/CustomLibraryHandle.h"

#include "core/application/GameApplication.h"
#include "core/camera/GameCamera.h"
#include "core/stage/Stage.h"
#include "editor/panels/LevelSnapshot.h"
#include "editor/state/EditAction.h"
#include "editor/state/LevelRoom.h"
#include "levels/files/LevelLimits.h"
#include "levels/stage/Background.h"
#include "objects/model/EditObject.h"
#include "objects/model/ObjectManager.h"
#include "shell/storage/GroupBlockUserData.h"
#include "shell/storage/LocalStorageFileName.h"
#include "shell/storage/LocalStorageManager.h"
#include "shell/ui/PromptText.h"

namespace Script {
namespace {

using Objects = List<Ptr<EditObject>>;

constexpr float kMaxCells = 20;
constexpr int kMaxGroups = 300;
constexpr int kThumbnailSide = 300, kThumbnailQuality = 30;

// For an empty list the corners stay infinite and inverted, so the caller must rule that out
// first.
Rect BoxAround(const Objects& objects) {
    Vec2 min(engine::kInfinity), max(-engine::kInfinity);
    for (const Ptr<EditObject>& object : objects) {
        min = glm::min(min, Vec2(object->GetLocationOrigin()));
        max = glm::max(max, Vec2(object->GetLocationOrigin() + object->GetSize()));
    }
    return Rect::FromMinMax(min, max);
}

/// Of the members alone, filling the picture.
Bytes TakeThumbnail(const Objects& members, const Objects& others, Vec2 centre, float side) {
    GameApplication& app = GameApplication::Current();
    GameCamera& camera = *app.AppCamera();
    // Showing again also turns on the selection frame of each member, which is right only because
    // `Create` takes its members from the selection.
    const auto showSurroundings = [&](bool shown) {
        for (const Ptr<EditObject>& member : members) member->SetSelectedFrameVisible(shown);
        for (const Ptr<EditObject>& other : others) other->SetVisible(shown);
        app.AppStage()->GetContainer<ForeBackgroundContainer>()->SetVisible(shown);
    };
    const Vec2 position = camera.GetPosition();
    const int viewLevel = camera.GetViewLevel();

    showSurroundings(false);
    // Named so that it lives until the function returns and thus covers the shot; an unnamed
    // temporary would end at the semicolon.
    const EditorMarksHidden hidden;
    // Half the longer side is passed: a group of 7 by 4 cells has a side of 7 and gets 3.5.
    camera.SetViewSize(side / 2);
    camera.MoveTo(centre);
    Bytes picture = ShotImage({kThumbnailSide, kThumbnailSide}, kThumbnailQuality);
    camera.SetLevel(viewLevel);
    camera.MoveTo(position);
    showSurroundings(true);
    return picture;
}

} // namespace

// One object that can be grouped is enough, as in `Create`, which leaves out the rest. An empty
// selection gives false.
bool CustomLibraryHandle::CanKeepSelection() {
    return std::ranges::any_of(EditAction::GetSelectObjects(),
                               [](const Ptr<EditObject>& object) { return object->CanGroup(); });
}

void CustomLibraryHandle::Create() {
    const Objects& selection = EditAction::GetSelectObjects();
    const std::unordered_set<Ptr<EditObject>> selected(selection.begin(), selection.end());
    Objects members, others;
    // Goes through all the objects and not just the selection, since the picture needs the others
    // too, to hide them. A selected object that cannot be grouped counts among those others.
    for (const Ptr<EditObject>& object : ObjectManager::GetInstance()->GetEditObjects())
        (selected.contains(object) && object->CanGroup() ? members : others).push_back(object);
    if (members.empty()) return PromptText::ShowWithKey("group_block_not_enough", PromptTextPosition::Down);

    const Rect box = BoxAround(members);
    // Rounded up to whole cells before the comparison: 19.2 becomes 20 and passes, 20.1 becomes 21
    // and is refused.
    const float side = std::ceil(std::max(box.width, box.height));
    if (side > kMaxCells)
        return PromptText::ShowWithKey("group_block_range_overflow", PromptTextPosition::Up);
    const LocalStorageManager& storage = *LocalStorageManager::GetInstance();
    const auto library = storage.GetUserData<GroupBlockUserData>(LocalStorageFileName::GroupBlockDataFile);
    if (library->GroupItemList.Count() > kMaxGroups)
        return PromptText::ShowWithKey("group_block_count_overflow", PromptTextPosition::Up);
    const auto group = Make<GroupBlockUserDataItem>();
    for (const Ptr<EditObject>& member : members)
        group->BlockList.push_back({member->GetSrcId(), member->GetDataString()});
    // A group that every placing would refuse.
    if (!LevelRoom::CostOfGroup(group->BlockList))
        return PromptText::ShowWithKey("group_block_too_large", PromptTextPosition::Up);

    // The picture is stored first because the group's record holds what `SaveUserImage` returns,
    // and the library is written once the group is complete.
    group->Thumb = storage.SaveUserImage(TakeThumbnail(members, others, box.Center(), side));
    library->GroupItemList.push_back(group);
    storage.SaveUserData(LocalStorageFileName::GroupBlockDataFile, library);
    PromptText::ShowWithKey("group_block_kept", PromptTextPosition::Down);
}

} // namespace Script
