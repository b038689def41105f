#pragma once
// A new Map -> MODFLOW replaces what the simulation held of every boundary-condition kind that the
// coverages contain; kinds no coverage holds keep their data (values entered in the package
// dialogs survive a transfer that does not touch them).
#include <vector>

class coveragerec;

// True when a "spec. head" feature or a "MODAEM head" arc was found.
bool mfiClearMappedPackages(const std::vector<coveragerec*>& coverages);
