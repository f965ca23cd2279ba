#include "objects/logic/triggers/TextBlocks.h"

#include "engine/physics/BoxCollider.h"
#include "engine/render/TextRenderer.h"
#include "engine/text/Localization.h"
#include "objects/logic/EditorAids.h"
#include "objects/model/ContactComponents.h"
#include "objects/model/records/TriggerRecords.h"

namespace Script {

namespace {
constexpr float kCellsPerPoint = 0.0125f;

/// As much of the words as the panel would have let a player write.
std::string ShownPart(const TextBlockData& record) {
    const std::string_view words = record.BlockText;
    return std::string(words.substr(0, TextBlockData::WrittenPart(words, record.Width())));
}
} // namespace

void TextBlock::ContentUpdated() {
    Decoration::ContentUpdated();
    _textMesh = _content->GetComponentInChildren<engine::TextRenderer>();
    // A text made for a play never goes back to the editor, and its record is never saved: it keeps only
    // what it shows, and needs no mark of its place. A level may hold tens of thousands of texts.
    const bool isPlay = CurrentGameState() == GameStateDefine::GamePlay;
    // A block that the editor has just drawn has no words yet. A play gives none to a record without them,
    // for which the level's reader counted none.
    if (auto& record = Record<TextBlockData>(); record.BlockText.IsNull() && !isPlay) {
        record.BlockText = engine::Localization::Translate("text_block");
        record.FontSize = engine::RoundToInt(_textMesh->Size() / kCellsPerPoint);
        record.TextColor = _textMesh->color;
    } else if (isPlay) {
        record.BlockText = ShownPart(record);
    }
    InitText();
    if (const Ref<SceneObject> icon = _content->Find("handle_icon"); icon && isPlay)
        icon->DestroyNow();
    else
        ShowHandleIcon(*_content, false);
}

void TextBlock::InitText() const {
    const auto& record = Record<TextBlockData>();
    // A play's record keeps only what it shows, and never changes: the renderer shows the record's words.
    if (CurrentGameState() == GameStateDefine::GamePlay)
        _textMesh->SetText(record.BlockText, _objectData);
    else
        _textMesh->SetText(ShownPart(record));
    _textMesh->color = record.TextColor;
    _textMesh->SetSize(static_cast<float>(engine::Clamp(record.FontSize, 1, record.LargestFontSize())) *
                       kCellsPerPoint);
    PlaceHandleIcon();
}

void TextBlock::PlaceHandleIcon() const {
    const Ref<SceneObject> icon = _content->Find("handle_icon");
    if (!icon) return;
    // Just under the text, so that the mark of its place covers no letter.
    constexpr float kGap = 0.25f;
    const engine::Bounds text = _textMesh->WorldBounds();
    icon->SetPosition({text.center.x, text.Min().y - kGap, icon->Position().z});
}

engine::Bounds TextBlock::GetMarkBounds() const {
    constexpr float kMargin = 0.1f;
    const engine::Bounds cell = Decoration::GetMarkBounds();
    if (!_textMesh) return cell;
    const engine::Bounds text = _textMesh->WorldBounds();
    if (text.extents == Vec3()) return cell;
    const Vec3 low = glm::min(cell.Min(), text.Min() - Vec3(kMargin, kMargin, 0));
    const Vec3 high = glm::max(cell.Max(), text.Max() + Vec3(kMargin, kMargin, 0));
    return engine::Bounds::FromMinMax(low, high);
}

void TextBlock::EnterEditState() { ShowHandleIcon(*_content, true, AreSignsShown()); }
void TextBlock::EnterPlayState() { ShowHandleIcon(*_content, false); }
void TextBlock::RestoreToEdit() { ShowHandleIcon(*_content, false); }

TriggerTextBlock::TriggerTextBlock(Ptr<TextBlockData> data) : TextBlock(data) { data->SingleLine = false; }

void TriggerTextBlock::ContentUpdated() {
    TextBlock::ContentUpdated();
    if (_playerEnterComponent) return;
    // Deep enough to reach from the text's layer to the player's.
    _container->AddComponent<engine::BoxCollider>()->SetSize({Vec2(GetSize()), 2});
    _playerEnterComponent = _container->AddComponent<PlayerEnterComponent>();
    _playerEnterComponent->PlayerEnterEvent += {this, [this] {
                                                    NoteChangedByPlay();
                                                    _textMesh->SetEnabled(true);
                                                }};
    _playerEnterComponent->PlayerLeaveEvent +=
        {this, [this] { _textMesh->SetEnabled(!_playerEnterComponent->IsEnabled()); }};
    Arm(false);
}

void TriggerTextBlock::EnterPlayState() {
    TextBlock::EnterPlayState();
    Arm(true);
}

void TriggerTextBlock::RestoreToEdit() {
    TextBlock::RestoreToEdit();
    Arm(false);
}

void TriggerTextBlock::Arm(bool armed) const {
    _playerEnterComponent->SetEnabled(armed);
    _textMesh->SetEnabled(!armed);
}

} // namespace Script
