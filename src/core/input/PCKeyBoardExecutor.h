#pragma once

#include "core/input/IIOInputExecutor.h"

namespace ZemCore {

class KeyboardRecognizer;

/// Passes key reports to the receiver, if there is one.
class PCKeyBoardExecutor : public Counted, public IKeyboardExecutor {
public:
    void BindTo(Ref<SceneObject> inputObject) override;
    void Start() override;
    void Stop() override;
    void UpdateKeyboardHandler(Link<IkeyboardHandler> handler) override { _handler = std::move(handler); }

private:
    void OnKeyDown(const KeyboardInfo& info) const;
    void OnKeyUp(const KeyboardInfo& info) const;
    void OnKeyHeld(const KeyboardInfo& info) const;

    Ref<KeyboardRecognizer> _recognizer;
    Link<IkeyboardHandler> _handler;
};

} // namespace ZemCore
