#include "app/solid/SolidFileReaders.h"

#include <cstdio>
#include <string>

#include "base/io/LineReader.h"
#include "io/datafiles/solid/SolidCardFile.h"
#include "io/datafiles/solid/XSectCardFile.h"
#include "io/project/OpenFile.h"
#include "io/project/ProjectReader.h"
#include "io/project/kinds/FileKinds.h"

namespace {

void readCardFile(const std::string& path, int (*reader)(std::FILE*, const std::string&)) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) return;
  ioSetLineNumber(file, 0);
  reader(file, path);
  std::fclose(file);
}

}  // namespace

void daInstallSolidFileReaders() {
  daSetFileReader(FK_SOLID,
                  [](const FileReadRequest& request) { return daiReadSolidData(request.file, request.fullPath) == 0; });
  daSetFileReader(FK_XSECT,
                  [](const FileReadRequest& request) { return daiReadXSectData(request.file, request.fullPath) == 0; });
  daSetProjectCardReader("solid", [](const std::string& path, std::string&) { readCardFile(path, daiReadSolidData); });
  daSetProjectCardReader("xsect", [](const std::string& path, std::string&) { readCardFile(path, daiReadXSectData); });
}
