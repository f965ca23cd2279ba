#pragma once

#include "editor/state/FingerHandlers.h"

namespace engine {
class SpriteRenderer;
}

namespace Script {

// The touchable tools that some objects carry in their templates. Each turns a gesture into a plain event.

namespace detail {
void SwitchCollider(const SceneObject& object, bool on);
}

/// A tool that starts disabled, and can be touched only while its carrier has enabled it.
template <class Handler>
class EditTool : public Handler {
protected:
    void OnCreated() override {
        this->SetEnabled(false);
        OnDisabled();
    }
    void OnEnabled() override { detail::SwitchCollider(*this->Owner(), true); }
    void OnDisabled() override { detail::SwitchCollider(*this->Owner(), false); }
};

/// Turns its carrier by a step. A tap counts only after a press on the bar itself.
class EditRotationBar : public EditTool<TapHandler> {
public:
    Event<> TapEvent;

    void SetVisible(bool visible);
    void OnTap(Vec2 point) override;
    /// Only the eraser sees past it.
    bool ProcessNext() override;

protected:
    void OnCreated() override;
    void OnDestroyed() override { TapEvent.Clear(); }

private:
    bool _isDown = false;
};

/// Flips a moving platform's direction.
class EditMoveDirectionBar : public TapHandler {
public:
    Event<> TapEvent;

    /// Shows it and makes it touchable, or neither.
    void SetEnabled(bool visible);
    void SetRotation(float angle);
    void OnTap(Vec2 point) override;
    bool ProcessNext() override { return false; }

protected:
    void OnCreated() override { SetEnabled(false); }
    void OnDestroyed() override { TapEvent.Clear(); }
};

class EditTapBar : public EditTool<TapHandler> {
public:
    Event<> TapEvent;
    Ref<SceneObject> Content;

    static void Describe(engine::Type<EditTapBar>& type);

    void SetContentVisible(bool visible) { Content->SetActive(visible); }
    void OnTap(Vec2 /*point*/) override { TapEvent(); }

protected:
    void OnCreated() override;
    void OnDestroyed() override { TapEvent.Clear(); }
};

/// Shows the icon of the item that has been chosen for its carrier.
class EditChooseButton : public EditTapBar {
public:
    /// Optional.
    Ref<engine::SpriteRenderer> iconSprite;

    static void Describe(engine::Type<EditChooseButton>& type);

    /// Hides the icon if there is no picture at the path.
    void SetChoosedIcon(const std::string& iconPath);
};

/// An end of something that can be stretched.
class EditLongPress : public EditTool<LongPressHandler> {
public:
    Event<Ref<EditLongPress>> LongPressEvent;

    void OnLong(Vec2 /*position*/, float /*elapsedTime*/) override { LongPressEvent(this); }

protected:
    void OnDestroyed() override { LongPressEvent.Clear(); }
};

/// Bit flags.
enum class EditDirection { None = 0, Left = 1, Up = 2, Right = 4, Down = 8 };
constexpr EditDirection operator|(EditDirection a, EditDirection b) {
    return static_cast<EditDirection>(static_cast<int>(a) | static_cast<int>(b));
}

/// The arrows that show where a grabbed end can go.
class EditMoveBarDrag : public engine::Component {
public:
    Ref<SceneObject> LeftArrow, RightArrow, UpArrow, DownArrow, Content;

    static void Describe(engine::Type<EditMoveBarDrag>& type);

    void SetVisible(bool visible) { Content->SetActive(visible); }
    void UpdateDirection(EditDirection direction);

protected:
    void OnCreated() override { SetVisible(false); }
};

class EditMoveBarHover : public FingerHoverHandler {
public:
    Event<> HoverExitEvent;

    void OnHover(HoverPhase phase, Vec2 /*position*/) override {
        if (phase == HoverPhase::Exit) HoverExitEvent();
    }
};

class EditMoveBarUp : public FingerUpHandler {
public:
    Event<Vec2> FingerUpEvent;

    void OnUp(Vec2 position) override { FingerUpEvent(position); }
};

} // namespace Script
