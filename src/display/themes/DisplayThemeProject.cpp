/*
 * Carries the explorer's themes into and out of a project file's templates group. Writing stores
 * the count and two parallel lists, names and GUIDs, ahead of one group per theme; entry i of both
 * lists describes the same theme. Reading rebuilds tree items from those lists and then lets each
 * theme read its own group. After a save, two further functions hand the new path to each theme,
 * so that it knows where its stored settings are.
 */
#include "display/themes/DisplayThemeProject.h"

#include <memory>
#include <vector>

#include "data/tree/TreeKinds.h"
#include "data/tree/TreeServices.h"
#include "display/themes/DisplayTheme.h"
#include "display/themes/DisplayThemeFile.h"
#include "zopa/ZQChecked.h"
#include "zopa/ZQGuids.h"
#include "zopa/ZQStrings.h"

namespace {

const char* const kCount = "Num. Templates";
const char* const kDisplayThemeProjectNames = "Template names";
const char* const kGuids = "Template GUIDs";

}  // namespace

void daiWriteHdf5DisplayTemplates(hid_t file, int compression) {
  const std::vector<EDisplayTheme*> themes = dpGetDisplayThemes();
  if (themes.empty()) return;
  H5Handle templates = dpCreateThemeTemplatesGroup(file);
  const int count = static_cast<int>(themes.size());
  zqWriteIntArray(templates.get(), kCount, 1, &count, compression);
  // One loop fills both lists, which keeps them equally long; the reader creates no themes when
  // the lengths differ.
  std::vector<std::string> names;
  std::vector<Guid> guids;
  for (const EDisplayTheme* theme : themes) {
    names.push_back(theme->GetName());
    guids.push_back(theme->GetGuid());
  }
  zqWriteStringListChecked(templates.get(), kDisplayThemeProjectNames, names);
  zqWriteGuidList(templates.get(), kGuids, guids);
  for (const EDisplayTheme* theme : themes) {
    // The lists are new for each theme, so the settings of one theme cannot run on into the group
    // of the next.
    std::vector<std::string> settingNames, settingValues;
    theme->ReadStoredSettings(settingNames, settingValues);
    theme->WriteToGroup(settingNames, settingValues, templates.get(), compression);
  }
}

void daiDisplayTemplatesRewritten(const std::string& path) {
  for (EDisplayTheme* theme : dpGetDisplayThemes()) theme->FileRewritten(path);
}

void daiDisplayTemplatesSavedInto(const std::string& path) {
  for (EDisplayTheme* theme : dpGetDisplayThemes()) theme->SavedInto(path);
}

void daiReadHdf5DisplayTemplates(hid_t file, const std::string& path) {
  H5Handle templates = dpOpenThemeTemplatesGroup(file);
  if (!templates.valid()) return;
  ETreeItem* root = ptGetOrCreateRootItem(SLOT_DISPLAY_THEMES);
  // Without the count dataset this stays 0, both lists stay empty, and the length check below ends
  // the read.
  int count = 0;
  if (dpDatasetExists(templates.get(), kCount)) zqReadIntArray(templates.get(), kCount, 1, &count);
  std::vector<std::string> names;
  std::vector<Guid> guids;
  if (count > 0) {
    // A file without the GUID list still gives its templates, with empty GUIDs.
    guids.assign(static_cast<std::size_t>(count), Guid{});
    if (dpDatasetExists(templates.get(), kDisplayThemeProjectNames))
      zqReadStringList(templates.get(), kDisplayThemeProjectNames, &names);
    if (dpDatasetExists(templates.get(), kGuids)) zqReadGuidList(templates.get(), kGuids, &guids);
  }
  // A count of 2 with three names and no GUID list compares 3 with 2, so no theme is created
  // rather than some with the wrong identity.
  if (names.empty() || names.size() != guids.size()) return;
  for (size_t i = 0; i < names.size(); ++i) {
    // The tree item takes ownership of the theme through the move, so from then on only the
    // returned pointer may be used. No lists are passed to ReadFromFile: the stored settings stay
    // in the file at path.
    auto theme = std::make_unique<EDisplayTheme>(names[i], path, guids[i]);
    EDisplayTheme* created = EDisplayTheme::CreateTreeItem(std::move(theme), root);
    if (created) created->ReadFromFile(nullptr, nullptr, templates.get());
  }
}
