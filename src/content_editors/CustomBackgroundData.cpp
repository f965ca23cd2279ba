#include "content_editors/CustomBackgroundData.h"

namespace Script {

void CustomBackgroundData::Describe(engine::Type<CustomBackgroundData>& type) {
    type.Field("Datas", &CustomBackgroundData::Datas);
}

void CustomBackgroundData::OnAfterDeserialize() {
    datasDictionary.clear();
    for (const Ptr<BackgroundInfo>& info : Datas) datasDictionary.TryAdd(info->ImageName.front(), info);
}

} // namespace Script
