/*
 * Fills one entry of the model list with its icon and size label.
 */
#include "content_editors/images/CustomModuleItem.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "net/resources/ResourceModule.h"

namespace Script {

void CustomModuleItem::Describe(engine::Type<CustomModuleItem>& type) {
    type.Field("toggle", &CustomModuleItem::toggle)
        .Field("image", &CustomModuleItem::image)
        .Field("text", &CustomModuleItem::text);
}

// The model must not be null, as its icon path and size are read here. It is kept in `data` for
// the panel's toggle handler.
void CustomModuleItem::SetData(Ptr<CustomModelItem> model) {
    data = std::move(model);
    image->SetSprite(
        ResourceModule::CreateSprite(ImageCacheType::CustomModule, data->IconPath(), {0, 0, 128, 128}));
    text->SetText(data->Size());
}

} // namespace Script
