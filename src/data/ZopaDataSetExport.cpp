// Writing one dataset as a ZOPA file of its own.
#include <filesystem>

#include "base/Messages.h"
#include "base/text/GuidText.h"
#include "data/DataSet.h"
#include "data/DataSetExport.h"
#include "data/DataSetList.h"
#include "data/DataSetNode.h"
#include "data/DataSetOwner.h"
#include "platform/MessageBoxes.h"
#include "zopa/ZQCheckedDatasets.h"
#include "zopa/ZQErrorReports.h"
#include "zopa/ZQFileRegistry.h"
#include "zopa/ZQexception.h"

namespace {

constexpr int EXPORT_DEFLATE_LEVEL = 1;

bool writeInto(hid_t datasets, functionrec& dataset, int valueKind) {
  if (valueKind == VALUE_KIND_SCALAR) {
    functionlisttype* list = dataset.GetTreeItem() ? dataset.GetTreeItem()->GetOwnerList() : nullptr;
    if (list) list->GetActive(true);
    const bool active = list && list->GetActive(false) == &dataset;
    return dataset.WriteToZopa(datasets, dataset.GetName(), active, EXPORT_DEFLATE_LEVEL);
  }
  if (valueKind == VALUE_KIND_VECTOR) {
    return dataset.WriteVectorToZopa(datasets, EXPORT_DEFLATE_LEVEL, dataset.IsActive(), dataset.GetName());
  }
  return false;
}

}  // namespace

bool fnWriteZopaDatasetFile(const std::string& path, functionrec* dataset, int objectCode, int valueKind) {
  if (!dataset) {
    ouBeep();
    utMessage(MSG_WARNING, "No data currently defined");
    return false;
  }
  hid_t file = -1;
  hid_t datasets = -1;
  bool written = false;
  try {
    zqCreateFile(path, &file, true);
    const EDataSetOwner* owner = fnGetDataSetOwner(objectCode);
    const std::string guid = utGuidToText(owner ? owner->GetGuid() : Guid{});
    zqCreateMultiDatasetsGroup(file, "Datasets", guid.c_str(), &datasets);
    written = writeInto(datasets, *dataset, valueKind);
    // The dataset's own writers answer a failed write with false, and say nothing themselves.
    if (!written) zqReportWriteFailure("Could not write the file " + path + ".");
  } catch (const ZQFileError&) {
    // Told before the close, which empties the library's list of messages.
    zqReportWriteFailure("Could not write the file " + path + ".");
  }
  if (datasets >= 0) H5Gclose(datasets);
  try {
    if (file >= 0) zqCloseFile(file);
  } catch (const ZQFileError&) {
    if (written) zqReportWriteFailure("Could not write the file " + path + ".");
    written = false;
  }
  if (!written) {
    // A file without all the dataset's steps is not left behind as if it were an export.
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
  }
  return written;
}
