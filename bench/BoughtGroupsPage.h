#pragma once

#include "Budgets.h"

namespace bench {

/// Its row among the budgets.
inline constexpr const char* kBoughtGroupsMeasure =
    "Longest frame scrolling the palette's page of bought groups with icons, twenty at the server's bound of "
    "4096 x 4096, drawn in a window";
/// The names of its figures among the process figures.
inline constexpr const char* kBoughtGroupsLongestFrame = "bought groups page longest frame ms";
inline constexpr const char* kBoughtGroupsPeak = "bought groups page peak beyond the start menu MB";

/// The editor's palette on its page of bought groups, twenty of them with icons at the server's bound, drawn
/// in a window as a player's computer draws it: the longest frame from the press of the page's tab while its
/// rows are scrolled down and up, each icon shown, and the peak in that time beyond the start menu's.
void MeasureTheBoughtGroupsPage(ProcessFigures& figures);

} // namespace bench
