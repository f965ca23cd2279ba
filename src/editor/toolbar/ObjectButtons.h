#pragma once

#include "editor/toolbar/ToolButton.h"

namespace Script {

// The buttons that act on the level's objects.

class IPanelEditableObject;

/// Shown while something is selected.
class DeleteBtn : public ToolButton {
public:
    DeleteBtn() : ToolButton(UIAudioEvent::CLICK) {}

protected:
    void OnInited() override;
    void OnEditState() override { SetVisible(false); }
    void OnClick() override;

private:
    void OnBlockSelect(const CoreEvent& event);
};

class PasteBtn : public ToolButton {
public:
    PasteBtn() : ToolButton(UIAudioEvent::CLICK, HotKeyActionDefine::Copy) {}

protected:
    void OnClick() override;
};

/// Lit while the editor selects with a frame.
class MultipleSelectBtn : public ToolButton {
public:
    MultipleSelectBtn() : ToolButton(UIAudioEvent::EDIT) {}

protected:
    void OnInited() override;
    void OnClick() override;

private:
    void OnEnterState(const CoreEvent& event);
};

/// Shown while an object with properties is chosen; opens its panel.
class PropertyBtn : public ToolButton {
public:
    PropertyBtn() : ToolButton(std::nullopt, HotKeyActionDefine::PropertyEdit) {}

protected:
    void OnInited() override;
    void OnEditState() override { SetVisible(false); }
    void OnClick() override;

private:
    void OnObjectChosen(const CoreEvent& event);

    Link<IPanelEditableObject> _currentEdit;
};

/// Brings the start point of test runs to the middle of the view.
class MoveStartPointToCenterBtn : public ToolButton {
public:
    MoveStartPointToCenterBtn() : ToolButton(UIAudioEvent::EDIT) {}

protected:
    void OnClick() override;
};

} // namespace Script
