/*
 * Opens a drawing into a local object that replaces the program's CAD data only after a complete
 * read, and saves that data back as DXF text. dxSaveCADFile judges the extension and words the
 * messages, then leaves the work to dxWriteCADFile, which builds the whole text in memory and has
 * writeWhole put it in place. The cause of a failed write travels out in errno, so the clean-up on
 * the way saves and restores it.
 */
#include "io/datafiles/cad/CadFiles.h"

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <memory>
#include <sstream>

#include "base/Messages.h"
#include "base/io/FileNames.h"
#include "base/io/FinishWriting.h"
#include "base/progress/Progress.h"
#include "core/settings/SettingsExchange.h"
#include "core/settings/SettingsStore.h"
#include "display/CadData.h"
#include "display/CadDrawing.h"
#include "io/datafiles/cad/DxfFileBuffer.h"
#include "io/datafiles/cad/DxfReader.h"

namespace {

constexpr const char* kSection = "DXF";

std::string lowerExtension(const std::string& path) {
  std::string extension = path;
  ioGetExtension(extension);
  for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return extension;
}

bool readable(const std::string& path) {
  std::FILE* probe = std::fopen(path.c_str(), "rb");
  if (!probe) return false;
  std::fclose(probe);
  return true;
}

// The text goes to a file beside the target, which replaces the target once complete; false (errno
// set) when the disk refused it.
bool writeWhole(const std::string& path, const std::string& text) {
  const std::string temporary = path + ".part";
  std::FILE* stream = dxiFileCreate(temporary, "wb");
  if (!stream) return false;
  std::fwrite(text.data(), 1, text.size(), stream);
  // The rename runs only after a successful close, so the old target stays whole until the
  // finished file takes its name.
  if (ioCloseWrittenFile(stream) && std::rename(temporary.c_str(), path.c_str()) == 0) return true;
  const int error = errno;
  std::remove(temporary.c_str());
  errno = error;
  return false;
}

}  // namespace

bool dxOpenCADFile(const std::string& path) {
  if (!readable(path)) {
    utMessage(MSG_ERROR, "Could not find file " + path + ".");
    return false;
  }
  if (lowerExtension(path) == "dwg") {
    utMessage(MSG_ERROR, kDwgNotReadMessage);
    return false;
  }
  dxDrawing drawing;
  DxfReadResult result;
  {
    // The inner scope ends the life of busy before any message below is shown.
    EWaitCursor busy;
    busy.Begin();
    utShowProgress(0.0, "Reading CAD file", 0);
    result = dxiReadDxfFile(path, drawing);
    utShowProgress(1.0, "Reading CAD file", 2);
  }
  // This catches DWG content under another file name; the test above goes by the extension alone.
  if (result == DxfReadResult::Dwg) {
    utMessage(MSG_ERROR, kDwgNotReadMessage);
    return false;
  }
  if (result != DxfReadResult::Read) {
    utMessage(MSG_ERROR, "Abnormal CAD file.");
    return false;
  }
  dxDeleteCADData();
  dxSetCADData(std::make_unique<ECADData>(std::move(drawing)));
  dxiSetUpCADView();
  return true;
}

bool dxIsDrawingFileName(const std::string& path) {
  const std::string extension = lowerExtension(path);
  return extension == "dxf" || extension == "dwg";
}

bool dxSaveCADFile(const std::string& path) {
  if (!dxGetCADDataObject()) return true;
  const std::string extension = lowerExtension(path);
  if (extension == "dwg") {
    utMessage(MSG_WARNING, "Error: DWG drawings cannot be written; save the drawing as ASCII DXF.\n  Could not save dwg file.");
    return false;
  }
  if (extension != "dxf") return false;
  const bool saved = dxWriteCADFile(path);
  if (!saved) utMessage(MSG_WARNING, "Error: the file could not be written.\n  Could not save " + extension + " file.");
  return saved;
}

bool dxWriteCADFile(const std::string& path) {
  ECADData* data = dxGetCADDataObject();
  if (!data) return true;
  utWaitCursor(1);
  std::ostringstream text;
  const std::string version = data->drawing.version();
  // A drawing without a version of its own is written as Release 14, as is one with forceR14 set.
  data->drawing.write(text, version.empty() || data->forceR14 ? dxDrawing::kRelease14 : version);
  const bool saved = writeWhole(path, text.str());
  const int error = errno;
  utWaitCursor(0);
  errno = error;
  return saved;
}

void dxExchangeCADSettings(int mode) {
  ECADData* data = dxGetCADDataObject();
  if (!data) return;
  // Mode 2 turns the display on without touching the settings.
  if (mode == 2) {
    data->display = true;
    return;
  }
  const unsigned char write = mode == 1 ? 1 : 0;
  stBeginSection(kSection);
  unsigned char flag = data->display ? 1 : 0;
  // A read starts from 1, so the drawing is shown unless the exchange puts in another value.
  if (!write) flag = 1;
  stExchangeChar(kSection, "DXF Global Display", &flag, write, 0);
  data->display = flag != 0;
}
