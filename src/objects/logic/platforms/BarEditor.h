#pragma once

#include "objects/model/IBarEditObject.h"

namespace Script {

class EditObject;

/// The editing of an object whose shape is set by dragging its ends from cell to cell. The record follows
/// each move; the grid follows when the end is let go, and whatever the new shape covers is removed. Points
/// are relative to the object's position.
class BarEditor : public IBarEditObject {
public:
    void MoveToGrid(Vec2 cell) override;
    void EditEnd(Vec2 cell) override;

protected:
    explicit BarEditor(EditObject& object) : _object(object) {}

    /// Where a finger at that point asks the end to go; nothing if it is too far off to mean the end.
    virtual std::optional<Vec2> Aim(int /*end*/, Vec2 point) const { return point; }
    virtual bool CanMoveTo(int end, Vec2 point) const = 0;
    /// Changes the record and the view.
    virtual void MoveEnd(int end, Vec2 point) = 0;
    /// The cells of the shape as the record has it now.
    List<Vec2> ShapeCells() const;
    /// Whether the object comes in front of the others while an end is held.
    virtual bool ComesForward() const { return true; }

    /// Each end has a long press and a move bar below it.
    void BindEnds(List<Ref<SceneObject>> ends);
    void SetEndsTouchable(bool touchable) const;
    /// Without arrows.
    void ShowGrips(bool visible) const;
    /// Throws for a shape that no stage could hold, as only a damaged record describes.
    static void RequireFit(Vec2 corner, Vec2 cells);

private:
    void Grab(int end);
    /// Brings the object in front while it is edited, and puts it back where it stood.
    void SetForward(bool forward);
    void UpdateDirectionBar() const;
    void DrawLocation(const List<Vec2>& cells) const;

    EditObject& _object;
    List<Ref<SceneObject>> _ends;
    int _currentEnd = -1;
    float _restingDepth = 0;
};

/// An object of the kind `Base` with such ends.
template <class Base>
class BarEditable : public Base, public BarEditor {
public:
    template <class Data>
    explicit BarEditable(Ptr<Data> data)
        : Base(std::move(data)), BarEditor(static_cast<EditObject&>(*this)) {}

    void RestoreToEdit() override {
        Base::RestoreToEdit();
        SetEndsTouchable(true);
    }
    void Destroy() override {
        EnterEditEvent.Clear();
        Base::Destroy();
    }

protected:
    void OnLifted() override {
        Base::OnLifted();
        ShowGrips(true);
    }
    void OnLocated() override {
        Base::OnLocated();
        ShowGrips(false);
        SetEndsTouchable(true);
    }
    void EnterEditPlayState() override {
        Base::EnterEditPlayState();
        SetEndsTouchable(false);
    }
};

} // namespace Script
