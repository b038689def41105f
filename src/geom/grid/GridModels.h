#pragma once
// The model data that live on the 3D grid (MODFLOW, MODPATH, the transport models, UTCHEM, ART3D)
// as the grid code sees them: whether each exists and how to delete it. The simulator modules
// register their hooks; a model without hooks does not exist.
#include <functional>

enum class GridModel { Modflow, Modpath, Transport, Utchem, Art3d, Count };

struct GridModelHooks {
  std::function<bool()> exists;
  std::function<void()> remove;
};

void fdiSetGridModelHooks(GridModel model, GridModelHooks hooks);
bool fdiGridModelExists(GridModel model);
// Deletes the model's data when it exists.
void fdiDeleteGridModel(GridModel model);
// Whether the transport simulation is of the MT3DMS kind (not RT3D or SEAM3D).
void fdiSetTransportIsMt3dmsQuery(std::function<bool()> query);
bool fdiTransportIsMt3dms();
// Forgets every hook; for tests.
void fdiResetGridModelHooks();
