#pragma once

#include "core/Prelude.h"

namespace engine {
class Button;
class Image;
class Text;
} // namespace engine

namespace ZemCore {

/// An entry of a list, which reports its index and then its title when clicked.
class ItemInfo : public engine::Component {
public:
    Ref<engine::Button> ItemButton;
    Ref<engine::Image> BgImage;
    Ref<engine::Text> TitleText;
    Action<int> IndexCallback;
    Action<const std::string&> TextCallback;

    static void Describe(engine::Type<ItemInfo>& type);

    void SetIndex(int index) { _index = index; }
    void SetText(const std::string& text);
    void Show() { Owner()->SetActive(true); }
    void Hide() { Owner()->SetActive(false); }

protected:
    void OnFirstFrame() override;

private:
    void OnClick();

    int _index = 0;
};

} // namespace ZemCore
