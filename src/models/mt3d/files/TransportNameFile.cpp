#include "models/mt3d/files/TransportNameFile.h"

#include <cstdio>
#include <memory>

#include "base/io/FinishWriting.h"
#include "base/text/PathParts.h"

namespace {

int unitOf(const std::string& type) {
  static const struct {
    const char* type;
    int unit;
  } units[] = {{"BTN", 1}, {"ADV", 2}, {"DSP", 3}, {"SSM", 4}, {"RCT", 8}, {"GCG", 9}, {"TOB", 12}};
  for (const auto& entry : units)
    if (type == entry.type) return entry.unit;
  return 0;
}

// A file in the name file's folder goes by its bare name: the simulator runs in that folder and
// reads names of at most a few dozen characters. A name with a blank goes between single quotes,
// the only quotes the simulator's name reader knows.
std::string relative(const std::string& path, const std::string& folder) {
  const std::string name = !folder.empty() && path.rfind(folder, 0) == 0 ? path.substr(folder.size()) : path;
  return name.find(' ') == std::string::npos ? name : "'" + name + "'";
}

}  // namespace

bool mtWriteNameFile(const std::string& base, const std::string& listFile, const std::string& flowFile,
                     const std::vector<mtnamefileentry>& packages) {
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen((base + ".mtn").c_str(), "w"), std::fclose);
  if (!file) return false;
  const std::string folder = ouGetFilePath(base);
  std::fprintf(file.get(), "LIST 16 %s\n", relative(listFile, folder).c_str());
  std::fprintf(file.get(), "FTL 10 %s\n", relative(flowFile, folder).c_str());
  for (const mtnamefileentry& entry : packages)
    if (const int unit = unitOf(entry.type))
      std::fprintf(file.get(), "%s %d %s\n", entry.type.c_str(), unit, relative(entry.path, folder).c_str());
  return ioCloseWrittenFile(file.release());
}
