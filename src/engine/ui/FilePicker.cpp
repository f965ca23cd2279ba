/*
 * Lets the player walk through folders and hands the chosen path, or nothing, to a callback. Open
 * creates the window from a template, stores the request and shows the first folder. Browse
 * rebuilds the rows for a folder, and each row's button either browses into its folder or finishes
 * with its file. Dropped files take the same two ways, and cancelling also ends in Finish, which
 * removes the window and gives the answer.
 */
#include "engine/ui/FilePicker.h"

#include "engine/assets/Bundle.h"
#include "engine/base/Run.h"
#include "engine/input/Input.h"
#include "engine/text/Localization.h"
#include "engine/text/Unicode.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

/// Of each kind, so that a huge folder cannot stall the game.
constexpr int kMaxRows = 1000;

struct OpenPicker {
    Ref<FilePicker> picker;
};

// With an error code the query does not throw; a path that is missing or cannot be examined counts
// as no folder.
bool IsFolder(const Path& path) {
    std::error_code ignored;
    return fs::is_directory(path, ignored);
}

/// What the folder holds that is not hidden, by name. Nothing for one that cannot be read.
List<Path> EntriesOf(const Path& folder) {
    List<Path> entries;
    std::error_code error;
    for (fs::directory_iterator entry(folder, error); !error && entry != fs::directory_iterator();
         entry.increment(error))
        if (!entry->path().filename().string().starts_with('.')) entries.push_back(entry->path());
    // Compared in lower case, so "apple" comes before "Banana", which plain byte order would put
    // first.
    std::ranges::sort(entries, {},
                      [](const Path& path) { return unicode::ToLower(path.filename().string()); });
    return entries;
}

} // namespace

void FilePicker::Describe(Type<FilePicker>& type) {
    type.Field("title", &FilePicker::_title)
        .Field("location", &FilePicker::_location)
        .Field("list", &FilePicker::_list)
        .Field("folderRow", &FilePicker::_folderRow)
        .Field("fileRow", &FilePicker::_fileRow)
        .Method("GoUp", &FilePicker::GoUp)
        .Method("GoHome", &FilePicker::GoHome)
        .Method("Cancel", &FilePicker::Cancel);
}

Ref<FilePicker> FilePicker::Open(Request request, Answer answer) {
    Ref<FilePicker>& open = RunState<OpenPicker>().picker;
    // The earlier caller gets its empty answer before the new window is created.
    if (open) open->Cancel();
    const Ref<FilePicker> picker =
        Instantiate(Resources().LoadTemplate("toolkit/file_picker"))->GetComponent<FilePicker>();
    picker->_title->SetText(Localization::Translate(request.titleTerm));
    // The title term is read above because request is emptied here; from now on only _request
    // holds the data.
    picker->_request = std::move(request);
    picker->_answer = std::move(answer);
    IsFolder(picker->_request.startFolder) ? picker->Browse(picker->_request.startFolder) : picker->GoHome();
    return open = picker;
}

bool FilePicker::IsOpen() { return static_cast<bool>(RunState<OpenPicker>().picker); }

void FilePicker::Browse(const Path& folder) {
    // Copied before the rows are destroyed, since the argument may belong to the row whose click
    // led here. Below this, read _folder instead.
    _folder = folder;
    _location->SetText(folder.string());
    // Everything under the content goes, so the two row patterns must be kept outside it.
    for (const Ref<SceneObject>& row : _list->content->Owner()->Children()) row->DestroyNow();

    List<Path> folders, files;
    for (const Path& entry : EntriesOf(_folder))
        if (IsFolder(entry))
            folders.push_back(entry);
        else if (Accepts(entry))
            files.push_back(entry);
    // Folders come first and each kind has its own limit: 1500 folders and 20 files give 1020
    // rows.
    for (const Path& path : folders | std::views::take(kMaxRows))
        AddRow(_folderRow, path, {this, [=, this] { Browse(path); }});
    for (const Path& path : files | std::views::take(kMaxRows))
        AddRow(_fileRow, path, {this, [=, this] { Finish(path); }});
    _list->SetVerticalPosition(1);
}

void FilePicker::OnFrame() {
    if (Input::WasPressed(Key::Escape)) return Cancel();
    // The first usable path decides and the others are ignored. If only ".png" is accepted,
    // dropping "a.txt" and "b.png" finishes with "b.png".
    for (const std::string& dropped : Input::DroppedFiles()) {
        if (IsFolder(dropped)) return Browse(dropped);
        if (Accepts(dropped)) return Finish(dropped);
    }
}

// The extension is put in lower case, so "Photo.PNG" matches ".png". The disk is asked only once
// the extension fits.
bool FilePicker::Accepts(const Path& file) const {
    std::error_code ignored;
    return (_request.extensions.empty() ||
            _request.extensions.Contains(unicode::ToLower(file.extension().string()))) &&
           fs::is_regular_file(file, ignored);
}

void FilePicker::AddRow(const Ref<Button>& pattern, const Path& path, Action<> action) {
    const Ref<Button> row = Instantiate(pattern, _list->content->Owner());
    row->Owner()->SetName(path.filename().string());
    row->Owner()->GetComponentInChildren<Text>()->SetText(path.filename().string());
    row->Owner()->SetActive(true);
    row->onClick += std::move(action);
}

// Falls back to the root if HOME is unset or names no folder.
void FilePicker::GoHome() {
    const char* home = std::getenv("HOME");
    Browse(home && IsFolder(home) ? home : "/");
}

void FilePicker::Finish(std::optional<Path> file) {
    Owner()->SetActive(false);
    Owner()->Destroy();
    // The window is hidden before the caller's code runs, and the exchange leaves the picker
    // without the callback.
    std::exchange(_answer, nullptr)(std::move(file));
}

} // namespace engine
