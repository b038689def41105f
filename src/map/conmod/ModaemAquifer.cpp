#include "map/conmod/ModaemAquifer.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace {

constexpr std::array<const char*, 4> kNames = {"base", "thickness", "hk", "porosity"};
std::array<double, 4> values{};

int slot(std::string name) {
  std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
  const auto found = std::find(kNames.begin(), kNames.end(), name);
  return found == kNames.end() ? -1 : static_cast<int>(found - kNames.begin());
}

}  // namespace

double aemGetAquiferValue(const std::string& name) {
  const int i = slot(name);
  return i == -1 ? 0.0 : values[static_cast<size_t>(i)];
}

void aemSetAquiferValue(const std::string& name, double value) {
  if (const int i = slot(name); i != -1) values[static_cast<size_t>(i)] = value;
}
