#pragma once

namespace engine {

class DrawList;

/// The toolkit's two stages of the frame.
class Ui {
public:
    static void ProcessInput();
    /// Does the layout that is due, and returns what all canvases show, in screen pixels.
    static const DrawList& Build();
};

} // namespace engine
