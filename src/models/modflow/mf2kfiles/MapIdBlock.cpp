#include "models/modflow/mf2kfiles/MapIdBlock.h"

#include <algorithm>
#include <set>

#include "base/io/LineReader.h"
#include "base/io/TokenReader.h"

namespace {

constexpr const char* kKeyword = "#KVXCOMMENT";

std::string identifierOf(std::string line) {
  std::string token;
  ioReadToken(line, token);  // the keyword itself
  std::string id;
  for (int field = 0; field < 5; ++field) {
    token.clear();
    if (!line.empty()) ioReadToken(line, token);
    if (field > 0) id += ' ';
    id += token;
  }
  return id;
}

}  // namespace

std::vector<std::string> mfWriteMapIdComments(std::FILE* file, const std::vector<std::string>& ids) {
  std::set<std::string> distinct;
  for (const std::string& id : ids)
    if (!id.empty()) distinct.insert(id);
  std::vector<std::string> block(distinct.begin(), distinct.end());
  if (block.empty() || !file) return block;
  std::fprintf(file, "#           CoverageGUID ObjectType ID X Y\n");
  for (const std::string& id : block) std::fprintf(file, "%s %s\n", kKeyword, id.c_str());
  return block;
}

int mfMapIdNumber(const std::vector<std::string>& blockIds, const std::string& id) {
  if (id.empty()) return -1;
  const auto it = std::lower_bound(blockIds.begin(), blockIds.end(), id);
  return it != blockIds.end() && *it == id ? static_cast<int>(it - blockIds.begin()) + 1 : -1;
}

void mfReadMapIdComments(std::FILE* file, std::vector<std::string>& ids) {
  std::string line;
  bool inBlock = false;
  while (ioReadLine(line, file)) {
    const bool keyed = line.find(kKeyword) != std::string::npos;
    if (!keyed) {
      if (inBlock) return;
      continue;
    }
    inBlock = true;
    ids.push_back(identifierOf(line.substr(line.find(kKeyword))));
  }
}
