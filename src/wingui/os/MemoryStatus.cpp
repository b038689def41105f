/*
 * Reads the system's memory table into a map by field name, then copies four of its entries to the
 * outputs the caller asked for.
 */
#include "wingui/os/MemoryStatus.h"

#include <fstream>
#include <map>
#include <sstream>
#include <string>

void ouGetMemoryStatus(long long* totalPhysical, long long* availablePhysical, long long* totalPageFile,
                       long long* availablePageFile) {
  // /proc/meminfo gives every value in kB, including the memory available without swapping.
  std::map<std::string, long long> values;
  std::ifstream in("/proc/meminfo");
  for (std::string line; std::getline(in, line);) {
    std::istringstream fields(line);
    std::string name;
    long long kilobytes = 0;
    // The name keeps its colon, as in "MemTotal:", so the lookups below must spell it too. A line
    // without a number after its name is skipped.
    if (fields >> name >> kilobytes) values[name] = kilobytes;
  }
  const auto store = [&](long long* out, const char* name) {
    auto found = values.find(name);
    if (out && found != values.end()) *out = found->second;
  };
  store(totalPhysical, "MemTotal:");
  store(availablePhysical, "MemAvailable:");
  store(totalPageFile, "SwapTotal:");
  store(availablePageFile, "SwapFree:");
}
