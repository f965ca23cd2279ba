#pragma once

#include "engine/files/Files.h"
#include "engine/scene/SceneObject.h"

namespace engine {

class Button;
class ScrollView;
class Text;

/// A window over everything else in which the player browses for a file, or drops one.
class FilePicker : public Component {
public:
    struct Request {
        std::string titleTerm = "file_picker_title";
        /// In lower case, as ".png". Without any, every file is offered.
        List<std::string> extensions;
        /// The user's home, if this is no folder.
        Path startFolder;
    };
    using Answer = Action<std::optional<Path>>;

    static void Describe(Type<FilePicker>& type);
    /// Answers once, with nothing if the player cancels.
    static Ref<FilePicker> Open(Request request, Answer answer);
    /// While one is open, the keys are its own.
    static bool IsOpen();

    void Browse(const Path& folder);

protected:
    void OnFrame() override;

private:
    bool Accepts(const Path& file) const;
    void AddRow(const Ref<Button>& pattern, const Path& path, Action<> action);
    void GoUp() { Browse(_folder.parent_path()); }
    void GoHome();
    void Cancel() { Finish(std::nullopt); }
    void Finish(std::optional<Path> file);

    Ref<Text> _title, _location;
    Ref<ScrollView> _list;
    Ref<Button> _folderRow, _fileRow;

    Request _request;
    Answer _answer;
    Path _folder;
};

} // namespace engine
