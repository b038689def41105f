#pragma once
// Menu texts that follow the active model: the MODFLOW package items, the transport model's run
// and map items, the mesh model of Map -> FEMWATER, and the MODFLOW interpolation item, which reads
// differently in the explorer's right-click menu. The model modules install the facts they own;
// without them the texts are those of a project with no simulation.
#include <functional>
#include <optional>
#include <string>

enum : int { kFlowPackageLpf = 0, kFlowPackageBcf = 1, kFlowPackageHuf = 2 };
enum : int { kSolverSip = 0, kSolverPcg = 1, kSolverSor = 2, kSolverLmg = 4 };
enum : int { kTransportMt3dms = 0, kTransportRt3d = 1, kTransportSeam3d = 2 };

struct SimulationMenuFacts {
  bool modflowExists = false;
  int flowPackage = kFlowPackageLpf;
  int solver = -1;  // the MODFLOW simulation's solver selection
  bool mt3dExists = false;
  int transportKind = kTransportMt3dms;
  bool seep2dExists = false;
  bool wash123dExists = false;
};

// Installs the facts' reader; an empty one restores the no-simulation facts.
void cmSetSimulationMenuFacts(std::function<SimulationMenuFacts()> reader);
// The WASH123D, SEEP2D and transport modules' own answers, whichever reader is installed: whether
// their simulation exists, and the transport model kind of the MT3D simulation (none without one).
void cmSetWash123dExists(std::function<bool()> query);
void cmSetSeep2dExists(std::function<bool()> query);
void cmSetTransportKindQuery(std::function<std::optional<int>()> query);

std::string GetInterpolateToModflowText(bool inTreeMenu);
std::string GetFlowPackageText();
std::string GetSolverPackageText();
std::string GetRunTransportText();
// 1 MT3DMS, 2 RT3D, 3 any other transport model.
int GetTransportModelCode();
// "Map -> MT3DMS", "Map -> RT3D" or "Map -> SEAM3D"; in the explorer's menu the model alone.
std::string GetMapToTransportText(bool inTreeMenu);
std::string GetMapToMeshModelText(bool inTreeMenu);
// The main-menu text of a command whose text follows the model; nothing for other commands.
std::optional<std::string> cmDynamicMenuText(int id);
