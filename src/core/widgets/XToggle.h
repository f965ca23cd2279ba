#pragma once

#include "core/Prelude.h"
#include "engine/ui/Toggle.h"

namespace ZemCore {

/// A toggle that reports its page on every click, whether or not that changed it.
class XToggle : public engine::Toggle {
public:
    Action<int> OnClick;
    int Id = 0;

    static void Describe(engine::Type<XToggle>& type) { type.Base<Toggle>().Field("Id", &XToggle::Id); }

    void SetPageId(int id) { Id = id; }
    void OnPointerClick(engine::PointerEvent& event) override {
        Toggle::OnPointerClick(event);
        OnClick(Id);
    }
};

} // namespace ZemCore
