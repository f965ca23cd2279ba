#include "core/input/KeyboardRecognizer.h"

#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/FilePicker.h"

namespace ZemCore {

bool KeyboardRecognizer::IsTyping() {
    const Ref<engine::EventSystem> ui = engine::EventSystem::Current();
    return (ui && ui->IsTyping()) || engine::FilePicker::IsOpen();
}

void KeyboardRecognizer::OnFrame() {
    const bool typing = IsTyping();
    // One receiver's fault must not swallow the release of another key.
    for (const engine::KeyEvent& event : engine::Input::KeyEvents())
        if (event.key != engine::Key::None) engine::Guarded("Key", [&] { Report(event, typing); });
}

void KeyboardRecognizer::Report(const engine::KeyEvent& event, bool typing) {
    const std::string name = engine::KeyName(event.key);
    _info.IsShiftDown = event.modifiers.shift;
    _info.IsCtrlDown = event.modifiers.control;
    _info.IsAltDown = event.modifiers.alt;
    _info.IsCommand = event.modifiers.command;

    if (!event.down) {
        // A key whose press went to a text field is released there too.
        if (!_info.DownList.Remove(name)) return;
        _info.UpKey = name;
        return KeyUpEvent(_info);
    }
    if (typing) return;
    KeyHeldEvent(_info);
    if (_info.DownList.Contains(name)) return;
    _info.DownKey = name;
    _info.DownList.push_back(name);
    KeyDownEvent(_info);
}

} // namespace ZemCore
