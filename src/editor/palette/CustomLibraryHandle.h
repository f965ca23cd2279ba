#pragma once

namespace Script {

class CustomLibraryHandle {
public:
    /// Adds the editor's selection to the library as a group, with a thumbnail, or says why it cannot.
    static void Create();
    /// Whether the selection holds anything that a group can keep.
    static bool CanKeepSelection();
};

} // namespace Script
