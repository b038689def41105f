#pragma once
// Horizons -> Solids: one closed solid per horizon layer of the layered mesh built from the horizons.
// The project's 2D and 3D meshes serve as scratch space and are put back as they were.
#include <functional>
#include <memory>

#include "app/horizons/Horizons.h"

class EHtoSolids : public EHorizons {
 public:
  EHtoSolids() = default;
  // Puts the user's meshes back, whatever way the conversion ended.
  ~EHtoSolids() override;
  // Element layers to solids; true when it ran through.
  bool ConvertMeshToSolids();

  std::unique_ptr<meshrec> saved3DMesh;
};

// The conversion; true on success. A failure has been reported and leaves the user's meshes.
bool bhHorizonsToSolids(EHtoSolids& conversion);
// The handler of Horizons -> Solids.
void bhDoHorizonsToSolids();
// The solids wizard edits a copy of the options; true when it was finished. The window layer
// installs it.
void bhSetSolidsWizard(std::function<bool(EHorizonsOptions& options)> wizard);
