/*
 * Turns groups that are drawn with characters into block lists and thumbnails, and packs them with
 * one common record into an archive. The constructor of Group resolves each character to a source
 * id and a cell, and both outputs then walk that same list. The thumbnails are assembled from
 * those of the single things, which are looked up among the package files, so the things have to
 * be packed first.
 */
#include "engine/files/Archive.h"
#include "engine/reflect/Type.h"
#include "engine/render/Picture.h"
#include "pack/Steps.h"

namespace pack {
namespace {

using engine::Picture, engine::Vec2i;

constexpr int kThumbnailSide = 300;

/// A group as it is drawn in the file: rows of characters from the top down, each a thing of one cell.
class Group {
public:
    Group(const Project& project, const Json& legend, const List<std::string>& rows) : _project(project) {
        for (int row = 0; row < rows.Count(); ++row)
            for (int x = 0; const char symbol : rows[row]) {
                // Rows are read from the top but cells count from the bottom: of three rows, the
                // first gets y = 2 and the last y = 0.
                const Vec2i cell(x++, rows.Count() - 1 - row);
                // Done before the blank is skipped, so spaces count towards the size and can be
                // used to pad a group.
                _size = glm::max(_size, cell + 1);
                if (symbol != ' ') _members.push_back({SourceOf(legend, symbol), cell});
            }
    }

    Json BlockList() const {
        Json::Array blocks;
        for (const auto& [source, cell] : _members) {
            // A cell is one unit wide and the position is its centre: cell (2, 0) is placed at
            // (2.5, 0.5, 0).
            const Json record =
                Json::Members{{"SrcId", source},
                              {"Position", engine::ToJson(engine::Vec3(cell.x + 0.5f, cell.y + 0.5f, 0))}};
            // The record is nested as JSON text, not as an object.
            blocks.push_back(Json::Members{{"Item1", source}, {"Item2", record.Dump()}});
        }
        return blocks;
    }

    Bytes Thumbnail() const {
        // The longer side decides, so that cells stay square. A group of 4 by 2 cells gets 300 / 4
        // = 75 pixels for each, fills 300 by 150, and is moved by (0, 75) below to lie in the
        // middle.
        const int side = kThumbnailSide / std::max(_size.x, _size.y);
        Picture picture(Vec2i{kThumbnailSide});
        for (const auto& [source, cell] : _members) {
            const Bytes& thumbnail =
                _project.packageFiles.At(fmt::format("storage/image/thumb/{}.png", source));
            picture.Paste(Picture::Decode(thumbnail).Scaled(Vec2i(side)),
                          (kThumbnailSide - _size * side) / 2 + cell * side);
        }
        return picture.EncodePng();
    }

private:
    // The legend gives a thing's path below content/things. The file is read as it stands, without
    // Compose, so the id must be written in the file itself and not come from a shared piece.
    std::int64_t SourceOf(const Json& legend, char symbol) const {
        const Json* thing = legend.Find(std::string(1, symbol));
        if (!thing) engine::Fail("the legend has no \"{}\"", symbol);
        return Source{{}, _project.ContentRoot() / "things" / (thing->AsString() + ".json")}
            .ReadJson()["id"]
            .AsInt();
    }

    const Project& _project;
    List<std::pair<std::int64_t, Vec2i>> _members;
    // At least one cell, so that a group without any characters does not make Thumbnail divide by
    // zero.
    Vec2i _size{1};
};

} // namespace

void PackStarterGroups(Project& project) {
    const Source source{{}, project.ContentRoot() / "starter_groups.json"};
    // Without the file there is no archive at all.
    if (!engine::Files::Exists(source.file)) return;
    const Json file = source.ReadJson();
    List<engine::Archive::Entry> entries;
    Json::Array groups;
    source.Blame([&] {
        for (const Json& rows : file["groups"].AsArray()) {
            const Group group(project, file["legend"], engine::FromJson<List<std::string>>(rows));
            // Numbered from 1, as the group is appended only afterwards. The record holds the bare
            // name, while the archive keeps the picture below "image/".
            const std::string thumbnail = fmt::format("starter{}.qvt", groups.size() + 1);
            entries.push_back({"image/" + thumbnail, group.Thumbnail()});
            groups.push_back(Json::Members{{"BlockList", group.BlockList()}, {"Thumb", thumbnail}});
        }
    });
    const std::string record = Json(Json::Members{{"GroupItemList", groups}}).Dump();
    entries.push_back({"group_block_data", Bytes(record.begin(), record.end())});
    project.packageFiles.Add("storage/buildin/init_lib", engine::Archive::Pack(entries));
}

} // namespace pack
