#pragma once

namespace Script {

/// What the pointer does in the editor.
enum class OperationStateDefine {
    Empty,
    Draw,
    Erase,
    MultipleChoice,
    EditorMusic,
    Select,
    EditObject,
    CopyPaste
};

} // namespace Script
