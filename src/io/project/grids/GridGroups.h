#pragma once
// The 2D and 3D grids in the project file: "2DGrid" below "2DGridModule" and "3DGrid" below
// "3DGridModule", each a grid group holding the numbering order, origin, counts and cell edges of
// the grid, every cell's material ("GridCellProps"/"Material", cells in id order), the grid's GUID,
// visibility (and the 3D numbering) in "PROPERTIES", and its datasets in "Datasets".
// "CoordsI", "CoordsJ", "CoordsK" hold the edges of the world axis that i, j and k run along.
#include <hdf5.h>

#include <vector>

#include "platform/Guid.h"

// Beside "Visible" in "PROPERTIES", for a 2D grid with a direction along z only: its i and j codes
// (one int each) and the z of its origin (one double).
inline constexpr const char* kUpright2DGridI = "I Direction";
inline constexpr const char* kUpright2DGridJ = "J Direction";
inline constexpr const char* kUpright2DGridOriginZ = "Origin Z";

struct ProjectReadContext;
struct ProjectWriteContext;

// Write the grid group into the open module group; false when the library failed (the 2D writer
// shows its messages) or a dataset could not be written.
bool daiWriteHdf52DGrid(hid_t module, const ProjectWriteContext& context);
bool daiWriteHdf53DGrid(hid_t module, const ProjectWriteContext& context);

// Read an open grid group into the 2D or 3D grid, asking first when that grid exists (declining
// answers true and keeps it). Counts are checked against the stored edges before anything is
// built; false when the group cannot be read (the old grid is then gone only if the user agreed).
bool fdiRead2DGridGroup(hid_t group, ProjectReadContext& context);
bool fdiRead3DGridGroup(hid_t group, ProjectReadContext& context);

// Everything a grid group says about its grid, read and checked before the project's grid is touched.
struct GridGroupContents {
  int orientation = 0, corner = 4, direction = -2;
  int counts[3] = {0, 0, 1};      // NumI, NumJ, NumK
  std::vector<double> coords[3];  // CoordsI, CoordsJ, CoordsK
  double origin[3] = {0.0, 0.0, 0.0};
  bool hasOrigin = false;
  double bearing = 0.0;
  bool hasBearing = false;
  std::vector<int> materials;  // empty unless one per cell
  bool hasVisible = false;
  bool visible = true;
  bool hasNumbering = false;
  int numbering = 0;
  int gridType = -1;  // the stored kCellCentred or kMeshCentred; -1 when the file has none
  int uprightI = 0, uprightJ = 0;  // a 2D grid's stored codes when one runs along z; 0 without them
  double uprightOriginZ = 0.0;
  Guid guid{};
  bool hasGuid = false;
  int firstScalarSize = -1;  // values of the first scalar dataset; -1 without one

  long long cellCount(bool is2D) const;
};
// False when the counts are out of range or disagree with the stored edges, or the library failed.
bool daiReadGridGroupContents(hid_t group, bool is2D, GridGroupContents& contents);

// The grid steps of the project writer and the grid-group step of the project reader.
void daInstallGridProjectGroups();
