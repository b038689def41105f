#pragma once
// The TIN module's place in the program: start-up registers what the rest of the program asks of the
// TIN list (its deletion with the project's data, its part of the data extents, its elevation
// datasets, the TIN chooser of the attribute tables).
#include <functional>
#include <optional>
#include <string>

// Rebuilds the elevation dataset of every TIN with vertices that has none or whose vertices changed.
void tnUpdateElevationDataSets();
// Registers the deletion, the extents provider and the TINs' elevation update (once) and installs the TIN chooser with no
// picker.
void tnInstallTinModule();
// The attribute tables' chooser over the TIN list with the given picker (the chosen TIN's GUID
// text, given the preselected one; nothing when cancelled).
void tnInstallTinChooser(std::function<std::optional<std::string>(const std::string& guid)> picker);
