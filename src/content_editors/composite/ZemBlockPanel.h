#pragma once

#include "content_editors/PointerAreas.h"
#include "content_editors/composite/OutlineManager.h"
#include "editor/panels/EditCommonPanel.h"
#include "engine/render/Camera.h"
#include "engine/render/Picture.h"
#include "engine/ui/ColorPicker.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "objects/logic/looks/ZemBlock.h"

namespace Script {

/// The editor of a composite block. It works on the pieces in the level; leaving without a save rebuilds
/// them.
class ZemBlockPanel : public EditCommonPanel {
public:
    static void Describe(engine::Type<ZemBlockPanel>& type);
    List<ObjectType> GetObjectTypes() const override;
    bool OnKeyDown(const std::string& key) override;
    /// Where a duplicate of a piece lies: a cell to its right, or to its left where that would pass the
    /// reach.
    static PieceData CopyBeside(PieceData piece);

protected:
    void OnInited() override;
    void OnShow() override;
    void OnHide() override;
    void OnFrame() override;
    void OnKeyClose() override { Leave(); }

private:
    void ShowTheBlockAlone();
    using Piece = Ref<BlockComponent>;

    /// A slider and a field for one number of the selected piece.
    struct NumberRow {
        Ref<engine::Slider> slider;
        Ref<engine::InputField> field;
        float& (*value)(PieceData&);
    };

    /// How far from the block's centre a piece may lie.
    static constexpr float kReach = 7;

    void Save();
    /// Asks first, as the level editor does, when pieces have changed since the last save.
    void Leave();
    void BuildSymbolList();
    /// The key is asked for each time, since it can be bound anew.
    void AddTip(const char* button, const char* term, std::function<std::string()> key);
    void ZoomIn() { SetZoom(_zoom + 10); }
    void ZoomOut() { SetZoom(_zoom - 10); }
    void SetZoom(int percent);
    /// Relative to the block.
    Vec2 PlaceOf(Vec2 screenPoint) const;
    void HandleHeldKeys();

    void ChooseSymbol(Ref<engine::Toggle> symbol);
    /// Whether its symbol, and not just the square around it, covers the place.
    bool Covers(const BlockComponent& piece, Vec2 place);
    void OnPress(const engine::PointerEvent& pointer);
    void OnDrag(const engine::PointerEvent& pointer);
    void OnEndDrag();
    void MoveTo(BlockComponent& piece, Vec2 place);
    void MoveGroup(Vec2 step);
    void SelectWithin(Rect area);
    void Select(Piece piece);
    void RefreshOutlines();
    void Duplicate();
    /// Whether the level, and the block's own record, have room for its pieces as they are, with one more if
    /// it is given.
    bool HasRoomFor(const PieceData* added = nullptr) const;
    void Delete();
    void Raise() { ChangeOrder(1); }
    void Lower() { ChangeOrder(-1); }
    void ChangeOrder(int step);

    void WireInspector();
    void AddRow(const char* name, float& (*value)(PieceData&));
    /// Changes the selected piece, if there is one, and shows the result.
    void Edit(const std::function<void(PieceData&)>& change);
    void RefreshInspector();
    void PickColor(Color ColorComponentData::* color);
    /// Keeps the colour chosen.
    void ClosePicker();
    /// Puts back the colour that the piece had when the sheet opened.
    void CancelPicker();

    Ref<DragArea> _editArea;
    Ref<engine::RawImage> _previewRawImage;
    Ref<engine::Text> _zoomingText, _zOrderText;
    Ref<engine::Toggle> _showGridBtn, _alignBtn;
    Ref<SceneObject> _graphButtonSample, _guidesTemplate, _helpPanel, _tips, _inspector, _singleColorPanel,
        _multiColorPanel, _blinkPanel, _blinkFixedTimePanel, _blinkFollowCharacterPanel, _pickerPanel;
    Ref<engine::Dropdown> _colorModeDropdown, _blinkModeDropdown;
    Ref<engine::Graphic> _colorA, _colorB;
    Ref<engine::ColorPicker> _colorPicker;
    List<NumberRow> _rows;
    List<Ref<engine::Toggle>> _symbols;
    Map<std::string, engine::Picture> _shapes;

    Ptr<ZemBlock> _block;
    Ptr<engine::RenderTarget> _renderTexture;
    /// The frame, the grid, the selection rectangle and the camera.
    Ref<SceneObject> _guides;
    Ref<engine::Camera> _previewCamera;
    Ref<OutlineManager> _outlineManager;
    int _zoom = 100;

    Ref<engine::Toggle> _chosenSymbol;
    Piece _selected;
    List<Piece> _group;
    enum class Drag { Piece, Group, Rectangle, Nothing } _drag = Drag::Nothing;
    Vec2 _pressPlace{}, _lastPlace{};
    Color ColorComponentData::* _pickedColor = nullptr;
    Color _colorAtPick;
    float _keyHeldFor = 0;
    /// The pieces as they were last saved, or as they were when the editor opened.
    std::string _savedPieces;
};

} // namespace Script
