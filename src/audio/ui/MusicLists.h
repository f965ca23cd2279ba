#pragma once

#include "audio/ui/MusicItemBase.h"
#include "engine/ui/InputField.h"

namespace ZemCore {
class CoreEvent;
}

namespace Script {

/// Makes a row for each record, and passes on what its rows report.
class MusicListBase : public engine::Component {
public:
    /// The hidden pattern of the rows.
    Ref<MusicItemBase> Item;

    Event<Ref<MusicItemBase>> MusicPlayEvent;
    Event<AudioFileInfoType, Ptr<MusicItemData>> MusicConfirmEvent;
    Event<Ref<MusicItemBase>, bool> MusicFavoriteEvent;

    static void Describe(engine::Type<MusicListBase>& type) { type.Field("Item", &MusicListBase::Item); }

    /// Called by its screen, as a hidden list is not created until it is first shown.
    virtual void OnInited();
    void SetVisible(bool visible) { Owner()->SetActive(visible); }
    void SetData(const List<Ptr<MusicItemData>>& records);
    /// Ignores a record whose id a row has already.
    void AddData(Ptr<MusicItemData> record);
    Ref<MusicItemBase> GetItem(std::int64_t resId) const;
    void Remove(std::int64_t resId);
    void Clear();

protected:
    virtual void ItemCreated(MusicItemBase& /*row*/) {}
    /// The store that holds the row's track.
    virtual AudioFileInfoType FileType(const MusicItemBase& /*row*/) const { engine::Fail("no implement"); }
    void RemoveRow(Ref<MusicItemBase> row);

    List<Ref<MusicItemBase>> _list;

private:
    void CreateItem(Ptr<MusicItemData> record);
    void OnFavorite(const CoreEvent& event);
};

/// The built-in tracks.
class PCSelectedList : public MusicListBase {
public:
    /// Optional: a button that opens the address which the label shows.
    Ref<engine::Button> LinkBtn;
    Ref<engine::Text> Url;

    static void Describe(engine::Type<PCSelectedList>& type);
    void OnInited() override;

protected:
    AudioFileInfoType FileType(const MusicItemBase&) const override { return AudioFileInfoType::Internal; }
};

/// Tracks on the server. Search results and favourites may be built-in ones too.
class PCRemoteList : public MusicListBase {
protected:
    AudioFileInfoType FileType(const MusicItemBase& row) const override { return row.Data->AudioType; }
};

class PCSearchList : public PCRemoteList {
public:
    Ref<engine::InputField> SearchInput;
    Ref<engine::Button> SearchBtn;
    Event<const std::string&> SearchEvent;

    static void Describe(engine::Type<PCSearchList>& type);
    void OnInited() override;

private:
    void OnSearchBtn();
    /// Searches again only for words that have changed since the last search: Escape puts those back as it
    /// cancels the chooser, and a search then would keep the chooser waiting on its answer.
    void OnEndEdit();

    std::string _searched;
    /// What the list says while it is empty: before a search, what to search for; after one, that nothing has
    /// that name.
    Ref<engine::Text> _emptyText;
};

class PCFavoriteList : public PCRemoteList {
public:
    void SetFavorite(std::int64_t resId, bool favorite) const;
    void UpdateItem(const MusicItemData& record) const;
};

} // namespace Script
