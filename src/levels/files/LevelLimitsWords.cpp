/*
 * Words the refusal of a level, a package or an upload for its different readers. The factories
 * build a reason with a flat list of alternating names and values, and one table gives that reason
 * its term and its English detail. Detail fills the English text with the values as they stand,
 * while InWords first rewrites a copy of them for the player and then translates the term. Named
 * and FromNamed carry the same reason through JSON, and hold to shared bounds on how long a value
 * may be. The texts are made on demand, so the reason and its raw values are what is kept and
 * passed on.
 */
#include "engine/text/Localization.h"
#include "levels/files/LevelLimits.h"
#include "shell/config/SourceNames.h"

#include <charconv>

namespace Script {
namespace {

using Reason = WhatIsOver::Reason;

/// How a reason is told: the player's term, and the English detail with the same placeholders or more, which
/// the log, the server and the players' peers read as it stands.
struct Wording {
    // Repeats the row's position in the table, so that the order can be checked while compiling.
    Reason reason;
    // Both the key of the translation and the name under which Named sends the reason. FromNamed
    // takes the first row with a matching term, so terms have to differ, and renaming one changes
    // what a peer has to know.
    std::string_view term;
    std::string_view detail;
};

// WordingOf finds a row by its position alone, so a new reason needs its row at the same place
// here as in the enum. The size is deduced from the rows. A placeholder in a detail has to match a
// name that the maker of the reason puts among its values.
constexpr std::array kWordings{
    Wording{Reason::Objects, "level_over_objects",
            "it holds more than {objects} objects, group members included"},
    Wording{Reason::Cells, "level_over_cells", "its objects cover more than {cells} cells together"},
    Wording{Reason::LayerCells, "level_over_layer_cells",
            "its objects of layer {layer} cover more than the {cells} cells of a layer"},
    Wording{Reason::TextBytes, "level_over_text_bytes",
            "the objects' texts take more than {bytes} bytes together"},
    Wording{Reason::StoredBytes, "level_over_stored_bytes",
            "the objects' records take more than {bytes} bytes as they are stored"},
    Wording{Reason::PieceCells, "level_over_piece_cells",
            "the pieces of its composite blocks cover more than {cells} cells together"},
    Wording{Reason::KindCount, "level_over_kind_count",
            "it holds more than {count} objects of kind {kind}, group members included"},
    Wording{
        Reason::ObjectSize, "level_over_object_size",
        "an object of kind {kind} covers {width} by {height} cells, where the editor makes one of at most "
        "{widest} by {highest}"},
    Wording{
        Reason::TextBlockWords, "level_over_text_block_words",
        "a text block of kind {kind} says more than the {letters} letters and blanks that its panel writes"},
    Wording{
        Reason::MotionNodes, "level_over_motion_nodes",
        "a boss of kind {kind} moves along {nodes} nodes, more than the {most} that its motion editor makes"},
    Wording{
        Reason::ObjectValues, "level_over_object_values",
        "an object of kind {kind} holds {values} values, where one of its kind covering its cells holds at "
        "most {most}"},
    Wording{Reason::ObjectTextBytes, "level_over_object_text_bytes",
            "an object of kind {kind} holds {bytes} bytes of text, more than {most}"},
    Wording{Reason::ObjectJsonText, "level_over_object_json_text", "an object of kind {kind}: {error}"},
    Wording{Reason::ObjectJsonValues, "level_over_object_json_values", "an object of kind {kind}: {error}"},
    Wording{Reason::ObjectJsonDepth, "level_over_object_json_depth", "an object of kind {kind}: {error}"},
    Wording{Reason::ObjectUnreadable, "level_over_object_unreadable", "an object of kind {kind}: {error}"},
    Wording{Reason::FileJsonText, "level_over_file_json_text", "{file}: {error}"},
    Wording{Reason::FileJsonValues, "level_over_file_json_values", "{file}: {error}"},
    Wording{Reason::FileJsonDepth, "level_over_file_json_depth", "{file}: {error}"},
    Wording{Reason::PackageBytes, "level_over_package_bytes",
            "the package takes {bytes} bytes, more than the {most} that one may"},
    Wording{Reason::PackageUnpacked, "level_over_package_unpacked",
            "the package unpacks to more than the {most} bytes that one may"},
    Wording{Reason::PackageEntries, "level_over_package_entries",
            "the package holds more than the {most} files that one may"},
    Wording{Reason::PackageDamaged, "level_over_package_damaged", "the package cannot be read: {error}"},
    Wording{Reason::FileNameOutside, "level_over_file_name_outside",
            "the file \"{file}\" would leave the level's folder"},
    Wording{Reason::FileNameLong, "level_over_file_name_long",
            "a file's name takes {bytes} bytes, or a part of it more than {part}, where {most} are the most"},
    Wording{Reason::FileNameOdd, "level_over_file_name_odd", "the file \"{file}\" is not named plainly"},
    Wording{Reason::FileNameTwice, "level_over_file_name_twice",
            "\"{file}\" is named twice, or as a file and a folder"},
    Wording{Reason::FileMissing, "level_over_file_missing", "{file} is missing"},
    Wording{Reason::FileUnreadable, "level_over_file_unreadable", "{file}: {error}"},
    Wording{Reason::NoTrack, "level_over_no_track", "{file} names no track"},
    Wording{Reason::TrackNameOdd, "level_over_track_name_odd", "the track \"{name}\" is named oddly"},
    Wording{Reason::TrackNotBuiltIn, "level_over_track_not_built_in",
            "its built-in track \"{name}\" is not one of the game's"},
    Wording{Reason::TrackUnplayable, "level_over_track_unplayable", "the music cannot be played: {error}"},
    Wording{Reason::TrackBytes, "level_over_track_bytes",
            "the music takes {bytes} bytes, more than the {most} that a track may"},
    Wording{Reason::TrackNotUploaded, "level_over_track_not_uploaded", "its track {md5} was not uploaded"},
    Wording{Reason::NumberNotFinite, "level_over_number_not_finite",
            "{where} holds a number that is not finite"},
    Wording{Reason::PicturePixels, "level_over_picture_pixels",
            "the picture \"{file}\" has {width} by {height} pixels, more than {most}"},
    Wording{Reason::PictureUnreadable, "level_over_picture_unreadable", "its picture {file} cannot be shown"},
    Wording{Reason::GroupMembersBytes, "level_over_group_members_bytes",
            "a group's members' records take {bytes} bytes, more than a group holds"},
    Wording{Reason::EndColumn, "level_over_end_column",
            "its end is at column {column}, where {columns} columns are the most"},
    Wording{Reason::StartOffStage, "level_over_start_off_stage", "the start ({x}, {y}) is off the stage"},
    Wording{Reason::EndOffStage, "level_over_end_off_stage", "the end, at column {column}, is off the stage"},
    Wording{Reason::RunnerNotFinite, "level_over_runner_not_finite",
            "the runner is tuned with a number that is not finite"},
    Wording{Reason::RunnerOffStage, "level_over_runner_off_stage",
            "the runner, at speed {speed} with a gravity of {gravity}, a jump of {jump} and a speed-up of "
            "{speedUp}, would leave the stage"},
    Wording{Reason::ObjectOffStage, "level_over_object_off_stage",
            "an object of kind {kind} stands at column {column}, row {row}, off the stage"},
    Wording{Reason::GroupOverStage, "level_over_group_over_stage",
            "a group covers {width} by {height} cells, where the stage has {columns} columns and {rows} rows "
            "to place on"},
    Wording{Reason::SharedCell, "level_over_shared_cell",
            "an object of kind {kind} stands at column {column}, row {row}, on a cell of layer {layer} that "
            "another object takes"},
    Wording{Reason::GoodsTooLarge, "level_over_goods",
            "the groups take more than {bytes} bytes or {most} values together: {error}"},
    Wording{Reason::GoodsGroups, "level_over_goods_groups",
            "it holds {count} groups, where goods hold at most {most}"},
    Wording{Reason::GoodsGroupMakesMore, "level_over_goods_group_makes_more",
            "a group holds an object of kind {kind}, whose placing makes others besides"},
    Wording{Reason::GoodsUnreadable, "level_over_goods_unreadable", "it is no package of groups: {error}"},
    Wording{Reason::GoodsNested, "level_over_goods_nested", "the groups are nested more than {most} deep"},
    Wording{Reason::IconsUnreadable, "level_over_icons_unreadable", "its icons are not a bundle of pictures"},
    Wording{Reason::UploadBytes, "level_over_upload_bytes",
            "the upload takes more than the {most} bytes that the server reads of one"},
};

// Compares each row's reason with its index. Two swapped rows would otherwise give two reasons
// each other's words without any error; here they stop the build.
constexpr bool IsInTheReasonsOrder() {
    for (std::size_t i = 0; i < kWordings.size(); ++i)
        if (static_cast<std::size_t>(kWordings[i].reason) != i) return false;
    // The loop sees only rows that exist, so missing ones at the end are caught by the count. This
    // relies on UploadBytes being the last reason: one added after it has to take its place here.
    return static_cast<std::size_t>(Reason::UploadBytes) + 1 == kWordings.size();
}
static_assert(IsInTheReasonsOrder(), "each reason has its wording, in the order of the reasons");

// A reason beyond the table makes at() throw std::out_of_range rather than read past the end.
const Wording& WordingOf(Reason reason) { return kWordings.at(static_cast<std::size_t>(reason)); }

/// What a peer's reason holds: a few short values, each a number, a name or a size.
constexpr std::size_t kMostValues = 16, kLongestValue = 256;

/// A value as a peer is told it: a name from outside, or an error that quotes one, may be longer than a
/// peer reads, and is cut short, between two characters.
std::string Told(const std::string& value) {
    // The length is in bytes, not characters, and a value of exactly 256 passes whole. FromNamed
    // refuses the entire reason for one longer value, hence the cut before sending.
    if (value.size() <= kLongestValue) return value;
    constexpr std::string_view kCut = "\u2026";
    // The ellipsis takes three bytes in UTF-8, so the cut starts at 253, and value[end] is the
    // first byte left out. While that byte continues a character, the cut moves back to the
    // character's start. With a two-byte character at 252 and 253, end becomes 252 and the result
    // has 255 bytes.
    std::size_t end = kLongestValue - kCut.size();
    while (end > 0 && (static_cast<unsigned char>(value[end]) & 0xC0) == 0x80) --end;
    return value.substr(0, end) + std::string(kCut);
}

/// A bound of bytes as the player reads sizes: in MB or KB, each whole, and the unit joined to its number so
/// that no line ends between them.
std::string SizeInWords(std::size_t bytes) {
    constexpr std::size_t kKiB = 1 << 10, kMiB = 1 << 20;
    // Only whole multiples are told in MB: 3145728 bytes give 3 MB, but 1572864 give 1536 KB, so
    // that no fraction is lost or shown.
    if (bytes >= kMiB && bytes % kMiB == 0) return fmt::format("{} \u2060MB", bytes / kMiB);
    // Rounds up, so that a small size is not told as nothing: 1 byte gives 1 KB, and 1025 bytes
    // give 2 KB.
    return fmt::format("{} \u2060KB", (bytes + kKiB - 1) / kKiB);
}

/// The reason of that subject for the bound that the reader's limits set.
Reason OfJson(const engine::JsonTooLarge& error, Reason text, Reason values, Reason depth) {
    // There is no default case, so that a compiler can warn of a new bound that has no reason yet.
    switch (error.bound) {
    case engine::JsonTooLarge::Bound::TextBytes: return text;
    case engine::JsonTooLarge::Bound::Elements: return values;
    case engine::JsonTooLarge::Bound::Depth: return depth;
    }
    // Reached only with a value outside the cases above.
    return text;
}

engine::List<std::string> ValuesOfJson(const engine::JsonTooLarge& error) {
    // The bound is given both as a plain number and as a size. The size means something only where
    // the bound is one of bytes, not of elements or depth. The English details of these reasons
    // use only the error.
    return {"error", error.what(), "most", std::to_string(error.most), "size", SizeInWords(error.most)};
}

} // namespace

// While a group is being read, its members' errors reach the same handler, so the kind told is
// that of the outermost object.
WhatIsOver WhatIsOver::OfObjectJson(int srcId, const engine::JsonTooLarge& error) {
    WhatIsOver over{OfJson(error, Reason::ObjectJsonText, Reason::ObjectJsonValues, Reason::ObjectJsonDepth),
                    ValuesOfJson(error)};
    // The kind stays a number here, as Detail shows it; InWords puts the name in its place.
    over.values.insert(over.values.end(), {"kind", std::to_string(srcId)});
    return over;
}

WhatIsOver WhatIsOver::OfFileJson(std::string_view fileName, const engine::JsonTooLarge& error) {
    WhatIsOver over{OfJson(error, Reason::FileJsonText, Reason::FileJsonValues, Reason::FileJsonDepth),
                    ValuesOfJson(error)};
    // Copies the name, so that the reason may outlive the text that the view points into.
    over.values.insert(over.values.end(), {"file", std::string(fileName)});
    return over;
}

// Compares nothing: the caller has already found the track too large, and passes the size it
// found.
WhatIsOver WhatIsOver::OfTrackBytes(std::size_t bytes) {
    constexpr std::size_t kMost = LevelLimits::kTrackBytes;
    return {Reason::TrackBytes,
            {"bytes", std::to_string(bytes), "most", std::to_string(kMost), "size", SizeInWords(kMost)}};
}

// Only the bound is told, not how large the upload was, so the wording says no more than that it
// was passed.
WhatIsOver WhatIsOver::OfUploadBytes(std::size_t most) {
    return {Reason::UploadBytes, {"most", std::to_string(most), "size", SizeInWords(most)}};
}

// Expects a size of zero or more, since a negative one would turn into a huge unsigned number.
std::string WhatIsOver::SizeOf(std::int64_t bytes) { return SizeInWords(static_cast<std::size_t>(bytes)); }

std::string_view WhatIsOver::Term() const { return WordingOf(reason).term; }

std::string WhatIsOver::Detail() const {
    return engine::Localization::Fill(WordingOf(reason).detail, engine::Localization::ValuesOf(values));
}

std::string WhatIsOver::InWords() const {
    // The player knows a kind by its name, where the log and the server know it by its number, and reads a
    // number of things with its thousands set apart.
    engine::List<std::string> named = values;
    // A copy, because a count may replace the term with another form of it below.
    std::string term(Term());
    // Steps over pairs; the bound keeps a last name without a value from being read past the end.
    for (std::size_t at = 0; at + 1 < named.size(); at += 2) {
        std::int64_t number = 0;
        std::string& value = named[at + 1];
        // A value counts as a number only if the parse reaches its end. It stops at the point of
        // 12.5 and at the blank of 5 MB, so both stay as they are.
        if (std::from_chars(value.data(), value.data() + value.size(), number).ptr !=
            value.data() + value.size())
            continue;
        if (named[at] == "kind") {
            value = SourceName(static_cast<int>(number));
        } else if (named[at] != "column" && named[at] != "row") {
            // A place on the stage is a column's or a row's name; what is counted is set apart.
            if (named[at] == "count") term = engine::Localization::CountTerm(term, number);
            // Names are compared whole, so "columns" and "rows", which are amounts, do come here.
            // The term was chosen first, from the number itself, before it turns into text.
            value = engine::Localization::Number(number);
        }
    }
    return engine::Localization::Translate(term, named);
}

// The reason travels as its term rather than its number, so that reordering the reasons does not
// change what is sent.
engine::Json WhatIsOver::Named() const {
    engine::Json::Members named;
    // Names are cut as well as values, since FromNamed measures both. It also refuses more than 16
    // pairs, which a reason with many values has to stay within.
    for (std::size_t at = 0; at + 1 < values.size(); at += 2)
        named.emplace_back(Told(values[at]), Told(values[at + 1]));
    // A missing file gives a term of level_over_file_missing, and values with the one member
    // "file".
    return engine::Json::Members{{"term", std::string(Term())}, {"values", std::move(named)}};
}

// Reads what Named writes, and gives nothing at all if any part is off, rather than a reason with
// some of its values.
std::optional<WhatIsOver> WhatIsOver::FromNamed(const engine::Json& named) {
    if (!named.IsObject() || !named["term"].IsString() || !named["values"].IsObject()) return std::nullopt;
    // Only a term of the table is accepted, so a peer cannot have another key translated, and the
    // reason taken from the row is sure to have its wording.
    const auto wording = std::ranges::find(kWordings, named["term"].AsString(), &Wording::term);
    if (wording == kWordings.end() || named["values"].AsObject().size() > kMostValues) return std::nullopt;
    WhatIsOver over{wording->reason};
    for (const auto& [name, value] : named["values"].AsObject()) {
        // Numbers have to come as strings, as Named sends them: a value of 5 without quotes
        // refuses the whole reason.
        if (!value.IsString() || value.AsString().size() > kLongestValue || name.size() > kLongestValue)
            return std::nullopt;
        // Name and value are added together, which keeps the alternating order that the other
        // methods step through.
        over.values.insert(over.values.end(), {name, value.AsString()});
    }
    return over;
}

// The refusal comes already translated and is returned unchanged when no reason is known.
std::string WhatIsOver::Because(const std::string& refusal, const std::optional<WhatIsOver>& over) {
    if (!over) return refusal;
    return engine::Localization::Translate("refused_because", {"refusal", refusal, "what", over->InWords()});
}

} // namespace Script
