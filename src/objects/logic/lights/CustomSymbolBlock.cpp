/*
 * Draws a symbol picked by name from the settings, with its own scale, offset and depth, and shows
 * signs in the editor that link the handle to the symbol. Refresh carries the record over to the
 * picture and the signs, and runs after content updates, placing in the editor and panel edits.
 * GetEditData keeps a copy of the record, from which EditComplete undoes a cancelled edit.
 */
#include "objects/logic/lights/CustomSymbolBlock.h"

#include "engine/render/LineRenderer.h"
#include "engine/render/TextRenderer.h"
#include "objects/logic/EditorAids.h"
#include "objects/logic/looks/ZemBlock.h"
#include "objects/model/records/BlockRecords.h"
#include "physics/items/PhysicsRotate.h"
#include "physics/settings/BlockSettings.h"

namespace Script {

const List<Ptr<engine::Sprite>>& CustomSymbolBlock::Symbols() const {
    return GetConfigData<PhysicsCustomSymbolBlockSettings>()->textures;
}

void CustomSymbolBlock::ContentUpdated() {
    NullableString& name = Record<CustomSymbolBlockData>().spriteName;
    // A new block takes the first symbol, which needs a settings list that isn't empty.
    if (name.empty()) name = ZemBlock::SymbolName(*Symbols().front());
    CustomBlock::ContentUpdated();
    // Must follow the base call, which hides the handle icon.
    ShowHandleIcon(*_content, CurrentGameState() == GameStateDefine::Edit, AreSignsShown());
    Refresh();
}

Ref<PhysicsRotate> CustomSymbolBlock::AddRotationComponent() {
    // Turns the picture alone, so the signs beside it stay upright. The base has set _target by
    // the time it calls this.
    return _target->Owner()->AddComponent<PhysicsRotate>();
}

void CustomSymbolBlock::OnLocated() {
    CustomBlock::OnLocated();
    if (_target && CurrentGameState() == GameStateDefine::Edit) Refresh();
}

void CustomSymbolBlock::Refresh() {
    const auto& data = Record<CustomSymbolBlockData>();
    const Ptr<engine::Sprite> symbol =
        Symbols().Find([&](const auto& sprite) { return data.spriteName == ZemBlock::SymbolName(*sprite); });
    const auto picture = _target.Cast<engine::SpriteRenderer>();
    // An unknown name shows the first symbol, but the record keeps the name.
    picture->SetSprite(symbol ? symbol : Symbols().front());
    picture->SetSize(Vec2(1));

    // The depth is counted in steps of kOrderStep and held to ten either way, so a zOrder of
    // fifteen steps is drawn at 10.
    const float order = engine::Clamp(data.zOrder / kOrderStep, -10, 10);
    SceneObject& target = *_target->Owner();
    target.SetLocalScale({data.scale, data.scale, 1});
    // The x offset counts to the left and the y offset upwards: from a content at (10, 5), an
    // offset of (2, 3) puts the symbol at (8, 8).
    target.SetPosition(
        {Vec2(_content->Position()) + Vec2(-data.offset.x, data.offset.y), ZemBlock::GetProperZ(order)});
    Rest();
    PlaceSigns();
}

void CustomSymbolBlock::PlaceSigns() const {
    const Ref<SceneObject> signs = _content->Find("handle_icon");
    const Vec2 toSymbol = _target->Owner()->LocalPosition();
    const int order = engine::RoundToInt(Record<CustomSymbolBlockData>().zOrder / kOrderStep);
    signs->Find("TextMesh")->GetComponent<engine::TextRenderer>()->SetText(std::to_string(order));
    signs->Find("LineRenderer")->GetComponent<engine::LineRenderer>()->SetPoints({{}, {toSymbol, 0}});
    // Measures the angle from straight up: a symbol above the handle gives 0, one to its right
    // gives -90. A symbol on the handle has no direction and gets 0.
    signs->Find("Triangle")
        ->SetEuler({0, 0, toSymbol == Vec2() ? 0 : glm::degrees(std::atan2(toSymbol.y, toSymbol.x)) - 90});
}

void CustomSymbolBlock::EnterPlayState() {
    CustomBlock::EnterPlayState();
    ShowHandleIcon(*_content, false);
}

void CustomSymbolBlock::RestoreToEdit() {
    CustomBlock::RestoreToEdit();
    ShowHandleIcon(*_content, true, AreSignsShown());
}

Ptr<IPanelEditableData> CustomSymbolBlock::GetEditData() {
    // The panel is given the live record, so the copy must be taken before it is handed out.
    _backupData = Record<CustomSymbolBlockData>().Clone().Cast<CustomSymbolBlockData>();
    return CustomBlock::GetEditData();
}

void CustomSymbolBlock::EditComplete(Ptr<IPanelEditableData> data) {
    const auto backup = std::exchange(_backupData, nullptr);
    // No data means that the edit was cancelled, and the fields are copied back into the same
    // record object. The backup serves one edit only.
    if (!data && backup)
        engine::TypeOf<CustomSymbolBlockData>().Copy(&Record<CustomSymbolBlockData>(), backup.Get(), {});
    Refresh();
}

} // namespace Script
