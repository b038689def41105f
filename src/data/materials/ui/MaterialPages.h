#pragma once
// Where model subsystems add their pages to the materials editor. MODFLOW's page is always shown;
// SEEP2D, FEMWATER (flow, transport) and WASH123D (3D flow, 3D transport, 2D/1D flow) register
// theirs with the test of whether their model exists in the project, in MaterialPageSlot order.
#include <functional>
#include <vector>

#include "data/materials/MaterialPageChoice.h"

class CMaterialPage;

struct MaterialPageEntry {
  int slot;                            // MaterialPageSlot
  std::function<bool()> shown;         // whether the model exists now
  std::function<CMaterialPage*()> make;  // a new page, owned by the editor
};

// Replaces the slot's earlier registration.
void mlRegisterMaterialPage(MaterialPageEntry entry);
// The registered pages in slot order; MODFLOW's is always first.
std::vector<MaterialPageEntry> mlMaterialPages();
