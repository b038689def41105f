#pragma once
// The File menu's recent-file list: sixteen slots kept in the profile section "Recent" as "File1" to
// "File16", the most recent first. Every addition then drops the entries from the remove index on
// (5 at start), so at most that many files are kept. The menu shows each entry as command 39168 +
// its index.
#include <string>
#include <vector>

constexpr int kFirstRecentFileCommand = 39168;
constexpr int kRecentFileSlots = 16;
// Paths longer than this are shortened in the menu.
constexpr int kRecentFileDisplayLength = 32;

class CRecentFileList {
 public:
  CRecentFileList();

  // The slots, the most recent first; empty slots hold "".
  const std::vector<std::string>& entries() const { return m_arrNames; }
  // The non-empty entries in list order.
  std::vector<std::string> nonEmptyEntries() const;
  // The entry of a recent-file command, or "" for an id outside the list or an empty slot.
  std::string entryOfCommand(int id) const;

  // Puts the path (made absolute) first; an earlier entry of the same path moves up instead of
  // doubling. Then trims the list to its kept size.
  void Add(const std::string& path);
  // The number of files kept from the next addition on, 1 to 16; false (and the number unchanged)
  // for any other value, which would drop the file just added or reach past the slots.
  bool SetRemoveIndex(int index);
  int removeIndex() const { return static_cast<int>(m_removeIndex); }
  // Empties every slot whose file cannot be opened for reading and closes the gaps.
  void RemoveUnreadable();

  void ReadList();
  void WriteList() const;

 private:
  void Remove(size_t index);

  std::vector<std::string> m_arrNames;
  size_t m_removeIndex;
};

// The menu text of a path: the path itself when it fits into the length, else its first component,
// "..." and as many trailing components as fit; the file name is always shown whole.
std::string cmAbbreviatePath(const std::string& path, size_t length);
