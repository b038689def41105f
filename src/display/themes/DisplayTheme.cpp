/*
 * Keeps named snapshots of the display settings in HDF5 groups and brings them back on demand.
 * Capturing opens a group as the settings store's target, has the display write its settings there
 * and records the group's name; applying loads that group into the store, then lets the display
 * take its settings from it. The theme object itself holds only the choice of settings and the
 * location of the stored group. Since a rename does not touch the file, reads go through
 * storedGroup while writes use GetGroupName, and the two are brought together after each write.
 */
#include "display/themes/DisplayTheme.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <set>

#include "base/Messages.h"
#include "base/io/FileNames.h"
#include "base/text/GuidText.h"
#include "base/text/UniqueName.h"
#include "core/drawing/DispAtt.h"
#include "core/prefs/Preferences.h"
#include "core/project/ProjectState.h"
#include "core/settings/SettingsStore.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeServices.h"
#include "display/DisplaySettingsExchange.h"
#include "display/themes/DisplayThemeFile.h"
#include "display/themes/DisplayThemeTreeItem.h"
#include "wingui/os/TempFolder.h"
#include "wingui/redraw/RedrawRequests.h"
#include "zopa/H5Handle.h"
#include "zopa/ZQChecked.h"
#include "zopa/ZQexception.h"
#include "zopa/ZopaGroups.h"

namespace {

const char* const kFirstName = "Display (1)";

// Being a local static, the editor exists from the first call, whichever of installing and asking
// comes first.
DisplayThemeEditor& editor() {
  static DisplayThemeEditor e;
  return e;
}

bool equalIgnoringCase(const std::string& a, const std::string& b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           // The casts are needed because tolower is undefined for negative char values, which
           // bytes above 127 can be.
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

std::string newOwnFileName() { return ouGetTempDirectory() + utGuidToText(newGuid()); }

std::string uniqueThemeName(std::string name) {
  if (!ptGetRootItem(SLOT_DISPLAY_THEMES)) return name;
  std::set<std::string> names;
  for (const EDisplayTheme* theme : dpGetDisplayThemes()) names.insert(theme->GetName());
  utMakeUniqueName(names, name);
  return name;
}

}  // namespace

EDisplayTheme::EDisplayTheme(const std::string& name, const std::string& file)
    : m_name(uniqueThemeName(name.empty() ? kFirstName : name)), m_file(file), m_guid(newGuid()) {}

// GetGroupName reads m_name and m_guid, so both must stay declared before m_storedGroup: members
// are initialised in the order of their declaration.
EDisplayTheme::EDisplayTheme(const std::string& name, const std::string& file, const Guid& guid)
    : m_name(name), m_file(file), m_guid(guid), m_storedGroup(GetGroupName()) {}

EDisplayTheme::~EDisplayTheme() {
  if (m_ownsFile) std::remove(m_file.c_str());
}

void EDisplayTheme::SetName(const std::string& name) {
  // The node renames itself back through this routine; the second call finds the name set.
  if (name == m_name && m_treeItem && m_treeItem->GetName() == name) return;
  // Must come before the rename, since the node's call back into this routine relies on it to
  // stop. If the node settled on a different name, that call stores it here.
  m_name = name;
  if (m_treeItem) ptRenameItem(m_treeItem, name.empty() ? kFirstName : name);
}

std::string EDisplayTheme::GetGroupName() const { return m_name + "_" + utGuidToText(m_guid); }

std::string EDisplayTheme::readPath() const { return m_file.empty() ? daGetProjectFileName() : m_file; }

// The recorded name is empty until the theme is captured or tied to a saved file; the current name
// serves until then.
std::string EDisplayTheme::storedGroup() const { return m_storedGroup.empty() ? GetGroupName() : m_storedGroup; }

void EDisplayTheme::reportUnreadable() const {
  utMessage(MSG_ERROR, "Unable to read the display theme \"" + m_name + "\" from " + readPath() + ".");
}

void EDisplayTheme::UpdateFromDisplay() {
  if (!m_ownsFile) {
    m_file = newOwnFileName();
    // Set before the file is created, so the destructor removes it even when the capture fails
    // halfway.
    m_ownsFile = true;
  }
  ThemeFile file;
  file.Create(m_file);
  // Declared after the file, so the group is released before the file is closed.
  H5Handle templates = dpCreateThemeTemplatesGroup(file.Id());
  hid_t group = -1;
  zqCreateGenericGroup(templates.get(), GetGroupName().c_str(), &group);
  // The store writes "Names" and "Values" into the group and closes it.
  stOpenIniGroup(file.Id(), &group);
  try {
    dpExchangeDisplaySettings(1, &m_data);
    // Has to run before the store is closed, because closing it also closes this group.
    dpWriteThemeChoice(group, m_data, GetCompressionFactor());
  } catch (const ZQexception&) {
    stCloseSettings();
    throw;
  }
  stCloseSettings();
  // Reached only after a complete write; a capture that throws leaves the earlier group name in
  // place.
  m_storedGroup = GetGroupName();
}

bool EDisplayTheme::Apply() {
  bool loaded = false;
  try {
    ThemeFile file;
    // The file and its group live only in this block, so both are closed before the display starts
    // to change.
    if (file.Open(readPath())) {
      H5Handle templates = dpOpenThemeTemplatesGroup(file.Id());
      loaded = templates.valid() && stReadSettingsGroup(templates.get(), storedGroup());
    }
  } catch (const ZQexception&) {
    loaded = false;
  }
  if (!loaded) {
    reportUnreadable();
    return false;
  }
  // The argument 0 loads from the store, where the capture's 1 saves into it.
  dpExchangeDisplaySettings(0, &m_data);
  dpSetRebuildAll(1);
  drRequestRedraw(0);
  return true;
}

bool EDisplayTheme::readGroup(hid_t templates, EDisplayThemeData& data, std::vector<std::string>* names,
                              std::vector<std::string>* values) const {
  // The lists are read into locals and handed over only on success. The data parameter has no such
  // protection and can be partly changed by a failed read, which is why both callers pass a copy.
  std::vector<std::string> readNames, readValues;
  const bool withLists = names && values;
  bool read = false;
  try {
    ThemeFile file;
    H5Handle opened;
    // A group passed in by the caller is used as it is and not closed here. One opened here is
    // held by the local handle until the read is done; if opening fails, templates stays negative
    // and the read counts as failed.
    if (templates < 0 && file.Open(readPath())) {
      opened = dpOpenThemeTemplatesGroup(file.Id());
      templates = opened.get();
    }
    read = templates >= 0 && dpReadThemeGroup(templates, storedGroup(), data, withLists ? &readNames : nullptr,
                                              withLists ? &readValues : nullptr);
  } catch (const ZQexception&) {
    read = false;
  }
  if (!read) {
    reportUnreadable();
    return false;
  }
  if (withLists) {
    *names = std::move(readNames);
    *values = std::move(readValues);
  }
  return true;
}

bool EDisplayTheme::ReadFromFile(std::vector<std::string>* names, std::vector<std::string>* values,
                                 hid_t templates) {
  EDisplayThemeData data = m_data;
  if (!readGroup(templates, data, names, values)) return false;
  m_data = data;
  return true;
}

void EDisplayTheme::WriteToGroup(const std::vector<std::string>& names, const std::vector<std::string>& values,
                                 hid_t parent, int compression) const {
  // Writes under the current name but does not record it as the stored one; FileRewritten or
  // SavedInto does that once the file is in place.
  dpWriteThemeGroup(parent, GetGroupName(), m_data, names, values, compression);
}

bool EDisplayTheme::ReadStoredSettings(std::vector<std::string>& names, std::vector<std::string>& values) const {
  // The stored choice is read into a scratch copy: the theme's own may have been edited since.
  EDisplayThemeData scratch = m_data;
  return readGroup(-1, scratch, &names, &values);
}

void EDisplayTheme::FileRewritten(const std::string& path) {
  std::error_code ignored;
  // The paths are compared as text first; equivalent then recognises two spellings of the same
  // file. With an error code it answers false instead of throwing, for example when a file does
  // not exist.
  if (m_ownsFile || (m_file != path && !std::filesystem::equivalent(m_file, path, ignored))) return;
  m_storedGroup = GetGroupName();
}

void EDisplayTheme::SavedInto(const std::string& path) {
  if (m_ownsFile) return;
  m_file = path;
  m_storedGroup = GetGroupName();
}

bool EDisplayTheme::EditProperties() {
  if (!editor()) return false;
  std::string name = m_name;
  // The dialog works on copies, so cancelling leaves the name and the choice unchanged.
  EDisplayThemeData data = m_data;
  if (!editor()(name, data)) return false;
  SetName(name);
  m_data = data;
  // However the dialog was opened (the command or a double click), the confirmed edit is saved with
  // the project, so the project counts as changed.
  setProjectModifiedFlags(PM_DATA, 1);
  return true;
}

bool EDisplayTheme::MatchesObjectName(const std::string& name) const {
  return m_data.autoUpdate && std::any_of(m_data.objectNames.begin(), m_data.objectNames.end(),
                                          [&](const std::string& n) { return equalIgnoringCase(n, name); });
}

EDisplayTheme* EDisplayTheme::CreateTreeItem(std::unique_ptr<EDisplayTheme> theme, ETreeItem* parent) {
  EDisplayTheme* raw = theme.get();
  auto item = std::make_unique<ETreeItemDisplayTheme>(std::move(theme));
  // Linked before the insertion, as the item pointer is given away there. If the insertion fails,
  // the result is null.
  raw->m_treeItem = item.get();
  if (!parent) parent = ptGetOrCreateRootItem(SLOT_DISPLAY_THEMES);
  return ptInsertItem(parent, std::move(item), false, nullptr) ? raw : nullptr;
}

EDisplayTheme* EDisplayTheme::Duplicate(const EDisplayTheme& source, ETreeItem* parent) {
  std::vector<std::string> names, values;
  // Read before anything is made, so an unreadable source leaves no new file or node behind.
  if (!source.ReadStoredSettings(names, values)) return nullptr;
  auto copy = std::make_unique<EDisplayTheme>(source.m_name, newOwnFileName());
  // Marked as owned before the file is created, so a write that throws still has the file removed
  // along with the copy.
  copy->m_ownsFile = true;
  copy->m_data = source.m_data;
  ThemeFile file;
  file.Create(copy->m_file);
  H5Handle templates = dpCreateThemeTemplatesGroup(file.Id());
  copy->WriteToGroup(names, values, templates.get(), GetCompressionFactor());
  copy->m_storedGroup = copy->GetGroupName();
  return CreateTreeItem(std::move(copy), parent);
}

std::vector<EDisplayTheme*> dpGetDisplayThemes() {
  std::vector<EDisplayTheme*> themes;
  ETreeItem* root = ptGetRootItem(SLOT_DISPLAY_THEMES);
  if (!root) return themes;
  std::vector<ETreeItem*> items;
  ptFindItemsOfKind(root, TI_DISPLAY_THEME, items);
  for (ETreeItem* item : items)
    if (EDisplayTheme* theme = dpGetItemDisplayTheme(item)) themes.push_back(theme);
  return themes;
}

void dpApplyDisplayThemesForName(const std::string& name) {
  // The list of themes is gathered once, before the first of them is applied.
  for (EDisplayTheme* theme : dpGetDisplayThemes())
    if (theme->MatchesObjectName(name)) theme->Apply();
}

EDisplayTheme* dpNewDisplayTheme() {
  auto theme = std::make_unique<EDisplayTheme>("", "");
  if (!theme->EditProperties()) return nullptr;
  // Captured before the node exists: if this throws, the theme and its file are discarded and
  // nothing appears in the explorer.
  theme->UpdateFromDisplay();
  EDisplayTheme* created = EDisplayTheme::CreateTreeItem(std::move(theme), nullptr);
  if (created) ptEnsureItemVisible(created->GetTreeItem());
  return created;
}

void dpSetDisplayThemeEditor(DisplayThemeEditor e) { editor() = std::move(e); }
