#include "core/commands/RecentFileList.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "platform/Profile.h"

namespace {

constexpr const char* kSection = "Recent";
// After an addition the entries from this index on go, which keeps the five most recent files.
constexpr size_t kDefaultRemoveIndex = 5;

std::string slotName(size_t index) { return "File" + std::to_string(index + 1); }

bool isReadableFile(const std::string& path) {
  std::error_code ignored;
  if (std::filesystem::is_directory(path, ignored)) return false;
  return std::ifstream(path).good();
}

}  // namespace

CRecentFileList::CRecentFileList() : m_arrNames(kRecentFileSlots), m_removeIndex(kDefaultRemoveIndex) {}

std::vector<std::string> CRecentFileList::nonEmptyEntries() const {
  std::vector<std::string> names;
  std::copy_if(m_arrNames.begin(), m_arrNames.end(), std::back_inserter(names),
               [](const std::string& name) { return !name.empty(); });
  return names;
}

std::string CRecentFileList::entryOfCommand(int id) const {
  const int index = id - kFirstRecentFileCommand;
  return index >= 0 && index < kRecentFileSlots ? m_arrNames[static_cast<size_t>(index)] : std::string();
}

void CRecentFileList::Add(const std::string& path) {
  if (path.empty()) return;
  std::error_code ignored;
  const std::string full = std::filesystem::absolute(path, ignored).lexically_normal().string();
  const auto earlier = std::find(m_arrNames.begin(), m_arrNames.end(), full);
  if (earlier != m_arrNames.end()) m_arrNames.erase(earlier);
  m_arrNames.insert(m_arrNames.begin(), full);
  m_arrNames.resize(kRecentFileSlots);
  std::fill(m_arrNames.begin() + static_cast<std::ptrdiff_t>(m_removeIndex), m_arrNames.end(), std::string());
}

bool CRecentFileList::SetRemoveIndex(int index) {
  if (index < 1 || index > kRecentFileSlots) return false;
  m_removeIndex = static_cast<size_t>(index);
  return true;
}

void CRecentFileList::RemoveUnreadable() {
  for (size_t index = 0; index < m_arrNames.size();) {
    if (!m_arrNames[index].empty() && !isReadableFile(m_arrNames[index]))
      Remove(index);
    else
      ++index;
  }
}

void CRecentFileList::Remove(size_t index) {
  m_arrNames.erase(m_arrNames.begin() + static_cast<std::ptrdiff_t>(index));
  m_arrNames.emplace_back();
}

void CRecentFileList::ReadList() {
  for (size_t index = 0; index < m_arrNames.size(); ++index)
    m_arrNames[index] = ouGetProfileString(kSection, slotName(index), "");
}

void CRecentFileList::WriteList() const {
  // Empty slots are written too, so a file dropped from the list does not come back on reading.
  for (size_t index = 0; index < m_arrNames.size(); ++index) ouWriteProfileString(kSection, slotName(index), m_arrNames[index]);
}

std::string cmAbbreviatePath(const std::string& path, size_t length) {
  if (path.size() <= length) return path;
  const size_t lastSlash = path.find_last_of('/');
  if (lastSlash == std::string::npos) return path;
  const std::string name = path.substr(lastSlash + 1);
  const size_t firstEnd = path.find('/', 1);
  const std::string head = path.substr(0, firstEnd + 1) + "...";
  // Leading folders go one by one until the rest fits.
  for (size_t slash = path.find('/', firstEnd + 1); slash != std::string::npos; slash = path.find('/', slash + 1)) {
    const std::string shortened = head + path.substr(slash);
    if (shortened.size() <= length) return shortened;
  }
  return name;
}
