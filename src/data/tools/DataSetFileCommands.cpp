/*
 * Lets the user pick a dataset file and passes the path to the writer or reader for its format.
 * Installation registers the import routine and the export callback. Export takes the format from
 * the type chosen in the dialog, while import takes it from the file itself and collects the
 * object's lists and sizes in a target for the reader. The node's module kind is turned into a
 * binary object code first, since the writers and the size look-up work with that code.
 */
#include "data/tools/DataSetFileCommands.h"

#include "data/BinaryDatasetWriter.h"
#include "data/DataSet.h"
#include "data/DataSetExport.h"
#include "data/DataSetFileKind.h"
#include "data/DataSetImport.h"
#include "data/DataSetNode.h"
#include "data/ObjectSizes.h"
#include "data/tools/items/DataSetItems.h"
#include "data/tree/RootItems.h"
#include "data/tree/TreeItem.h"
#include "wingui/dialogs/FileNames.h"

namespace {

constexpr const char* kTitle = "Data Set Filename";
// The dataset file types in the order the writers are chosen by: binary, ASCII, ZOPA.
const std::string kFilter =
    "Binary Data Set Files (*.dat)|*.dat|ASCII Data Set Files (*.dat)|*.dat|HDF5 Data Set Files (*.h5)|*.h5||";
enum ExportType { EXPORT_BINARY, EXPORT_ASCII, EXPORT_ZOPA };

// The chosen path; empty on Cancel.
std::string askDataSetFile(bool open, const std::string& defaultName, int* chosenType) {
  FileNameRequest request;
  request.open = open;
  request.title = kTitle;
  request.initialName = defaultName;
  request.filter = kFilter;
  request.defaultExtension = ".dat";
  request.chosenFilterIndex = chosenType;
  std::string folder;
  std::vector<std::string> names;
  if (!ouAskFileNames(request, folder, names) || names.empty()) return {};
  // No separator is added, so the folder has to arrive ending in one; only the first name is used.
  return folder + names.front();
}

void refreshAndRedraw(int moduleKind) {
  const DataSetItemServices& services = fnGetDataSetItemServices();
  fnRefreshActiveFunction(false, moduleKind);
  fnRefreshActiveFunction(true, moduleKind);
  if (services.requestRedraw) services.requestRedraw();
}

}  // namespace

void fnExportDataset(const std::string& defaultName, const std::vector<functionrec*>& datasets, int valueKind) {
  functionrec* dataset = datasets.empty() ? nullptr : datasets.front();
  const EDataSetNode* node = dataset ? dataset->GetTreeItem() : nullptr;
  // Without a dataset or a tree node the object code falls back to 1.
  const int objectCode = node ? fnGetBinaryObjectType(node->GetModuleKind()) : 1;
  int type = EXPORT_BINARY;
  const std::string path = askDataSetFile(false, defaultName, &type);
  if (path.empty()) return;
  const int kind = valueKind == 1 ? VALUE_KIND_SCALAR : VALUE_KIND_VECTOR;
  switch (type) {
    case EXPORT_BINARY: fnWriteBinaryDataset(path, dataset, objectCode, kind); break;
    case EXPORT_ASCII: fnWriteAsciiDataset(path, dataset, objectCode, kind); break;
    case EXPORT_ZOPA: fnWriteZopaDatasetFile(path, dataset, objectCode, kind); break;
    default: break;
  }
}

void fnImportDataset(ETreeItem* item) {
  functionlisttype* scalars = fnGetItemScalarList(item);
  // Checked before the dialog, so that nobody picks a file for an object that cannot take it.
  if (!scalars) return;
  const std::string path = askDataSetFile(true, "", nullptr);
  if (path.empty()) return;
  const int moduleKind = item->GetModuleKind();
  // Declared before the target, which holds its maker, so the pool outlives the target.
  EDataSetNodePool pool;
  DataSetImportTarget target{scalars, fnGetItemVectorList(item), moduleKind, 0, 0, item, pool.Maker()};
  fnGetObjectSizes(fnGetBinaryObjectType(moduleKind), target.nd, target.nc);
  // askDataSetFile got nullptr for the type, so the filter picked in the dialog has no say here.
  switch (fnGetDataSetFileKind(path)) {
    case DataSetFileKind::Zopa: fnReadZopaDataSetFile(path, target); break;
    case DataSetFileKind::Ascii: daReadAsciiDatasetFile(path, target); break;
    case DataSetFileKind::Binary: fnReadBinaryDataSetFile(path, target); break;
    case DataSetFileKind::Other: break;
  }
  refreshAndRedraw(moduleKind);
}

void fnInstallDataSetFileCommands() {
  ptSetDataSetImportRoutine(fnImportDataset);
  // Copying the installed services and changing one member keeps the others, such as
  // requestRedraw, when the set is stored again.
  DataSetItemServices services = fnGetDataSetItemServices();
  services.exportDataSets = [](const std::vector<functionrec*>& datasets, int) {
    if (datasets.empty() || !datasets.front()) return;
    fnExportDataset(fnExportName(datasets.front()->GetName()), datasets, fnIsVectorFunction(datasets.front()) ? 2 : 1);
  };
  fnSetDataSetItemServices(std::move(services));
}
