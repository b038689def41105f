#pragma once
// The File menu's recent-file list: sixteen slots kept in the profile section "Recent" as "File1" to
// "File16", the most recent first. Every addition then drops the entry at index 5, so at most five
// files are ever kept. The menu shows each entry as command 39168 + its index.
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
  // Empties every slot whose file cannot be opened for reading and closes the gaps.
  void RemoveUnreadable();

  void ReadList();
  void WriteList() const;

 private:
  void Remove(size_t index);

  std::vector<std::string> m_arrNames;
};

// The menu text of a path: the path itself when it fits into the length, else its first component,
// "..." and as many trailing components as fit; the file name is always shown whole.
std::string cmAbbreviatePath(const std::string& path, size_t length);
