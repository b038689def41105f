/*
 * Keeps the recent-file items of the File menu in step with a list stored in the profile. Adding a
 * path or opening the menu changes the list, writes it and then rebuilds the items from it. A
 * chosen item passes through the gate, and its command id leads back to the list entry to open.
 * The routines given to the layer capture this object, so the destructor replaces them with empty
 * ones.
 */
#include "app/frame/ui/RecentFileMenu.h"

#include <QAction>
#include <QMenu>

#include "core/project/ProjectFileEntries.h"
#include "wingui/output/RecentFiles.h"

namespace {

// "&1 /home/.../name.kvj": the number is the item's mnemonic, so an "&" of the path is doubled.
QString itemText(size_t index, const std::string& path) {
  // Shortening comes before the doubling, so the extra "&" does not count towards the length. For
  // index 2, "/a/R&D.kvj" becomes "&3 /a/R&&D.kvj".
  QString shown = QString::fromStdString(cmAbbreviatePath(path, kRecentFileDisplayLength));
  return QString("&%1 %2").arg(index + 1).arg(shown.replace('&', "&&"));
}

}  // namespace

RecentFileMenu::RecentFileMenu(QObject* owner, std::function<bool(const std::function<void()>&)> gate)
    : QObject(owner), m_gate(std::move(gate)) {
  m_list.ReadList();
  ouSetRecentFileRoutines({[this](const std::string& path) { AddRecentFile(path); },
                           [this] { return GetRecentFiles(); },
                           [this](int value) { return m_list.SetRemoveIndex(value); }});
}

RecentFileMenu::~RecentFileMenu() { ouSetRecentFileRoutines({}); }

void RecentFileMenu::AddRecentFile(const std::string& path) {
  m_list.Add(path);
  m_list.WriteList();
  rebuild();
}

void RecentFileMenu::attach(QMenu* fileMenu) {
  // The items of the previous File menu went with it.
  m_items.clear();
  m_separator = nullptr;
  m_fileMenu = fileMenu;
  if (!fileMenu) return;
  // The unique connection keeps one update per opening if this menu was connected before.
  connect(fileMenu, &QMenu::aboutToShow, this, &RecentFileMenu::OnUpdateRecentFileMenu, Qt::UniqueConnection);
  m_list.ReadList();
  rebuild();
}

void RecentFileMenu::OnUpdateRecentFileMenu() {
  m_list.RemoveUnreadable();
  m_list.WriteList();
  m_list.ReadList();
  rebuild();
}

bool RecentFileMenu::OpenRecentFile(int id) {
  const std::string path = m_list.entryOfCommand(id);
  return !path.empty() && daOpenFileByType(path);
}

void RecentFileMenu::removeItems() {
  // A null menu has been deleted together with its child actions, so the stored pointers are then
  // only dropped; deleting them again would free them twice.
  if (m_fileMenu) {
    for (QAction* item : m_items) delete item;
    delete m_separator;
  }
  m_items.clear();
  m_separator = nullptr;
}

void RecentFileMenu::rebuild() {
  removeItems();
  // This check also protects the last() call below, which needs at least one action.
  if (!m_fileMenu || m_fileMenu->actions().isEmpty()) return;
  // A profile may leave a slot empty before a kept file: the entry shows while any file is left.
  if (m_list.nonEmptyEntries().empty()) return;
  const std::vector<std::string>& entries = m_list.entries();
  // The old items are already gone here, and new ones go in before this action, so it stays last
  // for the next rebuild.
  QAction* exit = m_fileMenu->actions().last();
  m_separator = m_fileMenu->insertSeparator(exit);
  for (size_t index = 0; index < entries.size(); ++index) {
    // Skipped slots keep their numbers: with entries 0 and 2 filled, the items show 1 and 3, and
    // each id still matches its entry's index.
    if (entries[index].empty()) continue;
    const int id = kFirstRecentFileCommand + static_cast<int>(index);
    auto* item = new QAction(itemText(index, entries[index]), m_fileMenu);
    connect(item, &QAction::triggered, this, [this, id] { m_gate([this, id] { OpenRecentFile(id); }); });
    m_fileMenu->insertAction(exit, item);
    m_items.push_back(item);
  }
}
