#pragma once

#include "shell/config/ConfigObject.h"

namespace Script {

struct TagData : Counted {
    int Id = 0;
    std::string Name;
    std::string Detail;

    static void Describe(engine::Type<TagData>& type);
};

/// The tags that an uploaded level can carry.
class TagConfigData : public ConfigObject {
public:
    List<Ptr<TagData>> datas;

    static void Describe(engine::Type<TagConfigData>& type);
};

} // namespace Script
