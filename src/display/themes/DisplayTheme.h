#pragma once
// A display theme: a named snapshot of the program's display settings. The settings themselves are
// not held in memory: capturing writes them, through the settings store, into the theme's group of
// an HDF5 file ("Display Templates" / "<name>_<guid>"), and applying reads that group back into the
// store and lets the categories the theme's flags choose reload from it. Between project saves a
// theme keeps its group in a file of its own (a GUID-named file in the process's temporary folder);
// a theme read from a project or template file reads from there until it is captured again, and
// never writes into it or deletes it: a theme writes and deletes only the file it made itself. The theme is owned by its explorer node.
#include <hdf5.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "display/DisplayThemeData.h"
#include "platform/Guid.h"

class ETreeItem;

class EDisplayTheme {
 public:
  // An empty name becomes "Display (1)"; the name is made unique among the themes in the explorer.
  // An empty file means "not captured yet". The identifier is new.
  EDisplayTheme(const std::string& name, const std::string& file);
  // A theme stored in a project or template file: name and identifier are kept as stored, since
  // they name its group there.
  EDisplayTheme(const std::string& name, const std::string& file, const Guid& guid);
  // Deletes the file the theme made itself, never one it was given.
  ~EDisplayTheme();
  EDisplayTheme(const EDisplayTheme&) = delete;
  EDisplayTheme& operator=(const EDisplayTheme&) = delete;

  const std::string& GetName() const { return m_name; }
  // Stores the name and renames the node (to "Display (1)" for an empty name), which may make the
  // name unique among the node's siblings.
  void SetName(const std::string& name);
  // "<name>_<guid text>": the group the theme is written under.
  std::string GetGroupName() const;
  const std::string& GetFile() const { return m_file; }
  const Guid& GetGuid() const { return m_guid; }
  void SetGuid(const Guid& guid) { m_guid = guid; }
  EDisplayThemeData& GetData() { return m_data; }
  const EDisplayThemeData& GetData() const { return m_data; }
  ETreeItem* GetTreeItem() const { return m_treeItem; }
  void ClearTreeItem() { m_treeItem = nullptr; }

  // Captures every display setting into the theme's own file (made first when the theme has none).
  // HDF5 failures throw ZQFileError; the display is not touched.
  void UpdateFromDisplay();
  // Restores the chosen settings and redraws. When the theme's group cannot be read the failure is
  // reported and nothing is applied; false then.
  bool Apply();
  // Reads the settings choice, and with both outs the stored "Names" and "Values", from the theme's
  // group below the open "Display Templates" group (-1: opens the theme's file). A failure is
  // reported and changes nothing; false then.
  bool ReadFromFile(std::vector<std::string>* names, std::vector<std::string>* values, hid_t templates);
  // The stored "Names" and "Values" alone (the choice in memory stays, edited or not); a failure
  // is reported; false then.
  bool ReadStoredSettings(std::vector<std::string>& names, std::vector<std::string>& values) const;
  // Writes the theme's group below the parent; the lists only when their lengths agree and are not
  // 0. Throws ZQFileError.
  void WriteToGroup(const std::vector<std::string>& names, const std::vector<std::string>& values, hid_t parent,
                    int compression) const;
  // The file at path has just been written anew with this theme's group under its current name (a
  // project saved over the file the theme reads from): from now on the theme reads that group.
  void FileRewritten(const std::string& path);
  // The project has just been saved to path with this theme's group under its current name: a theme
  // that reads from a project file reads from the project's new file from now on, so the file it
  // was read from may go. A theme with a file of its own keeps it.
  void SavedInto(const std::string& path);
  // Runs the properties dialog; on OK takes its name and choice, marks the project changed and
  // returns true.
  bool EditProperties();
  // True when auto update is on and an object name equals the name, ignoring case.
  bool MatchesObjectName(const std::string& name) const;

  // Creates the theme's node, which takes ownership, under the parent (null: the "Display Themes"
  // root, created when missing). The theme stays reachable through the returned pointer.
  static EDisplayTheme* CreateTreeItem(std::unique_ptr<EDisplayTheme> theme, ETreeItem* parent);
  // A copy of the source's name (made unique) and choice, with a new identifier and the source's
  // stored settings in a file of its own, inserted under the parent. Null when the source's
  // settings cannot be read (reported). HDF5 write failures throw ZQFileError.
  static EDisplayTheme* Duplicate(const EDisplayTheme& source, ETreeItem* parent);

 private:
  // The path Apply and ReadFromFile read: the theme's file, or the project file when it has none.
  std::string readPath() const;
  std::string storedGroup() const;
  void reportUnreadable() const;
  bool readGroup(hid_t templates, EDisplayThemeData& data, std::vector<std::string>* names,
                 std::vector<std::string>* values) const;

  std::string m_name;
  std::string m_file;
  bool m_ownsFile = false;  // m_file was made by this theme
  Guid m_guid;
  // The group the settings are stored under in the file: a rename takes effect in a file only with
  // the next write, so reading keeps to the name written.
  std::string m_storedGroup;
  EDisplayThemeData m_data;
  ETreeItem* m_treeItem = nullptr;
};

// Every theme below the "Display Themes" root, depth first; empty without the root.
std::vector<EDisplayTheme*> dpGetDisplayThemes();
// Applies every theme that matches the name, in explorer order (later ones override earlier ones).
void dpApplyDisplayThemesForName(const std::string& name);

// New theme: constructs one with an empty name, runs its properties; on OK captures the display and
// puts its node under the root. Null when cancelled. Capture failures throw ZQFileError.
EDisplayTheme* dpNewDisplayTheme();

// The properties dialog: edits a copy of the name and the choice; true on OK. The GUI installs it;
// without one EditProperties answers false.
using DisplayThemeEditor = std::function<bool(std::string& name, EDisplayThemeData& data)>;
void dpSetDisplayThemeEditor(DisplayThemeEditor editor);
