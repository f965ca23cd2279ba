/*
 * Runs the steps in the order that their shared project demands: tables are read before sounds and
 * things use them, and things are packed before the starter groups that reuse their thumbnails.
 */
#include "pack/Steps.h"

namespace pack {

void Pack(Project& project, const Path& shareRoot) {
    PackArt(project);
    ReadTables(project);
    PackSounds(project);
    PackData(project);
    PackTemplates(project);
    PackTranslations(project);
    PackLayouts(project);
    PackBundles(project);
    PackThings(project);
    PackStarterGroups(project);
    PackLevels(project);
    // Bundles the tables as they are now, so every step that adds rows has to come before it.
    PackTables(project);
    PackFiles(project);
    PackPictures(project);
    CheckReferences(project);
    WriteOutput(project, shareRoot);
}

} // namespace pack
