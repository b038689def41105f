/*
 * Lets several users of one file share a single HDF5 id. One map leads from path to id, the other
 * from id to use count, and the two must change together. Create and open look the path up first
 * and raise the count on a hit; zqReleaseFile lowers it and closes the file at the last use. The
 * switch must be the same when a file is opened and closed, because with it off the registry is
 * bypassed.
 */
#include "zopa/ZQFileRegistry.h"

#include "zopa/ZQexception.h"
#include "zopa/ZopaFile.h"

#include <filesystem>
#include <map>

namespace {

std::map<std::string, hid_t> g_names;
std::map<hid_t, int> g_useCounts;
bool g_keepFilesOpen = true;

// The registry key: the absolute path with "." and ".." and symbolic links resolved, also for a
// file that does not exist yet.
std::string registryKey(const std::string& name) {
  std::error_code error;
  const std::filesystem::path canonical = std::filesystem::weakly_canonical(name, error);
  // When the path can't be resolved, the name as given becomes the key.
  return error ? name : canonical.string();
}

}  // namespace

void zqSetKeepFilesOpen(bool on) { g_keepFilesOpen = on; }
bool zqKeepFilesOpen() { return g_keepFilesOpen; }

bool zqFindOpenFile(const std::string& name, hid_t* fileId) {
  const auto found = g_names.find(registryKey(name));
  if (found == g_names.end()) return false;
  *fileId = found->second;
  return true;
}

void zqRegisterFile(const std::string& name, hid_t fileId) {
  const std::string key = registryKey(name);
  const auto found = g_names.find(key);
  if (found == g_names.end()) {
    g_names[key] = fileId;
    g_useCounts[fileId] = 1;
    return;
  }
  // For a path already held, the fileId passed in is ignored and the count of the registered id
  // goes up.
  const auto count = g_useCounts.find(found->second);
  if (count != g_useCounts.end()) ++count->second;
}

int zqReleaseFile(hid_t fileId) {
  const auto count = g_useCounts.find(fileId);
  if (count == g_useCounts.end()) return 1;
  // A file opened twice has count 2: the first release only lowers it to 1, the second closes the
  // file and drops both entries.
  if (count->second > 1) {
    --count->second;
    return 1;
  }
  const int status = xfCloseFile(fileId);
  g_useCounts.erase(count);
  for (auto entry = g_names.begin(); entry != g_names.end(); ++entry) {
    if (entry->second == fileId) {
      g_names.erase(entry);
      break;
    }
  }
  return status;
}

hid_t zqCreateFile(const std::string& name, hid_t* fileId, bool overwrite) {
  if (g_keepFilesOpen && zqFindOpenFile(name, fileId)) {
    zqRegisterFile(name, *fileId);
    return 1;
  }
  const hid_t status = zqCheckStatus(xfCreateFile(name.c_str(), fileId, overwrite));
  if (g_keepFilesOpen && *fileId >= 1) zqRegisterFile(name, *fileId);
  return status;
}

hid_t zqOpenFile(const std::string& name, hid_t* fileId, bool readOnly) {
  if (g_keepFilesOpen && zqFindOpenFile(name, fileId)) {
    zqRegisterFile(name, *fileId);
    return 1;
  }
  const hid_t status = xfOpenFile(name.c_str(), readOnly, fileId);
  if (g_keepFilesOpen && status >= 1) zqRegisterFile(name, *fileId);
  return status;
}

int zqCloseFile(hid_t fileId) {
  return zqCheckStatus(g_keepFilesOpen ? zqReleaseFile(fileId) : xfCloseFile(fileId));
}

int zqCloseAllFiles() {
  if (g_keepFilesOpen) {
    for (const auto& [name, id] : g_names) xfCloseFile(id);
    g_names.clear();
    g_useCounts.clear();
  }
  // Shutting HDF5 down invalidates every id still held anywhere in the process, not just the
  // registered files, so no id may be used across this call.
  H5close();
  return H5open();
}

int zqResetLibrary() { return zqCloseAllFiles(); }
