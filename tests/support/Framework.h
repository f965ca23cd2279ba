#pragma once

#include "core/application/GameApplication.h"
#include "core/objects/CommonObject.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

namespace ZemCore::test {

/// The framework by itself on a 1280 x 720 screen, with a view 10 cells high whose corner is the origin, a
/// stage of 100 by 20 cells, and a few sources.
class Framework : public engine::test::EngineDriver {
public:
    /// Object sources: 1 x 1, 2 x 2, and one whose template is missing.
    static constexpr int kSmall = 1, kLarge = 2, kMissing = 3;

    Framework();

    /// Registers an object and puts it on the grid.
    Ptr<CommonObject> Place(int source, Vec2 center);
    /// Writes a bundle of templates, given as name and JSON, below the data root.
    void WriteBundle(const std::string& file, const Map<std::string, std::string>& templates) const;

    Ptr<GameApplicationConfig> config;
    Ptr<GameApplication> application;
    GameCamera* camera = nullptr;
    Stage* stage = nullptr;
    ObjectHolder* objects = nullptr;
};

class FrameworkTest : public testing::Test, public Framework {
public:
    using Driver::Run;
};

} // namespace ZemCore::test
