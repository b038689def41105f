#pragma once
// The files of a folder with their bytes, to compare a folder before and after a save and to put it
// back as it was.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

using Snapshot = std::map<std::string, std::string>;  // file below the folder -> its bytes

inline std::string contents(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline Snapshot snapshot(const std::filesystem::path& folder) {
  Snapshot files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
    if (entry.is_regular_file())
      files[std::filesystem::relative(entry.path(), folder).string()] = contents(entry.path());
  return files;
}

inline void restore(const std::filesystem::path& folder, const Snapshot& files) {
  std::filesystem::remove_all(folder);
  for (const auto& [name, bytes] : files) {
    std::filesystem::create_directories((folder / name).parent_path());
    std::ofstream(folder / name, std::ios::binary) << bytes;
  }
}

// Each file of the folder now, marked as the previous or the new one's bytes, or neither.
inline std::string markedNames(const Snapshot& now, const Snapshot& previous, const Snapshot& reference) {
  std::string names;
  for (const auto& [name, bytes] : now)
    names += " " + name + (previous.count(name) && previous.at(name) == bytes     ? "(previous)"
                           : reference.count(name) && reference.at(name) == bytes ? "(new)"
                                                                                 : "(neither)");
  return names;
}
