#pragma once

#include "shell/game/GameModuleBase.h"

namespace Script {

class RestrictWordFilterData;

/// Finds banned words in what players write. Words match exactly, and anywhere in the text.
class RestrictWordFilterModule : public GameModuleBase {
public:
    /// True if the text holds a banned word.
    static bool Validate(std::string_view text);
    /// Texts are refused rather than masked, so this gives the text as it is.
    static std::string Filter(std::string text, std::string_view /*replacement*/) { return text; }

protected:
    void OnInited() override;

private:
    Ptr<RestrictWordFilterData> _keywordData;
};

} // namespace Script
