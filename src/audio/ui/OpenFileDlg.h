#pragma once

#include "core/Prelude.h"

namespace Script {

/// A request to pick one file.
struct OpenFileName {
    /// A name for the kind of file, a NUL, and patterns such as "*.jpg;*.png".
    std::string filter;
    std::string initialDir;
    /// A term.
    std::string title;
    /// On completion, the path that was chosen.
    std::string file;
};

class OpenFileDlg {
public:
    /// Calls back only if a file is chosen. Does nothing while a dialog is open.
    static void OpenFileSelectDialog(OpenFileName file, Action<const OpenFileName&> completeFunc);
};

} // namespace Script
