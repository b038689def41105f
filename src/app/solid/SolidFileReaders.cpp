#include "app/solid/SolidFileReaders.h"

#include <algorithm>
#include <cstdio>
#include <vector>
#include <string>

#include "base/io/LineReader.h"
#include "geom/solid/records/SolidGroups.h"
#include "io/datafiles/solid/SolidCardFile.h"
#include "io/project/OpenFile.h"
#include "io/project/ProjectReader.h"
#include "io/project/kinds/FileKinds.h"
#include "zopa/H5Handle.h"
#include "zopa/ZQStrings.h"
#include "zopa/ZQexception.h"
#include "zopa/ZopaGroups.h"

namespace {

herr_t closeGroup(hid_t group) { return H5Gclose(group); }

bool readsAsSolid(hid_t group) {
  hid_t opened = -1;
  H5E_BEGIN_TRY { xfOpenPropertyGroup(group, &opened); }
  H5E_END_TRY;
  if (opened < 0) return false;
  H5Handle properties(opened, closeGroup);
  std::string kind;
  try {
    zqReadString(properties.get(), "ReadAs", &kind);
  } catch (const ZQexception&) {
    return false;
  }
  return kind.find("Solid") != std::string::npos;
}

// Every mesh group below "SolidModule" that reads as a solid, in the order of their names' creation.
bool readSolidModule(ProjectReadContext& context) {
  hid_t opened = -1;
  H5E_BEGIN_TRY { xfOpenGroup(context.file, "SolidModule", &opened); }
  H5E_END_TRY;
  if (opened < 0) return true;
  H5Handle module(opened, closeGroup);
  H5G_info_t info{};
  if (H5Gget_info(module.get(), &info) < 0) return false;
  // Groups are written "Solid1", "Solid2", ...: shorter names first keeps the written order.
  std::vector<std::string> names;
  for (hsize_t i = 0; i < info.nlinks; ++i) {
    char name[256] = {};
    if (H5Lget_name_by_idx(module.get(), ".", H5_INDEX_NAME, H5_ITER_INC, i, name, sizeof name, H5P_DEFAULT) >= 0)
      names.emplace_back(name);
  }
  std::stable_sort(names.begin(), names.end(),
                   [](const std::string& a, const std::string& b) { return a.size() < b.size(); });
  bool all = true;
  for (const std::string& name : names) {
    hid_t child = -1;
    H5E_BEGIN_TRY { xfOpenGroup(module.get(), name.c_str(), &child); }
    H5E_END_TRY;
    if (child < 0) continue;
    H5Handle group(child, closeGroup);
    if (readsAsSolid(group.get())) all = daiReadHdf5Solid(group.get(), context.path) && all;
  }
  return all;
}

void readCardFile(const std::string& path, int (*reader)(std::FILE*, const std::string&)) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) return;
  ioSetLineNumber(file, 0);
  reader(file, path);
  std::fclose(file);
}

}  // namespace

void daInstallSolidFileReaders() {
  daSetFileReader(FK_SOLID, [](const FileReadRequest& request) { return daiReadSolidData(request.file, request.fullPath) == 0; });
  daSetFileReader(FK_XSECT, [](const FileReadRequest& request) { return daiReadXSectData(request.file, request.fullPath) == 0; });
  daSetProjectCardReader("solid", [](const std::string& path, std::string&) { readCardFile(path, daiReadSolidData); });
  daSetProjectCardReader("xsect", [](const std::string& path, std::string&) { readCardFile(path, daiReadXSectData); });
  daSetProjectGroupReader(ProjectReadStep::ObjectMeshes, readSolidModule);
}
