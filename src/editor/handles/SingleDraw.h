#pragma once

#include "editor/handles/OperationHandleBase.h"
#include "editor/state/StateParams.h"

namespace Script {

/// What the handles that make one object for each press share: it follows the finger until it is released.
class ObjectDraw : public OperationHandleBase, public IDrawBlock {
public:
    bool CanLocateImmediately() const override { return false; }
    void Locate(Vec2 screenPoint) override;
    void StartDrag(Vec2 /*screenPoint*/) override { Lift(); }
    void EndDrag(Vec2 screenPoint) override { Locate(screenPoint); }
    void Drag(Vec2 screenPoint) override;
    void DragDraw(Vec2 /*screenPoint*/) override {}
    void Dispose() override {}
    bool IsAreaInRange(Vec2 point) const override {
        return OperationHandleBase::IsAreaInRange(point, GetObjectDrawSize());
    }
    void RemoveLocated() override;
    void Lift() override;
    Link<IEditable> GetDrawObject() const override;

protected:
    virtual Vec3 GetObjectDrawSize() const = 0;

    /// The one made last, placed or not.
    Ptr<EditObject> _editObject;
};

/// Draws objects of one source, up to its limit. Those of one cell are placed at once and can be painted.
class SingleDraw : public ObjectDraw {
public:
    explicit SingleDraw(int srcId);

    bool CanCreated() const;
    bool Create(Vec2 point) override;
    bool CanLocateImmediately() const override { return Vec2(GetObjectDrawSize()) == Vec2(1); }
    void DragDraw(Vec2 screenPoint) override;

protected:
    virtual void OnCreated() {}
    Vec3 GetObjectDrawSize() const override;

private:
    /// `CanCreated` and room in the level, telling the player if not. What is painted over gives its room
    /// in the level to what replaces it.
    bool CheckLimit(const EditObject* replaced = nullptr) const;
    /// Makes one where the limits have been checked.
    bool Make(Vec2 point);

    int _sourceId;
    /// With the object itself, what its placing brings.
    int _objectsMade = 1;
    Vec2 _lastGrid{};
};

/// Draws objects that carry one of the player's pictures.
class CustomSingleDraw : public SingleDraw {
public:
    CustomSingleDraw(int srcId, std::optional<CustomSkinDrawParams> drawParams)
        : SingleDraw(srcId), _skinDrawParams(std::move(drawParams)) {}

protected:
    void OnCreated() override;

private:
    std::optional<CustomSkinDrawParams> _skinDrawParams;
};

/// Draws a list of records as one group block.
class GroupDraw : public ObjectDraw {
public:
    explicit GroupDraw(BlockRecords members);

    bool Create(Vec2 point) override;

protected:
    Vec3 GetObjectDrawSize() const override { return _bounds.Size(); }

private:
    BlockRecords _originalString;
    Bounds _bounds;
};

} // namespace Script
