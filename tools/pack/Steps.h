#pragma once

#include "pack/Project.h"

namespace pack {

/// Turns the content into the built-in resources, the resource package and its version, below `shareRoot`.
/// Throws, naming the file, for anything malformed or dangling; nothing is written then. Needs a running
/// engine.
void Pack(Project& project, const Path& shareRoot);

/// Each SVG file of content/art becomes a built-in sprite, on an atlas or on a texture of its own.
void PackArt(Project& project);
/// Plays the scores of content/music and content/sounds.
void PackSounds(Project& project);
/// content/data becomes built-in data assets, content/templates built-in templates.
void PackData(Project& project);
void PackTemplates(Project& project);
/// Gathers the files of each language in content/translations. Every language must have every term.
void PackTranslations(Project& project);
/// content/layouts, expanded with the kit, becomes built-in templates.
void PackLayouts(Project& project);
/// content/bundles/FOLDER/NAME.json is a template that becomes the loadable folder FOLDER/NAME of the
/// package.
void PackBundles(Project& project);
/// Reads content/tables/NAME.json and merges the fragments in content/tables/NAME/ into it.
void ReadTables(Project& project);
/// Each file of content/things brings one placeable thing: its template, and its rows for every table.
void PackThings(Project& project);
/// content/starter_groups.json becomes the archive with which a new account's library begins.
void PackStarterGroups(Project& project);
/// Each file of content/levels becomes a level of the adventure.
void PackLevels(Project& project);
void PackTables(Project& project);
/// content/builtin is copied beside the package and content/package into it, where a folder "NAME.zip"
/// becomes the archive "NAME".
void PackFiles(Project& project);
/// A drawing "NAME.svg" of content/package becomes the PNG file "NAME".
void PackPictures(Project& project);
/// Loads every entry of every bundle with the game's own classes, which finds each dangling reference.
void CheckReferences(Project& project);
void WriteOutput(Project& project, const Path& shareRoot);

} // namespace pack
