#pragma once

#include "economy/player_shop/PlayerShopItemData.h"
#include "economy/player_shop/PlayerShopPickers.h"

namespace engine {
class InputField;
}

namespace Script {

/// The form in which a seller names, prices and uploads a selection of block groups.
class PlayerShopSellSetting : public engine::Component {
public:
    static constexpr auto kUploadPath = "res/addPlayerShopResource";
    // The hints are their own terms: a language without them shows them as they stand.
    static constexpr auto kCoinHint = "以金币出售后将以6.25:1的比例自动转化为制作者经验";
    static constexpr auto kNegativePrice = "价格不能为负数！";
    static constexpr auto kDiamondHint = "以钻石出售将收取20%的手续费，提升制作者等级最终将免除手续费";

    Ref<engine::InputField> NameText, PriceText, DescText;
    Ref<engine::Toggle> CoinToggle, DiamondToggle;
    Ref<engine::Button> OkBtn, CancelBtn, CloseBtn;
    Ref<engine::Image> Thumb;
    Ref<engine::Button> NoneImage;
    Ref<engine::Toggle> lockToggle;
    Ref<PlayerShopSellLib> AddLibView;
    Ref<PlayerShopLibView> SellLib;
    Ref<SceneObject> tipView;
    /// Shown while an upload waits for its answer.
    Ref<SceneObject> uploading;
    Ref<engine::Text> priceTips;
    Event<Ptr<PlayerShopItemData>> StackSuccessfulEvent;

    static void Describe(engine::Type<PlayerShopSellSetting>& type);

    void Show();
    void Hide();
    void OnClose();
    void Clear();
    static char32_t OnValidateName(const std::string& text, int index, char32_t character);
    void OnNameChanged(const std::string& text);
    void OnDescChanged(const std::string& text);
    void OnCoinType(bool isOn);
    void OnDiamondType(bool isOn);
    void UpdataSelected();
    void OnShowAddLib();
    void OnAddConfirmEvent(const GroupList& selection);
    void OnSelectNewItem(Ptr<GroupBlockUserDataItem> group, bool selected);
    void UpdateIcon();
    bool Check();
    void UploadItem();
    static Bytes GetCompressBytes(std::span<const std::uint8_t> bytes);
    void OnUploadError(int form);
    const GroupList& Selected() const { return _data; }

protected:
    void OnCreated() override;
    void OnDisabled() override;

private:
    /// The form as it was sent: closing it meanwhile empties the fields.
    struct Sent {
        std::string name, desc, price;
        bool forCoins = true;
        GroupList groups;
    };
    void OnUploadComplete(const Sent& sent, int form, const Bytes& bytes);
    /// The form takes another upload once the server has answered this one. Answers whether the answer is
    /// that of the form as it shows now, which a form closed and opened again is not.
    bool EndUpload(int form);
    void ShowUploading(bool isUploading);
    void ShowAddButton();
    void EnsureCreated();

    GroupList _data;
    bool _created = false;
    bool _uploading = false;
    /// Counts the showings, so that an answer knows the form that sent it.
    int _form = 0;
};

} // namespace Script
