#pragma once
// Writing the HDF5 project file: one group per module, written by the subsystem that owns the data,
// which registers its writer here by step. The project writer fixes the order, which steps each
// save mode writes, the warning of a writer that fails, and how the file replaces the old one: the
// whole file is written under a temporary name, synced to disk and renamed over the path, with the
// simulations' files of the same save before it (SaveTransaction.h), so the old project stays as it
// was until the new one is complete.
#include <hdf5.h>

#include <functional>
#include <string>

// The project writer's modes: a ZOPA export holds only the grid and mesh groups; a template holds
// the display templates, materials, tree and settings.
enum ProjectWriteMode : int { PW_ZOPA = 0, PW_PROJECT = 1, PW_TEMPLATE = 2 };

// The items of an HDF5 project, in the order they are written.
enum class ProjectWriteStep {
  Grid2D, Grid3D, Mesh1D, Mesh2D, Mesh3D, DisplayTemplates, Materials, MapData, ConceptualModels, Tins,
  Scatter2D, Scatter3D, Solids, Boreholes, XSects, Particles, ModelFiles, Solutions, ModaemSolution, Images,
  Palettes, Plots, DxfData, ArcObjects, GenericShapefiles, DrawingObjects, Gridframe, Tree, Ini, Count
};

class ESaveTransaction;

struct ProjectWriteContext {
  hid_t file = -1;        // the open file's root
  std::string path;       // the project path the file takes once it is complete
  std::string writePath;  // the file being written: a temporary name beside path until the rename
  int compression = -1;   // deflate level for arrays of 50 values or more; -1 none
  int mode = PW_PROJECT;
  ESaveTransaction* transaction = nullptr;  // the other files of the save (SaveTransaction.h)
};
// Creates its group(s) in the open file when it has data to store and writes them. False when it
// could not write its data (the save warns and goes on); a library failure throws ZQFileError and
// stops the save, leaving the old file untouched.
using ProjectGroupWriter = std::function<bool(ProjectWriteContext& context)>;
void daSetProjectGroupWriter(ProjectWriteStep step, ProjectGroupWriter writer);

// Queues an action for the moment the file being written has taken its final name (datasets that
// will load on demand from it switch to it then). Actions of a write that fails are dropped, so
// data keeps the backing it had before the save.
void daiOnProjectFileRenamed(std::function<void(const std::string& finalPath)> action);
// Forgets every writer; for tests.
void daResetProjectWriters();

// Writes the project file in the mode. True when the file at path now holds the complete project;
// false after a failure was reported (the old file at path and the old model files, if any, are
// unchanged, or the next open finishes putting the new ones in place). An old file that
// is not an HDF5 file is kept as path + ".bak".
bool daiWriteHdf5Project(const std::string& path, int compression, int mode);
