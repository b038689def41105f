#pragma once
// The files of a folder with their bytes, to compare a folder before and after a save and to put it
// back as it was.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <string>
#include <vector>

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

// The files whose bytes hold the text: a folder that a moved copy of the project would not have.
inline std::vector<std::string> filesHolding(const Snapshot& files, const std::string& text) {
  std::vector<std::string> holding;
  for (const auto& [name, bytes] : files)
    if (bytes.find(text) != std::string::npos) holding.push_back(name);
  return holding;
}

// The files whose bytes name a save's staging folder ("<guid>.tmp"), which is gone once the save ends.
inline std::vector<std::string> filesNamingAStagingFolder(const Snapshot& files) {
  static const std::regex staging("[0-9A-Fa-f]{8}(-[0-9A-Fa-f]{4}){3}-[0-9A-Fa-f]{12}\\.tmp");
  std::vector<std::string> naming;
  for (const auto& [name, bytes] : files)
    if (std::regex_search(bytes, staging)) naming.push_back(name);
  return naming;
}
