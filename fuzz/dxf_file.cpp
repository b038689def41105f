// The DXF reader: any file may be refused, none may crash it, make it hang or allocate beyond what the
// file holds; a drawing it reads is written again, its layers listed and its strokes and extents taken.
#include <sstream>

#include "FuzzInput.h"
#include "display/CadData.h"
#include "display/CadDrawing.h"
#include "display/CadLayers.h"
#include "display/DxfStrokes.h"
#include "io/datafiles/cad/CadFiles.h"
#include "platform/RecordingUserInterface.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  RecordingUserInterface ui;
  if (dxOpenCADFile(fuzzInputFile(data, size))) {
    std::ostringstream out;
    dxGetCADData().write(out);
    std::vector<std::string> names;
    dxGetCADLayerNames(names);
    dxForEachStroke(dxGetCADData(), [](const dxRecord*) { return true; }, [](const dxStroke&) {});
    double e[6];
    dxGetCADExtents(&e[0], &e[1], &e[2], &e[3], &e[4], &e[5]);
    if (!names.empty()) dxRenameCADLayer(static_cast<int>(names.size()) - 1, "renamed layer");
    dxPurgeUnusedCADLayers();
    dxSetCADData(nullptr);
  }
  return 0;
}
