#pragma once

#include "editor/palette/SourceConvertHandle.h"
#include "shell/ui/MainUI.h"

namespace ZemCore {
class PageToggle;
}

namespace Script {

class UText;
class SourceConfigurationHandle;
class SourceFavoritesHandle;

/// The palette from which the player picks what to draw: its tabs, its pool of entries, and the rules that
/// drop the pick. The desktop and the phone each have a form of it.
class SourceList : public MainUI {
public:
    using Entry = SourceConvertHandle::Entry;
    using Record = SourceConvertHandle::Record;

    /// The hidden patterns of a tab and of an entry. Their copies stand beside them.
    Ref<PageToggle> commonXToggle;
    Entry pCResourceDragItem;
    /// The pictures of the special buttons.
    Ptr<engine::Sprite> albumBlockSprite, fileSprite, cameraSprite, librarySprite, storeSprite;
    /// What a page that the player fills says while it is empty, and its terms on the two pages.
    Ref<UText> emptyState;
    NullableString emptyFavourites, emptyBought;

    static void Describe(engine::Type<SourceList>& type);
    /// Shows the entries that the level's mode and the pick filter allow.
    void Refresh();

private:
    void ShowEmptyState(bool empty) const;

public:
protected:
    void OnInited() override;
    void OnEditState() override;
    void OnEditPlayState() override;

    virtual void InitHandle();
    virtual void OnLogin();
    virtual void CreateToggles();
    virtual void UpdateOfficalStoreMaterials();
    virtual void OnPageClick(int id);
    virtual void OnAll();
    /// Before a special button does its work.
    virtual void OnSpecialClick() {}
    /// By how many entries a full pool grows.
    virtual int PoolGrowth() const { return 1; }

    void AddFavorites(Record record);
    virtual void OnDelete(Record record) { _currentHandle->Delete(std::move(record)); }
    int CurrentPage() const { return _currentPage; }
    List<Ptr<SourceConvertHandle>> Handles() const;

    /// The pick types that are shown; all, while it is empty.
    List<int> _picks;

private:
    /// An entry at the start of a page that does something instead of picking a source.
    struct PageButton {
        Ptr<engine::Sprite> picture;
        void (SourceList::*click)();
        /// The term of its name in the tooltip; its description's is the same with "_about".
        std::string tip;
        /// While this answers false the button is greyed; a click on it then says why.
        bool (*usable)() = nullptr;
    };

    void JoinEvents();
    void ResetLastClickItem();
    void OnSourceList(const CoreEvent& event);
    void OnDrawNewObject();
    void OnMusicEditor(const CoreEvent& event);
    void OnStartErase(const CoreEvent& event);
    void OnPlayerShopBuyOfficial();

    void CreateToggle(int id, bool isSource);
    void ReloadPage(int id);
    void FillPage(int id);
    void SetCurrentHandle(Ptr<SourceConvertHandle> handle);
    void FillAfterButtons(const Ptr<SourceConvertHandle>& handle, const List<PageButton>& buttons);
    void OnLibrariesClick();
    void OnPlayerStoreClick();
    void OnVoiceBlockClick();
    /// Greys the buttons of the page shown that cannot act now.
    void LightButtons() const;
    template <class Panel>
    void OpenPanel();

    Entry AddItem(Record record);
    Entry CreateItem(Record record);

    /// What a login, and each level opened, shows first.
    static constexpr int kFirstPage = 0;

    Map<int, Ref<PageToggle>> _pageToggles;
    /// Those of the configured pages.
    List<Ref<PageToggle>> _sourceXToggles;
    int _currentPage = -1;
    List<Entry> _pCResourceDragItems;
    /// The buttons of the page shown that can be greyed, each with what it asks.
    List<std::pair<Entry, bool (*)()>> _greyableButtons;
    /// The pages of the official materials that the player owns.
    List<int> _officalStoreMaterials;

    Ptr<SourceConfigurationHandle> _configurationHandle;
    Ptr<SourceFavoritesHandle> _favoritesHandle;
    Ptr<SourceConvertHandle> _libraryHandle, _playerShopSourceHandle, _imageSourceHandle, _currentHandle;
};

} // namespace Script
