/*
 * Chooses menu texts from facts that other modules supply through four installed callbacks. Each
 * text function calls facts() anew, so a change in the model shows at the next request and nothing
 * has to be invalidated. The callbacks are shared by the whole program, and an empty one is
 * skipped.
 */
#include "core/commands/DynamicMenuTexts.h"

namespace {

std::function<SimulationMenuFacts()> g_reader;
std::function<bool()> g_wash123dExists;
std::function<bool()> g_seep2dExists;
std::function<std::optional<int>()> g_transportKind;

SimulationMenuFacts facts() {
  SimulationMenuFacts f = g_reader ? g_reader() : SimulationMenuFacts{};
  // A query can only turn the flag on, never off, and it is not called when the reader has already
  // said yes.
  if (g_wash123dExists) f.wash123dExists = f.wash123dExists || g_wash123dExists();
  if (g_seep2dExists) f.seep2dExists = f.seep2dExists || g_seep2dExists();
  // An answer here replaces the reader's transport kind and implies that the simulation exists; no
  // answer leaves the reader's values alone.
  if (const std::optional<int> kind = g_transportKind ? g_transportKind() : std::nullopt) {
    f.mt3dExists = true;
    f.transportKind = *kind;
  }
  return f;
}

std::string mapItem(const std::string& model, bool inTreeMenu) { return inTreeMenu ? model : "Map -> " + model; }

}  // namespace

void cmSetSimulationMenuFacts(std::function<SimulationMenuFacts()> reader) { g_reader = std::move(reader); }

void cmSetWash123dExists(std::function<bool()> query) { g_wash123dExists = std::move(query); }
void cmSetSeep2dExists(std::function<bool()> query) { g_seep2dExists = std::move(query); }
void cmSetTransportKindQuery(std::function<std::optional<int>()> query) { g_transportKind = std::move(query); }

std::string GetInterpolateToModflowText(bool inTreeMenu) {
  return inTreeMenu ? "MODF&LOW Layers" : "Interpolate -> MODF&LOW Layers";
}

std::string GetFlowPackageText() {
  const SimulationMenuFacts f = facts();
  if (!f.modflowExists || f.flowPackage == kFlowPackageLpf) return "LPF Package...";
  return f.flowPackage == kFlowPackageBcf ? "BCF Package..." : "HUF Package...";
}

std::string GetSolverPackageText() {
  const SimulationMenuFacts f = facts();
  if (!f.modflowExists) return "GMG Package...";
  switch (f.solver) {
    case kSolverSip: return "SIP1 Package...";
    case kSolverPcg: return "PCG2 Package...";
    case kSolverSor: return "SOR1 Package...";
    case kSolverLmg: return "LMG Package...";
    default: return "GMG Package...";
  }
}

// The MT3D text needs both the kind and an existing simulation. With the default facts the kind is
// 0 but mt3dExists is false, so the text is "Run RT3D...".
std::string GetRunTransportText() {
  const SimulationMenuFacts f = facts();
  if (f.mt3dExists && f.transportKind == kTransportMt3dms) return "Run MT3D...";
  if (f.transportKind == kTransportSeam3d) return "Run Seam3D...";
  return "Run RT3D...";
}

int GetTransportModelCode() {
  switch (facts().transportKind) {
    case kTransportMt3dms: return 1;
    case kTransportRt3d: return 2;
    default: return 3;
  }
}

std::string GetMapToTransportText(bool inTreeMenu) {
  static const char* const models[] = {"MT3DMS", "RT3D", "SEAM3D"};
  // The code is 1, 2 or 3, so the index stays within the three names.
  return mapItem(models[GetTransportModelCode() - 1], inTreeMenu);
}

std::string GetMapToMeshModelText(bool inTreeMenu) {
  const SimulationMenuFacts f = facts();
  // If both simulations exist, SEEP2D wins over WASH123D.
  const char* model = f.seep2dExists ? "SEEP2D" : f.wash123dExists ? "WASH123D" : "FEMWATER";
  return mapItem(model, inTreeMenu);
}

// An empty result means that the caller keeps the command's fixed text.
std::optional<std::string> cmDynamicMenuText(int id) {
  switch (id) {
    case 37176: return GetInterpolateToModflowText(false);
    case 37483: return GetFlowPackageText();
    case 37497: return GetSolverPackageText();
    case 37571: return GetRunTransportText();
    case 37403: return GetMapToTransportText(false);
    case 37400: return GetMapToMeshModelText(false);
    default: return std::nullopt;
  }
}
