#pragma once
// The recent-file entry of the File menu: a separator and one item per kept file, placed before
// "Exit" of whichever main menu is loaded. Opening the File menu first drops the files that can no
// longer be read; choosing an item opens its file the way the program opens any file by name.
#include <QObject>
#include <QPointer>
#include <functional>
#include <string>
#include <vector>

#include "core/commands/RecentFileList.h"

class QAction;
class QMenu;

class RecentFileMenu final : public QObject {
 public:
  // gate: runs a command when the frame lets commands through now (false when swallowed).
  // The layer's recent-file routines reach this list while it exists.
  RecentFileMenu(QObject* owner, std::function<bool(const std::function<void()>&)> gate);
  ~RecentFileMenu() override;

  // Adds the path, writes the list to the profile and rebuilds the menu entry.
  void AddRecentFile(const std::string& path);
  // Every non-empty entry in list order.
  std::vector<std::string> GetRecentFiles() const { return m_list.nonEmptyEntries(); }
  // Takes up the File menu of a newly loaded main menu and puts the entry into it.
  void attach(QMenu* fileMenu);
  // The update of command 39168: drops unreadable files, writes the list, reads it back and
  // rebuilds the entry (which disappears with its separator when no file is left).
  void OnUpdateRecentFileMenu();
  // Opens the file of a recent-file command; ids past the list do nothing. False when it was not read.
  bool OpenRecentFile(int id);

 private:
  void rebuild();
  void removeItems();

  CRecentFileList m_list;
  std::function<bool(const std::function<void()>&)> m_gate;
  QPointer<QMenu> m_fileMenu;
  QAction* m_separator = nullptr;
  std::vector<QAction*> m_items;
};
