#pragma once

#include "core/Prelude.h"
#include "engine/base/Color.h"

namespace Script {

/// The dim behind a dialog or a message box. However many are open, the screen is dimmed once: the one in
/// front dims, and those behind it are drawn clear while it is open (they still take the pointers).
class Scrim : public engine::Component {
public:
    static void Describe(engine::Type<Scrim>& type);

    /// Whether this one is the dim that is drawn.
    bool IsDrawn() const { return !_cleared; }

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnLateFrame() override;

private:
    /// Clears every dim but the one in front.
    static void Settle();
    void Clear(bool clear);

    engine::Color _own;
    bool _cleared = false;
};

} // namespace Script
