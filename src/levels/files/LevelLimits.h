#pragma once

#include "core/stage/PlacingArea.h"
#include "engine/base/Map.h"
#include "engine/base/Math.h"
#include "engine/files/Archive.h"
#include "engine/reflect/Json.h"
#include "objects/model/ObjectType.h"

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>

namespace engine {
struct FieldInfo;
struct TypeInfo;
} // namespace engine

namespace Script {

/// What a level costs the game that reads it, group members included: the editor, the reader and the upload
/// check each count it and ask the limits below whether it is too much.
struct LevelCost {
    std::int64_t objects = 0;
    std::int64_t cells = 0;
    /// The bytes of the texts that players write into objects: a text block's words, a composite block's
    /// pieces.
    std::int64_t textBytes = 0;
    /// The bytes of the objects' records as the stage's record keeps them, where each is a text, written as
    /// a text is, and a group's members' records a text within its own.
    std::int64_t storedBytes = 0;
    /// The cells that the pieces of composite blocks cover, each piece at least one.
    std::int64_t pieceCells = 0;
    /// The stage's layers, the start's the lowest.
    static constexpr int kLowestLayer = -2, kLayers = 5;
    using LayerCells = std::array<std::int64_t, kLayers>;
    /// The cells that the objects of each layer cover, from the lowest. A group's are the most that its
    /// members of any one layer cover, which lie on its own cells. The reader counts them: the editor's
    /// grid holds one object in each cell of each layer.
    LayerCells layerCells{};
    /// By source id, the objects of each source of which a level holds only so many, group members
    /// among them: the game builds each member as it builds an object of its kind.
    std::map<int, std::int64_t> limitedKinds;

    LevelCost& operator+=(const LevelCost& other);
    LevelCost& operator-=(const LevelCost& other);
};

/// What of a level goes past a bound, or keeps its records from being read: told to the player in the
/// language of the moment, and for the log and the server in English, both from the one reason and its
/// values.
struct WhatIsOver {
    enum class Reason {
        Objects,
        Cells,
        LayerCells,
        TextBytes,
        StoredBytes,
        PieceCells,
        KindCount,
        ObjectSize,
        TextBlockWords,
        MotionNodes,
        ObjectValues,
        ObjectTextBytes,
        /// An object's record, or its group's members, as JSON beyond `LevelLimits::kObject`.
        ObjectJsonText,
        ObjectJsonValues,
        ObjectJsonDepth,
        /// An object's record that is not one of its kind.
        ObjectUnreadable,
        /// One of a level's files, as JSON beyond `LevelLimits::kRecord`.
        FileJsonText,
        FileJsonValues,
        FileJsonDepth,
        /// A level's package itself: its bytes as it is sent, what it unpacks to, its files.
        PackageBytes,
        PackageUnpacked,
        PackageEntries,
        /// A package that is no whole zip archive: cut short, of a bad checksum, or not one at all.
        PackageDamaged,
        /// A file of a package whose name would lead out of the level's folder.
        FileNameOutside,
        /// A file of a package whose name is longer than a file system takes, or not written as the game
        /// writes one, or that is there twice, or as a folder too.
        FileNameLong,
        FileNameOdd,
        FileNameTwice,
        FileMissing,
        /// One of a level's files that is not the record that it names.
        FileUnreadable,
        NoTrack,
        /// A track whose name is not a file's of the music store.
        TrackNameOdd,
        /// A built-in track that is not one of the game's own.
        TrackNotBuiltIn,
        /// Music, sent to be a level's track, that the game cannot play.
        TrackUnplayable,
        /// Music, sent to be a level's track, larger than a track's file may be.
        TrackBytes,
        /// A track that is neither built in, nor in the package, nor uploaded before it.
        TrackNotUploaded,
        NumberNotFinite,
        PicturePixels,
        /// One of a level's thumbnails, which the game cannot show.
        PictureUnreadable,
        /// A group's members' records, as a text, beyond what a group holds.
        GroupMembersBytes,
        EndColumn,
        StartOffStage,
        EndOffStage,
        RunnerNotFinite,
        RunnerOffStage,
        /// An object, or a group's member where the group puts it, that stands off the stage.
        ObjectOffStage,
        /// A group of goods larger than the stage on which it would be placed.
        GroupOverStage,
        /// Two objects on one cell of a layer, where the editor's grid holds one.
        SharedCell,
        /// A player shop's groups, beyond what their package holds together.
        GoodsTooLarge,
        /// More groups than a seller puts into goods.
        GoodsGroups,
        /// A group of goods that holds an object whose placing makes others: the library keeps none.
        GoodsGroupMakesMore,
        /// Goods that are no package of block groups.
        GoodsUnreadable,
        /// Goods whose groups are nested deeper than a record may be.
        GoodsNested,
        /// Goods' icons that are no bundle of pictures.
        IconsUnreadable,
        /// An upload larger than the server reads of one request, whatever it holds.
        UploadBytes,
    };

    Reason reason{};
    /// The values of the placeholders of its words: name, value, name, value...
    engine::List<std::string> values;

    /// An object's record, of that source, that the JSON reader refused, or of a file of that name.
    static WhatIsOver OfObjectJson(int srcId, const engine::JsonTooLarge& error);
    static WhatIsOver OfFileJson(std::string_view fileName, const engine::JsonTooLarge& error);
    /// A level's track of that many bytes, more than a track may take (`LevelLimits::kTrackBytes`).
    static WhatIsOver OfTrackBytes(std::size_t bytes);
    /// An upload larger than the `most` bytes that a server reads of one request.
    static WhatIsOver OfUploadBytes(std::size_t most);
    /// A bound of that many bytes as the player reads a size: "24 MB", "256 KB".
    static std::string SizeOf(std::int64_t bytes);

    /// Names the reason for the player: each has its term.
    std::string_view Term() const;
    /// In English, as the log and the server have it.
    std::string Detail() const;
    /// The term, filled, in the language of the moment, each kind named as the player knows it. Main thread
    /// only.
    std::string InWords() const;

    /// The reason as a peer is told it, by its term and its values, so that a game that reads it says it in
    /// its own player's words.
    engine::Json Named() const;
    /// What a peer names so, if it names a reason that the game knows, with values that a reason may have.
    static std::optional<WhatIsOver> FromNamed(const engine::Json& named);
    /// The words of a refusal, and after them what is over, if anything. Main thread only.
    static std::string Because(const std::string& refusal, const std::optional<WhatIsOver>& over);
};

/// What the game reads of the records of each kind of object.
struct RecordKinds;
struct AnimatorData;

/// Where a level's objects stand, as the editor places them: a cell of a layer holds one object, which a
/// placing replaces; a group takes its own layer's cells for its members of every layer, over which the
/// other layers hold objects again, and its members hold a cell of each layer among themselves; the start
/// has a layer of its own. The reader notes every object's cells in it, group members within their group's.
class LevelCells {
public:
    /// Those of a stage of that many columns and rows, which it holds in a grid, beside any others.
    LevelCells(int columns = 0, int rows = 0);
    ~LevelCells();

    /// Takes the cells of that layer for one object, each once however often it is given; says one that
    /// another object has taken already.
    std::optional<engine::Vec2> Take(int layer, std::span<const engine::Vec2> cells);

private:
    struct Taken;
    std::unique_ptr<Taken> _taken;
};

/// How much of a level the game takes from another player. The editor asks them wherever it adds to a
/// level, and a level saved before the present bounds may hold more: the editor says what is over.
struct LevelLimits {
    /// A package is at most 5 MiB as it is uploaded and downloaded, and records shrink well: the editor's
    /// largest level, the library's largest group placed as often as the level takes it, unpacks to 71 MB,
    /// and one at every bound below to 93.
    static constexpr engine::ArchiveLimits kArchive{
        .packedBytes = 5 << 20, .totalBytes = 96 << 20, .entries = 4000};
    /// What a level's track takes at most, as the player imports it, uploads it or a package carries it.
    static constexpr std::size_t kTrackBytes = 10 << 20;
    /// What a package holds beside its objects' records: the level's other records, its two thumbnails and
    /// its backdrop, pictures of at most `kPicturePixels` each, whose files a photo of that size keeps to a
    /// few MiB.
    static constexpr std::int64_t kBesideTheObjects = 8 << 20;
    /// The objects' records as they are stored, what the package unpacks to less what it holds beside them.
    /// The editor's largest level of groups stores 71 MB of them; a record's texts, escaped once in it and
    /// again in the stage's record, may take four times their bytes there and more.
    static constexpr std::int64_t kStoredBytes = kArchive.totalBytes - kBesideTheObjects;
    /// A stored record: every object's kind and text, the taps and the loudness of the track. The stage's
    /// record of the fullest stage holds its objects' records as text, 28 MB of them for blocks on each of
    /// its cells, so a record's text is bounded by what a package unpacks to.
    static constexpr engine::JsonLimits kRecord{
        .depth = 32, .elements = 1'000'000, .textBytes = kArchive.totalBytes};
    /// One object's own record. A group holds its members' records as text, and a cell of their places for
    /// each cell of each member. The library's largest, a box of 20 by 20 cells full on each layer, has
    /// members of some 400 bytes each and lists 2,000 cells twice: room for four times as many.
    static constexpr engine::JsonLimits kObject{.depth = 16, .elements = 50'000, .textBytes = 4 << 20};
    /// The values that an object's record holds for each cell that it covers: the cell's place, and its
    /// place from the object's centre, a point of two numbers each.
    static constexpr std::int64_t kValuesOfACell = 6;
    /// The texts of one object together: a composite block keeps its pieces in one of them, some 580 bytes
    /// each, which makes room for 450 of them. A text block's words are bounded by its panel, far below. A
    /// group's record, which holds its members' records as text, is bounded as an object's record is.
    static constexpr std::int64_t kTextBytesOfAnObject = 256 << 10;
    /// The texts of all objects together: room for each object of the widest stage to be a text block of the
    /// longest that the panel takes, 48 characters of four bytes. A member of a record that its kind does not
    /// read is counted as a text, whatever it holds, as is the whole record of a source that the game does
    /// not have: the game parses it at each reading.
    static constexpr std::int64_t kTextBytes = 24 << 20;
    /// The nodes of a boss's motion together: its points, and the nodes of each route drawn between two of
    /// them, its ends included. The motion editor adds a node every second frame of drawing, so this is half
    /// a minute of it; a route of that many, drawn across the motion editor's picture, writes some 27 KB of
    /// the boss's texts, far within an object's.
    static constexpr int kMotionNodes = 1000;
    /// Those of that motion.
    static std::int64_t NodesOf(const AnimatorData& motion);
    /// What each piece of a composite block takes of the texts at the least, however short it is written:
    /// the bytes in which the editor writes the piece that a new block starts with. The game builds every
    /// piece, so a piece written shorter costs the player's game as much.
    static constexpr std::int64_t kTextBytesOfAPiece = 577;
    /// The cells that the pieces of all composite blocks cover together, each at least one whatever its
    /// size: the game draws each piece whole wherever it is in view, and a level's pieces may all be in one
    /// view. Room for 27 blocks of as many pieces as a block holds, each piece a cell, or 54 of the largest
    /// pieces that the editor makes: with that many in the first view, each frame of the fullest stages'
    /// loading keeps within 100 ms, where 43,200 pieces took 167.
    static constexpr std::int64_t kPieceCells = 12'288;
    /// What a piece of that width and height covers of that bound: beyond it for a size that is not finite.
    static std::int64_t CellsOfAPiece(engine::Vec2 scale);
    /// Whether a group whose members' records make a text of that length is read, with room for its own.
    static bool HoldsGroup(std::size_t membersText) { return membersText + (64 << 10) <= kObject.textBytes; }
    /// The objects that placing one of that kind makes: a portal comes with its partner.
    static int ObjectsMadeWith(ObjectType kind) {
        return kind == ObjectType::Portal || kind == ObjectType::PortalWithKey ? 2 : 1;
    }
    /// The pixels of one of a level's pictures, its backdrop among them, and of the cover or an icon that
    /// another player sends: each is read at most at the size at which it is drawn, but read through. A
    /// backdrop of 4096 by 4096 tiles any screen at twice its size.
    static constexpr std::int64_t kPicturePixels = 4096 * 4096;
    static bool HoldsPicture(engine::Vec2i size) { return std::int64_t{size.x} * size.y <= kPicturePixels; }

    int columns = 3000;
    int rows = 32;
    /// The rows of the ground, below those that players place on.
    int groundRows = 2;
    /// The stage's layers, in each of which a cell holds one object.
    int layers = 5;
    /// In cells, by source id, for the kinds whose size is their source's.
    engine::Map<int, engine::Vec2> sourceSizes;
    /// In cells, by source id, the box around the largest object of each source that the editor makes: its
    /// source's size, or the longest span between its ends for the kinds that the editor stretches, or its
    /// largest model for the kinds that wear a player's picture.
    engine::Map<int, engine::Vec2> largestSizes;
    /// The kind of each source, which says how its records are read.
    engine::Map<int, ObjectType> sourceKinds;
    /// By source id, the most objects of that source that a level holds, its `LimitCount`, for the sources
    /// of which it holds fewer than it holds objects.
    engine::Map<int, int> limitCounts;
    /// What the game reads of the records of each kind, found from the kinds themselves.
    std::shared_ptr<const RecordKinds> kinds;

    /// One object in each cell of the widest stage.
    int Objects() const { return columns * rows; }
    /// The cells that players place on, as the editor's stage holds them.
    ZemCore::PlacingArea Placing() const {
        return {.columns = columns, .groundRow = groundRows, .rows = rows};
    }
    std::int64_t PlacingCells() const { return std::int64_t{columns} * (rows - groundRows); }
    /// The layers that players' objects take: all but the top one, which is the start's alone.
    int PlacingLayers() const { return layers - 1; }
    /// The cells that a level's objects and group members cover together, as far as the editor's placing
    /// takes them: each of those layers of each of those cells holds one object, which a placing replaces,
    /// and a group takes its own layer's cells for members of every layer, over which the other layers
    /// hold objects again.
    std::int64_t Cells() const { return PlacingCells() * (2 * PlacingLayers() - 1); }
    /// The most values that an object's record holds that covers that many cells: all that a record of its
    /// source's kind holds, each member written in full and the record itself counted as one, and the places
    /// of its cells. A record of a source that the game does not have, which it never builds, may hold as
    /// many as one of the richest kind.
    std::int64_t ValuesOfARecord(int srcId, std::int64_t cells) const;
    /// What an object of that source covers with that record, as the game builds it.
    struct Extent {
        /// The box of cells around it.
        engine::Vec2 box{0};
        /// The cells that it takes: those of its box, or of the line between its ends for the kinds that
        /// have two, which covers a cell in each column or row that it crosses. None for a record that the
        /// game cannot read, which it does not build, or for a group, whose cells are its members'. As far
        /// beyond the level's cells as the count needs, if it is.
        double cells = 0;
        /// The lower left corner of its box, where it stands.
        engine::Vec2 corner{0};
        /// The cells of its layer that it takes there, as the editor's grid holds them
        /// (`CoreObjectData::CellsAt`). None where it has none to count.
        engine::List<engine::Vec2> taken;
    };
    /// A record of a source that the game does not have is taken at the most that any kind would make of
    /// it.
    Extent ExtentOf(int srcId, const engine::Json& record) const;
    /// Its cells.
    std::int64_t CellsOfARecord(int srcId, const engine::Json& record) const;
    /// How an object of that source and extent is larger than the editor makes one, or nothing if it is
    /// not. The game builds no object of a source that it does not have, nor a group of its own: its
    /// members are objects.
    std::optional<WhatIsOver> Oversize(int srcId, const Extent& extent) const;
    /// How a record of that source says what the editor does not write, or nothing: a text block's words
    /// are at most what its panel writes, and a boss's motion holds at most `kMotionNodes`.
    std::optional<WhatIsOver> Unwritten(int srcId, const engine::Json& record) const;
    /// What the cost goes past, or nothing if the game takes it.
    std::optional<WhatIsOver> Excess(const LevelCost& cost) const;
    /// Counts that many more objects of that source into the cost, if a level holds only so many of them.
    void CountKind(LevelCost& cost, int srcId, std::int64_t objects = 1) const;
    /// The source of which the cost holds more objects than a level does, if any.
    std::optional<int> KindBeyondItsCount(const LevelCost& cost) const;
    /// What a text of that field costs: its bytes, or for pieces, no fewer than `kTextBytesOfAPiece` for
    /// each, and the cells that the pieces that the game builds of it cover. Throws `engine::JsonTooLarge`
    /// for more pieces than an object holds.
    LevelCost CostOfText(const engine::FieldInfo& field, std::string_view text) const;
    /// The same of the texts of a record of that type, as `IsText` finds them.
    LevelCost CostOfTexts(const engine::TypeInfo& record, const void* object) const;
    /// The same of a record as it is stored, for an object of that source, with `UnreadTextBytes`.
    LevelCost CostOfTexts(int srcId, const engine::Json& record) const;
    /// The bytes of the texts, names included, in the members of a record of that source that its kind does
    /// not read, or in the whole of one that the game cannot read as a kind's.
    std::int64_t UnreadTextBytes(int srcId, const engine::Json& record) const;
    /// What an object's record takes in the stage's record: written as a text, beside its source.
    static std::int64_t StoredBytesOf(int srcId, std::string_view record);
    /// The same of a record that takes that many bytes written as a text, its quotes included.
    static std::int64_t StoredBytesOf(int srcId, std::size_t writtenSize);
    /// What a text of a member of an object's record takes of the record's stored bytes: it is written as a
    /// text in the record, which is written as one in the stage's record.
    static std::int64_t StoredBytesOfAText(std::string_view text);
    /// The layer in which objects of that source lie, or nothing for a source that the game does not have.
    std::optional<int> LayerOf(int srcId) const;
    /// How a record of that source is read: null for a source that the game does not have.
    const engine::TypeInfo* RecordTypeOf(int srcId) const;
    /// Whether the game reads that member of such a record as a text. Usable on any thread.
    bool IsText(const engine::TypeInfo& record, std::string_view member) const;

    /// The editor's, from its tables. Main thread only, as is the next.
    static LevelLimits OfTheGame();
    /// The same from the tables' texts, each by its name, for a reader that runs without the game.
    static LevelLimits FromTables(const std::function<std::string(std::string_view name)>& table);
};

} // namespace Script

/// A log writes the English detail.
template <>
struct fmt::formatter<Script::WhatIsOver> : fmt::formatter<std::string_view> {
    auto format(const Script::WhatIsOver& over, fmt::format_context& context) const {
        return fmt::formatter<std::string_view>::format(over.Detail(), context);
    }
};
