#include "app/grid/ModflowBasicFileReader.h"

#include "io/project/OpenFile.h"
#include "models/modflow/import/ExternalArrays.h"
#include "models/modflow/import/OutputControlImport.h"
#include "models/modflow/import/SuperFileImport.h"
#include "models/modflow/simulation/ModflowServices.h"
#include "models/modflow/simulation/PackageRecords.h"
#include "models/modflow/simulation/Simulation.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

// The open dispatcher's kind of a basic package file.
constexpr int kBasicPackageKind = 28;

}  // namespace

void mfInstallModflowBasicFileReader() {
  // The MODFLOW-2000 import hands numeric output-control files to the same importer.
  mfiInstallOutputImporter();
  // A deleted simulation takes the table of its import's external array files with it.
  mfSetUnitFilesCloser(mfFreeExternalArrayFiles);
  daSetFileReader(kBasicPackageKind, [](const FileReadRequest& request) {
    // The importer opens the package files itself.
    const bool read = mfiImportBasicPackageFile(request.fileName, request.folder);
    drRequestRedraw(0);
    return read;
  });
}
