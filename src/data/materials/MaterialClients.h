#pragma once
// What the material list asks of the modules whose objects refer to materials: whether an object
// of theirs uses a material id, and marking their material-coloured displays for rebuilding. Each
// module registers its answers when it is installed; a kind nobody registered uses no material.
#include <functional>

// Object kinds of mlIsMaterialUsed; 0 asks every kind, in the order of kMaterialUserOrder.
enum MaterialUserKind {
  ML_ALL_KINDS = 0, ML_TINS = 1, ML_SOLIDS = 2, ML_BOREHOLES = 3, ML_CROSS_SECTIONS = 4, ML_MESH2D = 5,
  ML_GRID2D = 6, ML_GRID3D = 7, ML_MESH3D = 8, ML_COVERAGES = 9, ML_SCAT2D = 10, ML_SCAT3D = 11, ML_HUF_UNITS = 12,
};

// An empty function removes the kind's answer.
void mlRegisterMaterialUser(int kind, std::function<bool(int id)> usesMaterial);
bool mlIsMaterialUsed(int id, int kind);

// The module sets (on) or clears (off) the material-colour rebuild bits of its displays.
void mlRegisterMaterialDisplay(std::function<void(bool on)> markDirty);
// Every registered display, then the display's rebuild-all switch.
void mlMarkMaterialDisplaysDirty(bool on);
// Forgets every registration; for tests.
void mlResetMaterialClients();
