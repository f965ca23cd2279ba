/*
 * Keeps the account's custom images: picture files named by the MD5 of their content, and a record
 * of the items that use them. SaveImage and SaveIcon write files and return sums, which the caller
 * puts into an item before passing it to Add. From then on _fileDic counts the items for each
 * image file. Taking an item off a bar leads through ReleaseUnused to Delete, which gives up the
 * item's share and removes the files with the last one. Items stay in _dataDic even after their
 * release.
 */
#include "shell/storage/UserCustomImageData.h"

#include "engine/files/Digest.h"
#include "engine/files/Files.h"
#include "engine/render/Picture.h"
#include "shell/config/GameConfigData.h"
#include "shell/storage/FileExtension.h"
#include "shell/storage/GroupBlockUserData.h"
#include "shell/storage/LocalStorageManager.h"
#include "shell/storage/UserCustomImageManagerData.h"

namespace Script {

void UserCustomImageDataItem::Describe(engine::Type<UserCustomImageDataItem>& type) {
    // These names are the keys in the saved file; a renamed one no longer matches records already
    // on the device.
    type.Field("id", &UserCustomImageDataItem::id)
        .Field("name", &UserCustomImageDataItem::name)
        .Field("type", &UserCustomImageDataItem::type)
        .Field("width", &UserCustomImageDataItem::width)
        .Field("height", &UserCustomImageDataItem::height)
        .Field("path", &UserCustomImageDataItem::path)
        .Field("iconPath", &UserCustomImageDataItem::iconPath)
        .Field("originId", &UserCustomImageDataItem::originId)
        .Field("relativeId", &UserCustomImageDataItem::relativeId)
        .Field("format", &UserCustomImageDataItem::format)
        .Field("released", &UserCustomImageDataItem::released);
}

void UserCustomImageData::Describe(engine::Type<UserCustomImageData>& type) {
    type.Field("fileDic", &UserCustomImageData::_fileDic)
        .Field("dataDic", &UserCustomImageData::_dataDic)
        .Field("currentId", &UserCustomImageData::_currentId)
        .Field("resourceBarList", &UserCustomImageData::_resourceBarList)
        .Field("favoriteBarList", &UserCustomImageData::_favoriteBarList);
}

namespace {

using engine::Files;

const LocalStorageManager& Storage() { return *LocalStorageManager::GetInstance(); }

std::string StoreByContent(const std::string& folder, const Bytes& content) {
    const std::string sum = engine::Digest::Md5(content);
    const std::string file = JoinPath(folder, sum + FileExtension::IMAGE);
    // The name is derived from the content, so an existing file is taken to hold the same bytes
    // and is not written again.
    if (!Files::Exists(file)) Files::Replace(file, content);
    return sum;
}

} // namespace

Ptr<UserCustomImageData> UserCustomImageData::Read() {
    return Storage().GetUserData<UserCustomImageData>(LocalStorageFileName::CustomImageFile);
}

std::string UserCustomImageDataItem::Path() const {
    // The sum comes from a saved record, so it is checked like any other name; one that leads
    // outside gives the default image.
    const auto file = JoinInside(Storage().GetUserCustomImagePath(), path + FileExtension::IMAGE);
    return file && Files::Exists(*file) ? *file : GameConfigData::GetImageRootPath("default_photo_block");
}

std::string UserCustomImageDataItem::IconPath() const {
    // Unlike Path, this does not look whether the file exists and has no default to fall back on.
    return Storage().GetUserCustomImageIconPath(iconPath + FileExtension::IMAGE);
}

std::string UserCustomImageData::SaveImage(const engine::Picture& picture, std::string_view format,
                                           float coefficient) {
    if (format != FileExtension::PNG && format != FileExtension::JPG)
        engine::Fail("\"{}\" is no image format", format);
    const auto shrunk = [=](int side) {
        // Keeps each side at least one pixel: with a coefficient of 4, a side of 100 becomes 25,
        // and a side of 1 stays 1 instead of vanishing.
        return std::max(1, engine::ToInt(static_cast<float>(side) / coefficient));
    };
    const engine::Picture scaled = picture.Scaled({shrunk(picture.Width()), shrunk(picture.Height())});
    return StoreByContent(Storage().GetUserCustomImagePath(),
                          format == FileExtension::PNG ? scaled.EncodePng() : scaled.EncodeJpeg());
}

std::string UserCustomImageData::SaveIcon(const engine::Picture& picture) {
    return StoreByContent(Storage().GetUserCustomImageIconPath(), picture.EncodePng());
}

void UserCustomImageData::Add(const Item& item) {
    // A known id stops everything here; counting the same item twice would keep its file alive
    // after its only release.
    if (!_dataDic.TryAdd(item->id, item)) return;
    _resourceBarList.push_back(item->id);
    ++_fileDic.GetOrAdd(item->path);
    Save();
}

void UserCustomImageData::AddFavorite(int id) {
    if (!_dataDic.Contains(id) || _favoriteBarList.Contains(id)) return;
    _favoriteBarList.push_back(id);
    Save();
}

void UserCustomImageData::DeleteFavorite(int id) {
    // The id must leave the bar before ReleaseUnused runs, or the item would still count as used.
    _favoriteBarList.Remove(id);
    ReleaseUnused(*UserCustomImageManagerData::Read());
    Save();
}

void UserCustomImageData::DeleteResource(int id) {
    _resourceBarList.Remove(id);
    if (!_dataDic.Contains(id)) engine::Fail("there is no custom image {}", id);
    ReleaseUnused(*UserCustomImageManagerData::Read());
    // ReleaseUnused saves only when it releases something, so the shorter bar needs a save of its
    // own.
    Save();
}

void UserCustomImageData::ReleaseUnused(const UserCustomImageManagerData& uses) {
    // A library that cannot be read may name any picture, so that none can go.
    const auto groups = Storage().ReadUserData<GroupBlockUserData>(LocalStorageFileName::GroupBlockDataFile);
    if (!groups) return;
    // Groups refer to pictures by file sum, not by item id, so one group's use keeps all items
    // that share that picture.
    const std::set<std::string> grouped = groups->PictureNames();
    for (const auto& item : GetDatas())
        if (!_resourceBarList.Contains(item->id) && !_favoriteBarList.Contains(item->id) &&
            !uses.IsUsed(item->id) && !grouped.contains(item->path))
            Delete(item);
}

void UserCustomImageData::Delete(const Item& item) {
    // The library's own entry is looked up by id, so that the released mark lands on the object
    // that gets saved, even if the caller holds a copy.
    const Item listed = GetData(item->id);
    int* users = _fileDic.Find(item->path);
    if (!listed || listed->released || !users) return;
    listed->released = true;
    // With two items on one file the count goes from 2 to 1 and the files stay; the second release
    // brings it to 0 and removes them. Removing a file that is already gone is no error.
    if (--*users < 1) {
        std::filesystem::remove(Storage().GetUserCustomImagePath(item->path + FileExtension::IMAGE));
        std::filesystem::remove(item->IconPath());
        // Comes after the last use of the users pointer, which refers to this entry.
        _fileDic.Remove(item->path);
    }
    Save();
}

// A failed save is only logged, so the library in memory can be ahead of its file until a later
// save succeeds.
void UserCustomImageData::Save() { Storage().SaveUserData(LocalStorageFileName::CustomImageFile, this); }

List<UserCustomImageData::Item> UserCustomImageData::GetDatas() const {
    List<Item> items;
    for (const auto& [id, item] : _dataDic) items.push_back(item);
    return items;
}

void UserCustomImageData::OnAfterDeserialize() {
    // A damaged file may hold empty items, and list ids on a bar that it has no items for.
    std::size_t dropped = 0;
    // Walks a copy, because entries are removed from the map itself during the loop.
    for (const auto& [id, item] : Map(_dataDic))
        if (!item) dropped += _dataDic.Remove(id);
    // Relies on the empty items being gone already, so that their ids count as unknown too. An
    // empty item 7 that is also on the resource bar adds 2 to the count.
    const auto unknown = [this](int id) { return !_dataDic.Contains(id); };
    dropped += std::erase_if(_resourceBarList, unknown) + std::erase_if(_favoriteBarList, unknown);
    if (dropped > 0)
        engine::Log::Warning(
            "the custom image library listed {} unknown images on its bars, which were skipped", dropped);
}

List<UserCustomImageData::Item> UserCustomImageData::ItemsOf(const List<int>& ids) const {
    List<Item> items;
    // Expects each id on a bar to have an item. OnAfterDeserialize establishes this, and Add and
    // AddFavorite keep it by listing only ids that are in _dataDic.
    for (const int id : ids) items.push_back(_dataDic.At(id));
    return items;
}

} // namespace Script
