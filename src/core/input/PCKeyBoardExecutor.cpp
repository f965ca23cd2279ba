/*
 * Joins the three key events of the recognizer that `BindTo` adds and hands on a report if
 * `Passes` lets its key through, so `BindTo` has to run before `Start` or `Stop`.
 */
#include "core/input/PCKeyBoardExecutor.h"

#include "core/input/KeyboardRecognizer.h"

namespace ZemCore {

void PCKeyBoardExecutor::BindTo(Ref<SceneObject> inputObject) {
    _recognizer = inputObject->AddComponent<KeyboardRecognizer>();
}

void PCKeyBoardExecutor::Start() {
    _recognizer->KeyDownEvent += {this, &PCKeyBoardExecutor::OnKeyDown};
    _recognizer->KeyUpEvent += {this, &PCKeyBoardExecutor::OnKeyUp};
    _recognizer->KeyHeldEvent += {this, &PCKeyBoardExecutor::OnKeyHeld};
}

void PCKeyBoardExecutor::Stop() {
    _recognizer->KeyDownEvent -= {this, &PCKeyBoardExecutor::OnKeyDown};
    _recognizer->KeyUpEvent -= {this, &PCKeyBoardExecutor::OnKeyUp};
    _recognizer->KeyHeldEvent -= {this, &PCKeyBoardExecutor::OnKeyHeld};
}

void PCKeyBoardExecutor::OnKeyDown(const KeyboardInfo& info) const {
    if (Passes(info.DownKey)) _handler->OnKeyDown(info);
}

// Judged by `UpKey`, as `DownKey` may name another key: with A held, then B pressed and A
// released, `DownKey` is B and `UpKey` is A.
void PCKeyBoardExecutor::OnKeyUp(const KeyboardInfo& info) const {
    if (Passes(info.UpKey)) _handler->OnKeyUp(info);
}

void PCKeyBoardExecutor::OnKeyHeld(const KeyboardInfo& info) const {
    if (Passes(info.DownKey)) _handler->OnKeyHeld(info);
}

} // namespace ZemCore
