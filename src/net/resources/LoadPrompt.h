#pragma once

#include "core/Prelude.h"

namespace engine {
class Text;
}

namespace Script {

/// A label that shows each of the built-in tips once, in random order, before any comes again.
class LoadPrompt : public engine::Component {
public:
    /// Optional.
    Ref<engine::Text> PromptText;

    static void Describe(engine::Type<LoadPrompt>& type);

    void Init() { CheckTime(); }
    /// Shows the next tip at once, and another every three seconds.
    void Show();
    void Hide();
    /// Shows the next tip.
    void CheckTime();

private:
    void ReadTips();

    List<std::string> promptTexts;
    List<std::string> futurePromptTexts;
};

} // namespace Script
