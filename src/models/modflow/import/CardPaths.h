#pragma once
// File names in MODFLOW card files are often Windows paths. Here "\" reads as "/", a name that is not
// found as written is matched without regard to case in its folder, and a drive-letter path that does
// not exist is looked for by its file name in the given folder.
#include <string>

// The path a card's file name stands for: as it stands when it begins with a separator or a drive
// letter, else relative to folder (which ends with its separator or is empty). When no file is found
// the path as written is returned.
std::string mfiResolveCardPath(const std::string& name, const std::string& folder);
