/*
 * Registers the solid and cross section readers twice over, by file kind and by project card name,
 * so that both routes end in the same two read functions.
 */
#include "app/solid/SolidFileReaders.h"

#include <cstdio>
#include <string>

#include "io/datafiles/solid/SolidCardFile.h"
#include "io/datafiles/solid/XSectCardFile.h"
#include "io/project/OpenFile.h"
#include "io/project/ProjectReader.h"
#include "io/project/kinds/FileKinds.h"

void daInstallSolidFileReaders() {
  // The read functions return 0 on success, which the comparison turns into the true expected
  // here.
  daSetFileReader(FK_SOLID,
                  [](const FileReadRequest& request) { return daiReadSolidData(request.file, request.fullPath) == 0; });
  daSetFileReader(FK_XSECT,
                  [](const FileReadRequest& request) { return daiReadXSectData(request.file, request.fullPath) == 0; });
  daSetProjectCardFileReader("solid", [](std::FILE* file, const std::string& path) { daiReadSolidData(file, path); });
  daSetProjectCardFileReader("xsect", [](std::FILE* file, const std::string& path) { daiReadXSectData(file, path); });
}
