#include "data/materials/MaterialClients.h"

#include <map>
#include <vector>

#include "core/drawing/DispAtt.h"

namespace {
std::map<int, std::function<bool(int)>> users;
std::vector<std::function<void(bool)>> displays;

// TINs, boreholes, solids, cross sections, 2D mesh, 2D grid, 3D mesh, 3D grid, HUF units, 2D and
// 3D scatter points, coverages: the order in which kind 0 asks.
constexpr int kMaterialUserOrder[] = {ML_TINS,     ML_BOREHOLES, ML_SOLIDS,    ML_CROSS_SECTIONS,
                                      ML_MESH2D,   ML_GRID2D,    ML_MESH3D,    ML_GRID3D,
                                      ML_HUF_UNITS, ML_SCAT2D,   ML_SCAT3D,    ML_COVERAGES};

bool kindUses(int kind, int id) {
  const auto found = users.find(kind);
  return found != users.end() && found->second(id);
}
}  // namespace

void mlRegisterMaterialUser(int kind, std::function<bool(int id)> usesMaterial) {
  if (usesMaterial)
    users[kind] = std::move(usesMaterial);
  else
    users.erase(kind);
}

bool mlIsMaterialUsed(int id, int kind) {
  if (kind != ML_ALL_KINDS) return kindUses(kind, id);
  for (int k : kMaterialUserOrder)
    if (kindUses(k, id)) return true;
  return false;
}

void mlRegisterMaterialDisplay(std::function<void(bool on)> markDirty) { displays.push_back(std::move(markDirty)); }

void mlMarkMaterialDisplaysDirty(bool on) {
  for (const auto& markDirty : displays) markDirty(on);
  dpSetRebuildAll(1);
}

void mlResetMaterialClients() {
  users.clear();
  displays.clear();
}
