/*
 * Passes a request in the OpenFileName form on to the engine's file picker.
 */
#include "audio/ui/OpenFileDlg.h"

#include "engine/text/Unicode.h"
#include "engine/ui/FilePicker.h"

namespace Script {

void OpenFileDlg::OpenFileSelectDialog(OpenFileName file, Action<const OpenFileName&> completeFunc) {
    if (engine::FilePicker::IsOpen()) return;
    engine::FilePicker::Request request{.titleTerm = file.title, .startFolder = file.initialDir};
    // Without a NUL, find gives npos, and adding 1 wraps to 0, so the whole filter is read as
    // patterns. "*.jpg" becomes ".jpg", while "*.*" adds no extension.
    for (const std::string& pattern :
         engine::unicode::Split(file.filter.substr(file.filter.find('\0') + 1), ";"))
        if (pattern.starts_with("*.") && pattern != "*.*") request.extensions.push_back(pattern.substr(1));

    engine::FilePicker::Open(request, [=](const std::optional<engine::Path>& chosen) mutable {
        if (!chosen) return;
        file.file = chosen->string();
        completeFunc(file);
    });
}

} // namespace Script
