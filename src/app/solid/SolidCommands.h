#pragma once
// The commands of the Solids menu and the solids' explorer menu, with the menu's enable flags, and
// the 3D Mesh menu's Classify Elements, which the solids answer.
#include <functional>

enum SolidCommandId {
  CMD_SOLID_CUBE = 37625,
  CMD_SOLID_SET_OPERATIONS = 37631,
  CMD_SOLID_CYLINDER = 37626,
  CMD_SOLID_MATERIALS = 37628,
  CMD_SOLID_PRISM = 37630,
  CMD_SOLID_SPHERE = 37632,
  CMD_SOLID_EXPORT = 38483,
  CMD_TIN_TO_EXTRUDED_SOLID = 37933,
  CMD_FILL_BETWEEN_TINS_TO_SOLID = 37934,
  CMD_SOLIDS_TO_LAYERED_MESH = 37627,
  CMD_SOLIDS_TO_MODFLOW = 37629,
  CMD_SOLIDS_TO_HUF = 37633,
  CMD_CLASSIFY_ELEMENTS = 37464,
};

// The enable flags of the Solids menu, in the menu's order.
struct SolidMenuState {
  bool setOperations = false;
  bool cube = false;
  bool sphere = false;
  bool cylinder = false;
  bool prism = false;
  bool materialProperties = false;
  bool solidsToModflow = false;
  bool solidsToHuf = false;
  bool solidsToLayeredMesh = false;
};
SolidMenuState soGetSolidMenuState();

// Cube..., Sphere..., Cylinder...: the primitive's command, then the view fitted to all data and redrawn.
void soCube();
void soSphere();
void soCylinder();
// Classify Elements is enabled while a 3D mesh with elements and solids exist.
bool soCanClassifyElements();
// The menu handler of Set Operations....
void soSetOperations();
// "Export..." of the explorer: the solids of the selected nodes into one file named "solids".
void soExportSelectedSolidsCommand();
// Registers the handlers and enable rules; the materials editor is the GUI's.
void soInstallSolidCommands(std::function<void()> editMaterials);
