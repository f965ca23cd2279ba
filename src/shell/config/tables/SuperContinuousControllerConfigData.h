/*
 * Holds one row per controller entry and finds rows by controller id through an index kept beside
 * the public list.
 */
#pragma once

#include "shell/config/ConfigObject.h"

namespace Script {

struct SuperContinuousControllerData : Counted {
    int ControllerScrID = 0;
    int BlockSrcID = 0;
    std::string ControllerName;
    std::string Remarks;

    static void Describe(engine::Type<SuperContinuousControllerData>& type);
};

/// Which block each controller block recolours.
class SuperContinuousControllerConfigData : public ConfigObject {
public:
    // Adding a row here does not add it to _controller, so GetDataByController will not find it
    // until the index is rebuilt.
    List<Ptr<SuperContinuousControllerData>> datas;

    static void Describe(engine::Type<SuperContinuousControllerConfigData>& type);
    void OnAfterDeserialize() override;

    Ptr<SuperContinuousControllerData> GetDataByController(int id) const { return _controller.ValueOr(id); }
    /// 0 for an unlisted controller.
    int GetSourceIdByController(int id) const;

private:
    RowIndex<int, SuperContinuousControllerData> _controller;
};

} // namespace Script
