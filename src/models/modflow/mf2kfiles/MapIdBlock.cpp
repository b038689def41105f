#include "models/modflow/mf2kfiles/MapIdBlock.h"

#include <algorithm>
#include <cstring>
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

// Whether the keyword stands anywhere from the position on; the position comes back when it does
// and stays at the end otherwise. Most files carry no block: a raw scan spares their lines the
// line reader.
bool holdsKeyword(std::FILE* file) {
  const long start = std::ftell(file);
  if (start < 0) return true;
  const std::size_t n = std::strlen(kKeyword);
  std::vector<char> buffer(1 << 16);
  std::size_t kept = 0;
  for (std::size_t got; (got = std::fread(buffer.data() + kept, 1, buffer.size() - kept, file)) > 0;) {
    const std::size_t filled = kept + got;
    if (std::search(buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>(filled), kKeyword, kKeyword + n) !=
        buffer.begin() + static_cast<std::ptrdiff_t>(filled)) {
      std::fseek(file, start, SEEK_SET);
      return true;
    }
    // A keyword across two reads: the tail of this one leads the next.
    kept = std::min(filled, n - 1);
    std::copy(buffer.begin() + static_cast<std::ptrdiff_t>(filled - kept), buffer.begin() + static_cast<std::ptrdiff_t>(filled),
              buffer.begin());
  }
  return false;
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
  if (!holdsKeyword(file)) return;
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
