#pragma once
// The project's TINs as attribute tables refer to them: by the TIN's GUID in text form. The TIN
// module installs its list and its "Select TIN" chooser here; until it does, the project has no TIN.
#include <functional>
#include <optional>
#include <string>

struct TinChooser {
  std::function<bool()> hasTins;
  // The chosen TIN's GUID text with the given TIN preselected; nothing when cancelled.
  std::function<std::optional<std::string>(const std::string& guid)> selectTin;
};

// An empty chooser takes the installed one away.
void tnSetTinChooser(TinChooser chooser);
bool tnProjectHasTins();
std::optional<std::string> tnSelectTin(const std::string& guid);
