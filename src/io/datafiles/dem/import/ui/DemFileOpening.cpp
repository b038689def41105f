/*
 * Turns a chosen DEM file into a 2D scatter set, or hands an ASCII grid to a replaceable grid
 * reader. Installing registers one opening routine for all the DEM file kinds. That routine
 * detects the type, asks about ASCII grids, runs the import dialog and then builds the scatter
 * set; a refusal or failure at any step returns false and skips the rest.
 */
#include "io/datafiles/dem/import/ui/DemFileOpening.h"

#include <QApplication>

#include "base/Messages.h"
#include "core/project/ProjectState.h"
#include "core/shell/CurrentModule.h"
#include "data/tree/Questions.h"
#include "geom/scatter/ScatterSet.h"
#include "io/datafiles/dem/import/DemFiles.h"
#include "io/datafiles/dem/import/DemImportState.h"
#include "io/datafiles/dem/import/DemScatterSet.h"
#include "io/datafiles/dem/import/DemSmoothing.h"
#include "io/datafiles/dem/import/ui/CDlgDEMImport.h"
#include "io/datafiles/dem/import/ui/CDlgDEMSmoothingOpts.h"
#include "io/datafiles/dem/sdts/SdtsDemReaders.h"
#include "io/project/OpenFile.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

// The open kinds of DEM files: USGS, SDTS, DTED and BIL or GRIDFLOAT headers; Arc; GRASS.
constexpr int kDemKinds[] = {48, 49, 50};

// The reader is created on first use, so it can be set at any point of start-up; it stays empty
// until then.
GIS2DGridReader& gridReader() {
  static GIS2DGridReader reader;
  return reader;
}

}  // namespace

void giSetGIS2DGridReader(GIS2DGridReader reader) { gridReader() = std::move(reader); }

bool dmImportASCIIGrid(int format, const std::string& path) {
  if (gridReader()) return gridReader()(format, path);
  utMessage(MSG_INFO, "ASCII grids are imported as scatter points only.");
  return false;
}

bool dmRunDEMImportDialog(int type, const std::string& folder, const std::vector<std::string>& names) {
  CDlgDEMImport dialog(type, folder, names, QApplication::activeWindow());
  return dialog.DoModal() == IDC_KIT_OK;
}

bool dmOpenDEMFile(const std::string& chosenPath, const std::string& folder, const std::string& chosenName) {
  // A GRIDFLOAT grid is read through its header, whichever file of the pair was chosen.
  std::string fullPath = chosenPath, fileName = chosenName;
  // For hills.flt the header hills.hdr replaces both path and name, but only if it can be opened;
  // otherwise the .flt file itself goes on to type detection.
  if (dmiExtension(chosenPath) == "flt" && dmiOpenFile(dmiWithoutExtension(chosenPath) + ".hdr")) {
    fullPath = dmiWithoutExtension(chosenPath) + ".hdr";
    fileName = dmiWithoutExtension(chosenName) + ".hdr";
  }
  const int type = dmDetectDEMType(fullPath);
  if (type < 0) return false;
  if (type == DEM_ARC || type == DEM_GRASS) {
    // Scatter points are the preset choice, 0, and continue to the import dialog below; 1 returns
    // through the grid reader, with neither the dialog nor a scatter set.
    int choice = 0;
    if (!utAskRadioGroup(type == DEM_ARC ? "ARCINFO data" : "GRASS data", "Import as scatter points",
                         "Import as a grid", &choice, nullptr))
      return false;
    if (choice == 1) return dmImportASCIIGrid(type == DEM_ARC ? 1 : 0, fullPath);
  }
  if (!dmRunDEMImportDialog(type, folder, {fileName})) return false;
  // Must follow the dialog: it is passed only a name and works on the DEMs held in the import
  // state. The project is marked modified only once this succeeds.
  if (!dmDEMToScatterSet(fileName)) return false;
  setProjectModifiedFlags(0x1, 1);
  tnSetCurrentModule(SCATTER_KIND_2D);
  drRequestRedraw(0);
  return true;
}

void dmInstallDEMFiles() {
  for (int kind : kDemKinds)
    daSetFileReader(kind, [](const FileReadRequest& request) {
      return dmOpenDEMFile(request.fullPath, request.folder, request.fileName);
    });
  dmSetSmoothingOptionsEditor(dmRunSmoothingOptionsDialog);
  sdtsInstallDemReaders();
}
