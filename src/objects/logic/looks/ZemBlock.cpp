/*
 * Builds a composite block from the JSON in its record, one scene object with a sprite for each
 * piece, and turns and blinks those pieces during play. Discard rebuilds the pieces from the
 * record, so changes that SaveBlockDatas has not written are lost there. EnterPlayState starts the
 * spins and shared blinks and hands the flashes to the player; RestoreToEdit ends the blinks and
 * applies each piece's stored look again.
 */
#include "objects/logic/looks/ZemBlock.h"

#include "engine/render/Sprite.h"
#include "objects/model/records/BlockRecords.h"
#include "physics/blink/PhysicsIndependentBlink.h"
#include "physics/items/PhysicsRotate.h"
#include "physics/player/PlayerController.h"
#include "physics/settings/BlockSettings.h"

namespace Script {

namespace {

/// Only what counts for the piece's modes is filled in, so that equal blinks are equal here.
BlinkCacheData BlinkOf(const PieceData& piece) {
    const ColorComponentData& colors = piece.colorComponentData;
    const BlinkComponentData& timing = piece.blinkComponentData;
    BlinkCacheData blink{.color = colors.colorA, .enableAudioBlink = timing.blinkMode == BlinkMode::Music};
    if ((blink.useSecondColor = colors.colorMode == ColorMode::MultiColor)) {
        blink.secondColor = colors.colorB;
    } else {
        blink.blinkMinValue = colors.brightnessA;
        blink.blinkMaxValue = colors.brightnessB;
    }
    // Other modes leave the timing at its defaults: two music pieces with durations 1 and 2 give
    // equal blinks.
    if (timing.blinkMode == BlinkMode::FixedTime) {
        blink.blinkDuration = timing.blinkDuration;
        blink.blinkDelay = timing.blinkDelay;
        blink.blinkStartOffset = timing.blinkStartOffset;
    }
    return blink;
}

// Pieces with the same symbol and equal blinks get the same key. A setting that BlinkOf starts to
// fill in must be added here too, or blinks that differ in it would share a key.
std::string KeyOf(const std::string& symbol, const BlinkCacheData& blink) {
    return fmt::format("{} {} {} {} {} {} {} {} {} {}", symbol, blink.enableAudioBlink, blink.useSecondColor,
                       engine::ToJsonText(blink.color), engine::ToJsonText(blink.secondColor),
                       blink.blinkMinValue, blink.blinkMaxValue, blink.blinkDuration, blink.blinkDelay,
                       blink.blinkStartOffset);
}

template <class T>
std::optional<T> TryRead(const std::string& json) {
    try {
        return engine::FromJsonText<T>(json);
    } catch (const engine::Error& error) {
        engine::Log::Warning("a composite block is damaged: {}", error.what());
        return std::nullopt;
    }
}

} // namespace

void BlockComponent::Apply() {
    const TransformComponentData& place = blockData.transformComponentData;
    // The z is kept, because ResortAllByZOrder sets it; a changed zOrder therefore shows only
    // after that call. The angle is negated because the record counts clockwise.
    Owner()->SetLocalPose({place.localPosition, Owner()->LocalPosition().z},
                          engine::FromEuler({0, 0, -place.rotation}), {place.scale, 1});
    renderer->colorOverride = blockData.colorComponentData.colorA;
    // The component is absent until the piece has first turned in play.
    SetEnabledIfAlive(Owner()->GetComponent<PhysicsRotate>(), false);
}

// The z falls as the order rises, with a jump between three bands: order -1 gives 1.65, 0 gives
// 0.45, 10 gives -0.55 and 11 gives -4.1.
float ZemBlock::GetProperZ(float zOrder) {
    return (zOrder < 0 ? 1.55f : zOrder < 11 ? 0.45f : -3.0f) - 0.1f * zOrder;
}

// The part after the last slash. Without a slash rfind gives npos, which wraps to 0 when 1 is
// added, so the whole name is returned.
std::string ZemBlock::SymbolName(const engine::Sprite& symbol) {
    return symbol.AssetName().substr(symbol.AssetName().rfind('/') + 1);
}

const List<Ptr<engine::Sprite>>& ZemBlock::GetSpriteList() const {
    return GetConfigData<PhysicsCustomSymbolBlockSettings>()->textures;
}

void ZemBlock::ContentUpdated() {
    Decoration::ContentUpdated();
    // Made once and hung on the container, so later content updates reuse it.
    if (!_rootNode) _rootNode = SceneObject::Create("RootNode", _container);
    Discard();
    ResetHandleIcon();
}

void ZemBlock::Discard() {
    while (!_pieces.empty()) RemoveChild(_pieces.back());
    const std::string& json = Record<ZemBlockData>().json;
    if (json.empty()) {
        // A block without text starts with the first symbol. The scale must be given, as its
        // default of 0 would leave the piece without any size.
        InitChildWithBlockData({SymbolName(*GetSpriteList().front()), {.scale = {1, 1}}});
        SaveBlockDatas();
    } else {
        // Each piece is a JSON text of its own inside the list, so a damaged one is skipped and
        // the rest still load. A damaged list gives no pieces, and the record keeps its text until
        // the next save.
        for (const std::string& text : TryRead<List<std::string>>(json).value_or(List<std::string>()))
            if (const std::optional<PieceData> piece = TryRead<PieceData>(text))
                InitChildWithBlockData(*piece);
    }
    ResortAllByZOrder();
}

// Neither sorts nor saves; Discard does the sorting once all pieces exist. Apply comes last
// because it reads both the renderer and the data, and the name is used before the piece is moved
// from.
Ref<BlockComponent> ZemBlock::InitChildWithBlockData(PieceData piece) {
    const Ref<SceneObject> object = SceneObject::Create(piece.spriteName, _rootNode);
    const Ref<BlockComponent> child = _pieces.emplace_back(object->AddComponent<BlockComponent>());
    child->renderer = object->AddComponent<engine::SpriteRenderer>();
    child->renderer->SetSprite(
        GetSpriteList().Find([&](const auto& symbol) { return SymbolName(*symbol) == piece.spriteName; }));
    child->renderer->SetSize({1, 1});
    child->blockData = std::move(piece);
    child->Apply();
    return child;
}

// Taken by value, since Discard passes the list's own last element, which Remove takes out before
// the owner is destroyed.
void ZemBlock::RemoveChild(Ref<BlockComponent> piece) {
    _pieces.Remove(piece);
    piece->Owner()->DestroyNow();
}

void ZemBlock::ResortAllByZOrder() {
    // Separates pieces of equal order, the later ones getting the lower z: two pieces of order 0
    // lie at 0.45 and 0.449. An order step is 0.1, so the lead equals a whole step at the 101st
    // piece.
    float lead = 0;
    for (const Ref<BlockComponent>& piece : _pieces) {
        const auto order = static_cast<float>(piece->blockData.transformComponentData.zOrder);
        piece->Owner()->SetPosition({Vec2(piece->Owner()->Position()), GetProperZ(order) - lead});
        lead += 0.001f;
    }
}

// With `added`, gives the text the block would have with one more piece, without creating it.
std::string ZemBlock::PiecesText(const PieceData* added) const {
    List<std::string> texts;
    for (const Ref<BlockComponent>& piece : _pieces) texts.push_back(engine::ToJsonText(piece->blockData));
    if (added) texts.push_back(engine::ToJsonText(*added));
    return engine::ToJsonText(texts);
}

void ZemBlock::SaveBlockDatas() {
    Record<ZemBlockData>().json = PiecesText();
    NotePlacesChanged();
}

void ZemBlock::ResetHandleIcon() const {
    GetHandleIcon()->GetComponent<engine::Renderer>()->SetEnabled(
        CurrentGameState() == GameStateDefine::Edit && AreSignsShown());
}

void ZemBlock::EnterPlayState() {
    GetHandleIcon()->SetActive(false);
    for (const Ref<BlockComponent>& child : _pieces) {
        const PieceData& piece = child->blockData;
        if (const float speed = piece.rotateComponentData.rotateSpeed; !engine::Approximately(speed, 0)) {
            // A piece that turned in an earlier run still has the component, switched off by
            // Apply, so it is reused.
            const auto spin = child->Owner()->GetOrAddComponent<PhysicsRotate>();
            spin->SetEnabled(true);
            spin->inverse = -1;
            spin->speed = speed;
        }
        const BlinkMode mode = piece.blinkComponentData.blinkMode;
        // Pieces that flash as the player passes are left to QueueFlashes.
        if (piece.colorComponentData.colorMode == ColorMode::None ||
            (mode != BlinkMode::FixedTime && mode != BlinkMode::Music))
            continue;
        const BlinkCacheData blink = BlinkOf(piece);
        PhysicsIndependentBlink::AddOrCreate(KeyOf(piece.spriteName, blink), blink, child->renderer);
    }
    QueueFlashes();
}

void ZemBlock::QueueFlashes() const {
    for (const Ref<BlockComponent>& child : _pieces) {
        const PieceData& piece = child->blockData;
        if (piece.colorComponentData.colorMode == ColorMode::None ||
            piece.blinkComponentData.blinkMode != BlinkMode::Character)
            continue;
        const auto flash = Make<BlinkData>();
        // The flash point is shifted along x from the piece: with the default offset of -1.5, a
        // piece at x 10 flashes at 8.5.
        flash->position = child->Owner()->Position() + Vec3(piece.blinkComponentData.collideXOffset, 0, 0);
        flash->duration = piece.blinkComponentData.collideBlinkDuration;
        flash->defaultColor = piece.colorComponentData.colorA;
        // BlinkOf supplies only the colours here; the duration comes from the collide setting
        // above.
        flash->startColor = BlinkOf(piece).StartColor();
        flash->endColor = BlinkOf(piece).EndColor();
        flash->meshRenderer = child->renderer;
        PlayerController::Instance()->AddBlinkItem(flash);
    }
}

void ZemBlock::RestoreToEdit() {
    GetHandleIcon()->SetActive(true);
    // The blinks are cleared before Apply, which then puts back the first colour and the unturned
    // pose and stops the spin.
    PhysicsIndependentBlink::Clear();
    for (const Ref<BlockComponent>& child : _pieces) child->Apply();
}

Ptr<IPanelEditableData> ZemBlock::GetEditData() { return &Record<ZemBlockData>(); }

} // namespace Script
