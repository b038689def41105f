#include "io/project/groups/ProjectCardReaders.h"

#include <string>

#include "core/prefs/SettingsLoader.h"
#include "display/PaletteFile.h"
#include "io/datafiles/plots/PlotFiles.h"
#include "io/project/OpenFile.h"
#include "io/project/ProjectReader.h"

namespace {

// The open dispatcher's kind of plot files (".plt").
constexpr int kPlotFileKind = 25;

}  // namespace

void daInstallProjectCardReaders() {
  daSetProjectCardReader("stngs", [](const std::string& path, std::string&) {
    LoadDefaults(0, path, -1);
    daSetSettingsRead(true);
  });
  daSetProjectCardReader("pal", [](const std::string& path, std::string&) { paOpenPaletteFile(path); });
  daSetProjectCardReader("plt", [](const std::string& path, std::string&) { plReadPlotFile(path); });
  // File > Open of a plot file adds its plots; only a file that cannot be opened fails.
  daSetFileReader(kPlotFileKind, [](const FileReadRequest& request) { return plReadPlotFile(request.fullPath); });
}
