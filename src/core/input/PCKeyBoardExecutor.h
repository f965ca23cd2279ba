#pragma once

#include "core/input/IIOInputExecutor.h"

namespace ZemCore {

class KeyboardRecognizer;

/// Passes key reports to the receiver, if there is one.
class PCKeyBoardExecutor : public Counted, public IKeyboardExecutor {
public:
    /// A phone has no keyboard but its back key, for which Escape stands.
    static constexpr const char* kBackKey = "Escape";

    explicit PCKeyBoardExecutor(bool backKeyOnly = false) : _backKeyOnly(backKeyOnly) {}

    void BindTo(Ref<SceneObject> inputObject) override;
    void Start() override;
    void Stop() override;
    void UpdateKeyboardHandler(Link<IkeyboardHandler> handler) override { _handler = std::move(handler); }

private:
    void OnKeyDown(const KeyboardInfo& info) const;
    void OnKeyUp(const KeyboardInfo& info) const;
    void OnKeyHeld(const KeyboardInfo& info) const;

    bool Passes(const std::string& key) const { return _handler && (!_backKeyOnly || key == kBackKey); }

    Ref<KeyboardRecognizer> _recognizer;
    Link<IkeyboardHandler> _handler;
    bool _backKeyOnly;
};

} // namespace ZemCore
