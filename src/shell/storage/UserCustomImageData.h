#pragma once

#include "shell/config/tables/CustomModelListConfigData.h"
#include "shell/storage/UserStorageData.h"

namespace engine {
class Picture;
}

namespace Script {

class UserCustomImageManagerData;

/// A picture that the player has fitted to one of the custom models.
struct UserCustomImageDataItem : Counted {
    int id = 0;
    NullableString name;
    ModelType type{};
    int width = 0;
    int height = 0;
    /// The MD5 sums that name the files of the image and of its icon.
    NullableString path;
    NullableString iconPath;
    /// The model's id and its source id.
    int originId = 0;
    int relativeId = 0;
    NullableString format;
    /// Set once the item has given up its share of the file, so that it never does so twice.
    bool released = false;

    static void Describe(engine::Type<UserCustomImageDataItem>& type);

    /// The image's file, or the default image if that is gone.
    std::string Path() const;
    std::string IconPath() const;
};

/// The account's library of custom images. Equal images share one file. Changing the library saves it.
class UserCustomImageData : public UserStorageData {
public:
    using Item = Ptr<UserCustomImageDataItem>;

    static void Describe(engine::Type<UserCustomImageData>& type);
    /// The account's library as it is stored.
    static Ptr<UserCustomImageData> Read();
    /// Drops the empty items and the ids without an item on the bars, as a damaged file may leave them.
    void OnAfterDeserialize() override;

    /// Saved with the next change.
    int GetNewId() { return ++_currentId; }
    /// Writes the picture, its sides divided by the coefficient, as ".png" or ".jpg", and returns its sum.
    static std::string SaveImage(const engine::Picture& picture, std::string_view format, float coefficient);
    static std::string SaveIcon(const engine::Picture& picture);

    /// Puts a new item on the resource bar.
    void Add(const Item& item);
    void AddFavorite(int id);
    void DeleteFavorite(int id);
    /// Takes the item off the resource bar. Its picture goes too unless the favourite bar or a level uses it.
    /// Throws for an
    /// unknown id.
    void DeleteResource(int id);
    /// Releases every item that is on neither bar and used by no level.
    void ReleaseUnused(const UserCustomImageManagerData& uses);
    /// Releases the item's image, whose files go with its last user. The item itself stays.
    void Delete(const Item& item);
    void Save();

    Item GetData(int id) const { return _dataDic.ValueOr(id); }
    List<Item> GetDatas() const;
    List<Item> GetResourceDatas() const { return ItemsOf(_resourceBarList); }
    List<Item> GetFavoriteDatas() const { return ItemsOf(_favoriteBarList); }
    const List<int>& GetDataIDs() const { return _resourceBarList; }
    bool IsFavorite(int id) const { return _favoriteBarList.Contains(id); }

private:
    List<Item> ItemsOf(const List<int>& ids) const;

    /// How many items use each file.
    Map<std::string, int> _fileDic;
    Map<int, Item> _dataDic;
    int _currentId = 0;
    List<int> _resourceBarList;
    List<int> _favoriteBarList;
};

} // namespace Script
