#pragma once

#include "shell/config/ConfigObject.h"

namespace Script {

struct MusicCopyright : Counted {
    std::string Name;
    std::string Copyright;
    bool IsShow = false;

    static void Describe(engine::Type<MusicCopyright>& type);
};

/// The credits of the built-in tracks, by file name.
class MusicCopyrightConfigData : public ConfigObject {
public:
    List<Ptr<MusicCopyright>> datas;

    static void Describe(engine::Type<MusicCopyrightConfigData>& type);
    void OnAfterDeserialize() override;

    // The argument is matched against the row's Name, and null means that the track has no row.
    Ptr<MusicCopyright> GetData(const std::string& id) const { return _dictionary.ValueOr(id); }

private:
    RowIndex<std::string, MusicCopyright> _dictionary;
};

} // namespace Script
