#pragma once

#include "shell/config/ConfigObject.h"

namespace Script {

/// The pieces of suggested nicknames.
class NicknameConfigData : public ConfigObject {
public:
    List<std::string> aPart;
    List<std::string> bPart;
    List<std::string> cPart;

    static void Describe(engine::Type<NicknameConfigData>& type);

    std::string GetRandomNickname() const;
};

} // namespace Script
