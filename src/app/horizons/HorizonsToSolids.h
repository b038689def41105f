#pragma once
// Horizons -> Solids: one closed solid per horizon layer of the layered mesh built from the horizons.
// The project's 2D and 3D meshes serve as scratch space and are put back as they were.
#include <functional>
#include <memory>
#include <vector>

#include "app/horizons/Horizons.h"

struct solidrec;

class EHtoSolids : public EHorizons {
 public:
  EHtoSolids() = default;
  // Puts the user's meshes back, whatever way the conversion ended.
  ~EHtoSolids() override;
  // Element layers to solids; true when it ran through.
  bool ConvertMeshToSolids();

  // Takes away the solids and the folder this run made: a failed run adds nothing to the project.
  void RemoveMadeSolids();

  std::unique_ptr<meshrec> saved3DMesh;
  std::vector<solidrec*> madeSolids;
  ETreeItem* madeFolder = nullptr;
};

// The conversion; true on success. A failure has been reported and leaves the user's meshes.
bool bhHorizonsToSolids(EHtoSolids& conversion);
// The handler of Horizons -> Solids.
void bhDoHorizonsToSolids();
// The solids wizard edits a copy of the options; true when it was finished. The window layer
// installs it.
void bhSetSolidsWizard(std::function<bool(EHorizonsOptions& options)> wizard);
