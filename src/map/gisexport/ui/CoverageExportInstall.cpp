/*
 * Registers two callbacks, one that asks for a file name and exports a coverage to it, and one
 * that runs the attribute mapping dialog; neither dialog opens until its callback is called.
 */
#include "map/gisexport/ui/CoverageExportInstall.h"

#include "core/files/FileDialogs.h"
#include "map/features/CoverageTreeItem.h"
#include "map/features/FeatureRecords.h"
#include "map/gisexport/GeodatabaseExport.h"
#include "map/gisexport/ui/CDlgExportShapeFile.h"
#include "map/gisexport/ui/CDlgGeodatabaseMapping.h"

namespace {
constexpr int kShapefileDialogKind = 67;
}

void giInstallCoverageExport() {
  feSetCoverageExporter([](coveragerec* coverage) {
    std::string folder, fileName = coverage->GetName() + ".shp";
    if (!fiGetSaveFileName("Export Coverage", folder, fileName, kShapefileDialogKind, nullptr)) return;
    giExportCoverageToShapefiles(folder + fileName, coverage);
  });
  giSetGeodatabaseMappingDialog([](const coveragerec* coverage, int kind, const std::vector<std::string>& names,
                                   std::vector<std::string>& mapped) {
    CDlgGeodatabaseMapping dialog(coverage, kind, names, nullptr);
    // The caller's vector is written only on acceptance; after any other result it keeps its
    // contents.
    if (dialog.DoModal() != 1) return false;
    mapped = dialog.Result();
    return true;
  });
}
