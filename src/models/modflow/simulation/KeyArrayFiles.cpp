/*
 * Ties scratch files on disk to the entries of a table, so that dropping an entry, clearing or
 * destroying the table, or moving another into it deletes the files concerned.
 */
#include "models/modflow/simulation/KeyArrayFiles.h"

#include <filesystem>

namespace {

void removeFile(const std::string& path) {
  std::error_code ignored;
  std::filesystem::remove(path, ignored);
  // A folder that still holds something else stays, since remove takes only an empty one.
  std::filesystem::remove(std::filesystem::path(path).parent_path(), ignored);  // its own folder, now empty
}

}  // namespace

mfkeyarrayfiles::mfkeyarrayfiles(mfkeyarrayfiles&& other) noexcept : std::map<std::string, std::string>(std::move(other)) {
  // An entry left in the other table would make its destructor delete files that now belong here.
  other.clear();
}

mfkeyarrayfiles& mfkeyarrayfiles::operator=(mfkeyarrayfiles&& other) noexcept {
  if (this == &other) return *this;
  RemoveAll();
  std::map<std::string, std::string>::operator=(std::move(other));
  other.clear();
  return *this;
}

mfkeyarrayfiles::~mfkeyarrayfiles() { RemoveAll(); }

void mfkeyarrayfiles::Remove(const std::string& name) {
  const auto it = find(name);
  if (it == end()) return;
  removeFile(it->second);
  erase(it);
}

void mfkeyarrayfiles::RemoveAll() {
  for (const auto& [name, path] : *this) removeFile(path);
  clear();
}
