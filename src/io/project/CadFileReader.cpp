/*
 * Registers one reader for both drawing kinds: it asks before replacing loaded CAD data, reads
 * through daiReadCADFile and then frames the view.
 */
#include "io/project/CadFileReader.h"

#include "base/Messages.h"
#include "core/view/DataExtents.h"
#include "data/tree/LayerItems.h"
#include "display/CadData.h"
#include "io/datafiles/cad/CadFiles.h"
#include "io/project/OpenFile.h"
#include "io/project/kinds/FileKinds.h"
#include "platform/MessageBoxes.h"
#include "wingui/redraw/RedrawRequests.h"

bool daiReadCADFile(const std::string& path) {
  if (!dxOpenCADFile(path)) return false;
  ptRebuildCadLayerItems();
  drRequestRedraw(0);
  return true;
}

void daInstallCADFileReader() {
  for (const int kind : {FK_DWG, FK_DXF})
    daSetFileReader(kind, [](const FileReadRequest& request) {
      // Asked before the file is read, so Cancel keeps the loaded drawing.
      if (dxHaveCADData()) {
        ouBeep();
        bool proceed = false;
        utMessageOkCancel(MSG_QUESTION, "This will delete all CAD data currently in memory.  Proceed?", &proceed);
        if (!proceed) return false;
      }
      if (!daiReadCADFile(request.fullPath)) return false;
      // Framing belongs to this reader; a direct call of daiReadCADFile only requests a redraw.
      FrameAllData(0, kExtentsAllParts);
      return true;
    });
}
