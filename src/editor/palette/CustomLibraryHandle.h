#pragma once

namespace Script {

class CustomLibraryHandle {
public:
    /// Adds the editor's selection to the library as a group, with a thumbnail, or says why it cannot.
    static void Create();
};

} // namespace Script
