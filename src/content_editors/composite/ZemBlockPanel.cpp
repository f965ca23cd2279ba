/*
 * Runs the editing session of a composite block: its opening and closing, preview, zoom, symbol
 * list and keys. OnShow takes the block, builds the guides and a camera that draws into
 * _renderTexture, and notes the pieces' text. OnHide takes this down and sets _block to null,
 * which stops the work in OnFrame. Edits act on the live pieces at once, and Save writes them to
 * the record. Places of pieces are relative to the block, and PlaceOf turns pointer positions into
 * them.
 */
#include "content_editors/composite/ZemBlockPanel.h"

#include "content_editors/PreviewCamera.h"
#include "core/application/GameApplication.h"
#include "core/stage/Stage.h"
#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/Layers.h"
#include "engine/text/Localization.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "objects/model/ObjectType.h"
#include "physics/PhysicsNames.h"
#include "shell/game/HotKeyModule.h"
#include "shell/ui/Alert.h"

namespace Script {
namespace {

using engine::Input, engine::Key;

// Side of the square preview picture in pixels. PlaceOf scales by it too, so the texture and that
// sum must share this number.
constexpr int kPictureSide = 1280;
/// The preview draws this layer alone: the block's pieces while it draws, and the guides around them.
constexpr auto kPreviewLayer = PhysicsLayer::CompositePreview;
/// Half of what the preview shows at 100%.
constexpr float kViewSize = 8;

std::string FirstKeyOf(HotKeyActionDefine action) {
    const HotKeyList* keys = HotKeyModule::GetEditorHotKeyList(action);
    return keys && !keys->empty() ? std::string(keys->front()) : "";
}

} // namespace

void ZemBlockPanel::Describe(engine::Type<ZemBlockPanel>& type) {
    using Self = ZemBlockPanel;
    type.Base<CommonPanel>()
        .Field("editArea", &Self::_editArea)
        .Field("previewRawImage", &Self::_previewRawImage)
        .Field("zoomingText", &Self::_zoomingText)
        .Field("zOrderText", &Self::_zOrderText)
        .Field("showGridBtn", &Self::_showGridBtn)
        .Field("alignBtn", &Self::_alignBtn)
        .Field("graphButtonSample", &Self::_graphButtonSample)
        .Field("guidesTemplate", &Self::_guidesTemplate)
        .Field("helpPanel", &Self::_helpPanel)
        .Field("tips", &Self::_tips)
        .Field("inspector", &Self::_inspector)
        .Field("singleColorPanel", &Self::_singleColorPanel)
        .Field("multiColorPanel", &Self::_multiColorPanel)
        .Field("blinkPanel", &Self::_blinkPanel)
        .Field("blinkFixedTimePanel", &Self::_blinkFixedTimePanel)
        .Field("blinkFollowCharacterPanel", &Self::_blinkFollowCharacterPanel)
        .Field("pickerPanel", &Self::_pickerPanel)
        .Field("colorModeDropdown", &Self::_colorModeDropdown)
        .Field("blinkModeDropdown", &Self::_blinkModeDropdown)
        .Field("colorA", &Self::_colorA)
        .Field("colorB", &Self::_colorB)
        .Field("colorPicker", &Self::_colorPicker)
        .Method("Save", &Self::Save)
        .Method("Leave", &Self::Leave)
        .Method("ZoomIn", &Self::ZoomIn)
        .Method("ZoomOut", &Self::ZoomOut)
        .Method("Duplicate", &Self::Duplicate)
        .Method("Delete", &Self::Delete)
        .Method("Raise", &Self::Raise)
        .Method("Lower", &Self::Lower)
        .Method("ClosePicker", &Self::ClosePicker)
        .Method("CancelPicker", &Self::CancelPicker);
}

List<ObjectType> ZemBlockPanel::GetObjectTypes() const { return {ObjectType::ZemBlock}; }

void ZemBlockPanel::OnInited() {
    EditCommonPanel::OnInited();
    _editArea->onPress += {this, &ZemBlockPanel::OnPress};
    _editArea->onDrag += {this, &ZemBlockPanel::OnDrag};
    _editArea->onEndDrag += {this, &ZemBlockPanel::OnEndDrag};
    // Moves the camera against the pointer, so the spot that was grabbed stays under it: a pointer
    // that travels 1 unit right takes the camera 1 unit left. The centre of the view stays within
    // kReach of the block's on both axes, and the camera keeps its depth.
    _editArea->onPan +=
        {this, [this](const engine::PointerEvent& pointer) {
             const Vec2 center = _block->GetPosition();
             SceneObject& camera = *_previewCamera->Owner();
             const Vec2 to = Vec2(camera.Position()) + PlaceOf(pointer.position - pointer.delta) -
                             PlaceOf(pointer.position);
             camera.SetPosition({glm::clamp(to, center - kReach, center + kReach), camera.Position().z});
         }};
    // Reads _guides when the toggle changes, since OnShow makes new ones each time.
    _showGridBtn->onValueChanged += {this, [this](bool on) { _guides->Find("Grid")->SetActive(on); }};
    WireInspector();
    AddTip("DuplicateBtn", "piece_tip_copy", [] { return FirstKeyOf(HotKeyActionDefine::Copy); });
    AddTip("DeleteBtn", "piece_tip_delete", [] { return FirstKeyOf(HotKeyActionDefine::DeleteBlock); });
    AddTip("alignBtn", "piece_tip_align", [] { return "O"; });
    AddTip("showGridBtn", "piece_tip_grid", [] { return "L"; });
}

void ZemBlockPanel::AddTip(const char* button, const char* term, std::function<std::string()> key) {
    const Ref<SceneObject> object = Owner()->FindDeep(button);
    object->AddComponent<HoverArea>()->onHover +=
        {this, [=, this](bool hovered) {
             _tips->SetActive(hovered);
             if (!hovered) return;
             _tips->GetComponentInChildren<engine::Text>()->SetText(
                 fmt::format("{} ({})", engine::Localization::Translate(term), key()));
             _tips->SetPosition(
                 {_tips->Position().x, engine::RectTransform::Of(*object)->ScreenRect().Center().y, 0});
         }};
}

// The order matters: BuildSymbolList reads _block, the camera needs the guides and the texture,
// the outline needs a camera that has its target, and SetZoom writes to that camera. The text
// taken at the end is the state that Leave compares with.
void ZemBlockPanel::OnShow() {
    _block = _editObject.Cast<ZemBlock>();
    // The level editor's frame around the selected block is drawn for every camera: the stage would show it
    // around the first piece, and the outline would take it for a piece.
    _block->SetSelectedFrameVisible(false);
    if (!_renderTexture) {
        _previewRawImage->SetTexture(_renderTexture = Make<engine::RenderTarget>(kPictureSide, kPictureSide));
        BuildSymbolList();
    }
    // Still set only if the panel is shown again without a hide between, as OnHide clears it.
    if (_guides) _guides->Destroy();
    _guides = engine::Instantiate(_guidesTemplate);
    _guides->SetPosition({Vec2(_block->GetPosition()), 0});
    _previewCamera = AddPreviewCamera(_guides, _block->GetPosition(), _renderTexture);
    _outlineManager = _previewCamera->Owner()->AddComponent<OutlineManager>();
    _outlineManager->Init();
    ShowTheBlockAlone();
    SetZoom(_zoom);
    _showGridBtn->SetIsOnSilently(true);
    _tips->SetActive(false);
    // Paired with ResumeGizmosVisible in OnHide.
    _gameApplication->AppStage()->SuspendGizmosVisible();
    Select({});
    _savedPieces = _block->PiecesText();
}

void ZemBlockPanel::ShowTheBlockAlone() {
    // What lies around the block in the level would stand among its pieces as if it were one of them.
    const int layer = engine::Layers::Named(kPreviewLayer);
    _guides->Visit(engine::Among::All, [layer](SceneObject& object) { object.SetLayer(layer); });
    _previewCamera->layerMask = engine::Layers::Mask({kPreviewLayer});
    const auto layers = std::make_shared<List<int>>();
    // The pieces are on the preview layer only while this camera draws, so other cameras go on
    // seeing them on their own layers. Both handlers share the list of layers to put back.
    _previewCamera->beforeCull += {this, [this, layers, layer] {
                                       layers->clear();
                                       for (const Ref<BlockComponent>& piece : _block->GetAllBlocks()) {
                                           layers->push_back(piece->Owner()->Layer());
                                           piece->Owner()->SetLayer(layer);
                                       }
                                   }};
    _previewCamera->afterRender += {this, [this, layers] {
                                        const auto& pieces = _block->GetAllBlocks();
                                        // Layers are matched to pieces by position, and the double
                                        // bound keeps the index valid if the number of pieces has
                                        // changed in between.
                                        for (int i = 0; i < layers->Count() && i < pieces.Count(); ++i)
                                            pieces[i]->Owner()->SetLayer((*layers)[i]);
                                    }};
}

void ZemBlockPanel::Save() {
    // Moved pieces are written with more digits, which nothing else counts before they reach the record.
    if (!HasRoomFor()) return;
    // Written before Hide, since OnHide calls Discard, which would otherwise drop the changes.
    _block->SaveBlockDatas();
    Hide();
}

void ZemBlockPanel::Leave() {
    // The colour sheet is the layer in front, which the way back closes first, as Back does.
    if (_pickerPanel->IsActiveSelf()) return CancelPicker();
    // Compares texts, so pieces that were changed and then put back just as they were close
    // without a question.
    if (!_block || _block->PiecesText() == _savedPieces) return Hide();
    Alert::ConfirmLoss("setting_quit_info", {this, [this] { Hide(); }});
}

void ZemBlockPanel::OnHide() {
    EditCommonPanel::OnHide();
    if (!_block) return;
    // Deselects while the pieces still exist, because Discard rebuilds them and the selection
    // would refer to old ones.
    Select({});
    _block->Discard();
    _block->ResetHandleIcon();
    _block->SetSelectedFrameVisible(true);
    _block = nullptr;
    _guides->SetActive(false);
    std::exchange(_guides, nullptr)->Destroy();
    _gameApplication->AppStage()->ResumeGizmosVisible();
}

void ZemBlockPanel::BuildSymbolList() {
    for (const Ptr<engine::Sprite>& sprite : _block->GetSpriteList()) {
        const Ref<SceneObject> button = engine::Instantiate(_graphButtonSample, _graphButtonSample->Parent());
        button->SetName(ZemBlock::SymbolName(*sprite));
        button->SetActive(true);
        button->Find("Symbol")->GetComponent<engine::Image>()->SetSprite(sprite);
        const Ref<engine::Toggle> toggle = _symbols.emplace_back(button->GetComponent<engine::Toggle>());
        // A click on a symbol first drops the selected piece. Switching off the chosen symbol
        // leaves none chosen.
        toggle->onValueChanged += {this, [=, this](bool on) {
                                       Select({});
                                       ChooseSymbol(on ? toggle : nullptr);
                                   }};
    }
}

void ZemBlockPanel::ChooseSymbol(Ref<engine::Toggle> symbol) {
    _chosenSymbol = symbol;
    // Set silently, or each change would run the toggle's handler and come back here. A null
    // symbol turns all of them off.
    for (const Ref<engine::Toggle>& other : _symbols) other->SetIsOnSilently(other == symbol);
}

void ZemBlockPanel::SetZoom(int percent) {
    _zoom = std::clamp(percent, 50, 200);
    // A higher percentage shows less of the world: 200% gives a size of 4, 100% gives 8 and 50%
    // gives 16.
    _previewCamera->size = kViewSize * 100 / static_cast<float>(_zoom);
    _zoomingText->SetText(fmt::format("{}%", _zoom));
}

// Goes from the screen to a fraction of the edit area, to a pixel of the picture, to the world,
// and then to the block's own frame. The middle of the area is 0.5 on each axis, so pixel 640,
// which comes out as (0, 0) while the camera stands over the block.
Vec2 ZemBlockPanel::PlaceOf(Vec2 screenPoint) const {
    const Rect area = _editArea->Rectangle().ScreenRect();
    return _previewCamera->ScreenToWorld((screenPoint - area.Min()) / area.Size() * Vec2(kPictureSide)) -
           _block->GetPosition();
}

// Handles the two actions whose keys can be rebound; the fixed keys are polled in OnFrame. Copy
// and delete stop here without reaching the base class, and no key reaches it while text is being
// typed.
bool ZemBlockPanel::OnKeyDown(const std::string& key) {
    if (Input::IsEnteringText()) return false;
    if (HotKeyModule::IsEditorKeyByAction(HotKeyActionDefine::Copy, key))
        Duplicate();
    else if (HotKeyModule::IsEditorKeyByAction(HotKeyActionDefine::DeleteBlock, key))
        Delete();
    else
        return EditCommonPanel::OnKeyDown(key);
    return false;
}

void ZemBlockPanel::OnFrame() {
    if (!_block) return;
    // Comes before the text check, so the wheel zooms even while a field is being typed in.
    if (const float wheel = Input::Wheel().y;
        wheel != 0 && _editArea->Rectangle().ContainsScreenPoint(Input::PointerPosition()))
        wheel > 0 ? ZoomIn() : ZoomOut();
    if (Input::IsEnteringText()) return;
    // Not the silent setter: the handler from OnInited has to run to show or hide the grid.
    if (Input::WasPressed(Key::L)) _showGridBtn->SetIsOn(!_showGridBtn->IsOn());
    if (Input::WasPressed(Key::O)) _alignBtn->SetIsOn(!_alignBtn->IsOn());
    if (Input::WasPressed(Key::Equals)) Raise();
    if (Input::WasPressed(Key::Minus)) Lower();
    if (Input::WasPressed(Key::P))
        _guides->Find("Origin")->SetActive(!_guides->Find("Origin")->IsActiveSelf());
    if (Input::WasPressed(Key::Space)) {
        ChooseSymbol({});
        Select({});
    }
    HandleHeldKeys();
}

void ZemBlockPanel::HandleHeldKeys() {
    struct Nudge {
        Key key;
        Vec2 step;
        float turn;
    };
    constexpr float kStep = 0.01f, kRepeatDelay = 0.4f;
    constexpr Nudge kNudges[] = {{Key::UpArrow, {0, kStep}, 0},    {Key::RightArrow, {kStep, 0}, 0},
                                 {Key::LeftArrow, {-kStep, 0}, 0}, {Key::DownArrow, {0, -kStep}, 0},
                                 {Key::LeftBracket, {}, -1},       {Key::RightBracket, {}, 1}};
    // The first match in table order wins, so two keys held together do not add up: Up and Right
    // move the piece up only. WasPressed also catches a tap that is over within the frame.
    const auto held = std::ranges::find_if(
        kNudges, [](const Nudge& nudge) { return Input::IsHeld(nudge.key) || Input::WasPressed(nudge.key); });
    if (held == std::end(kNudges)) return;
    // The time is 0 in the frame of the press, which gives one step at once. Then nothing moves
    // until 0.4 seconds have passed, and from there each frame adds a step: at 60 frames a second,
    // 0.6 units a second.
    _keyHeldFor = Input::WasPressed(held->key) ? 0 : _keyHeldFor + engine::Time::Delta();
    if (_keyHeldFor > 0 && _keyHeldFor < kRepeatDelay) return;
    Edit([&](PieceData& piece) {
        TransformComponentData& place = piece.transformComponentData;
        // Stops at the reach on each axis: 6.995 plus 0.01 gives 7.
        place.localPosition = glm::clamp(place.localPosition + held->step, -kReach, kReach);
        place.rotation = std::clamp(place.rotation + held->turn, -360.0f, 360.0f);
    });
}

} // namespace Script
