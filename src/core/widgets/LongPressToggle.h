#pragma once

#include "core/Prelude.h"
#include "engine/ui/Toggle.h"

namespace ZemCore {

/// A toggle that also tells when it has been held for over a second, and when that press ends.
class LongPressToggle : public engine::Toggle {
public:
    Event<> longPress, longPressCancel;

    static void Describe(engine::Type<LongPressToggle>& type);

protected:
    void OnVisualState(engine::VisualState state, bool instant) override;
    void OnFrame() override;
    void OnDisabled() override;

private:
    bool _isPress = false;
    bool _activeLongPress = false;
    float _lastPressTime = 0;
};

} // namespace ZemCore
