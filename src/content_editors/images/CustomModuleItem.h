#pragma once

#include "shell/config/tables/CustomModelListConfigData.h"

namespace engine {
class Image;
class Text;
class Toggle;
} // namespace engine

namespace Script {

/// One model in the list of the image import panel.
class CustomModuleItem : public engine::Component {
public:
    Ref<engine::Toggle> toggle;
    Ref<engine::Image> image;
    Ref<engine::Text> text;
    Ptr<CustomModelItem> data;

    static void Describe(engine::Type<CustomModuleItem>& type);

    void SetData(Ptr<CustomModelItem> model);
};

} // namespace Script
