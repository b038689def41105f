/*
 * Opens WASH123D files and fills a simulation from them. wsOpenFile decides which simulation
 * receives the data, wsReadFile tells a super file from a mesh file, and wsiReadSuperFile passes
 * the super file line by line to readSuperCard, which stores a setting or calls the reader of the
 * file named. Meshes are read through functions registered with wsSetMeshReaders, which must
 * happen before a mesh can be loaded. The card readers throw on a bad field, and the loop over the
 * lines turns that into a warning and goes on.
 */
#include "models/wash123d/WashSuperFileReader.h"

#include <array>
#include <memory>
#include <utility>

#include "base/Messages.h"
#include "base/io/CardBlockReader.h"
#include "base/io/FileNames.h"
#include "base/io/IoExceptions.h"
#include "base/io/LineReader.h"
#include "base/io/RelativePaths.h"
#include "base/io/TokenReader.h"
#include "base/progress/Progress.h"
#include "base/text/LowerCase.h"
#include "base/text/PathParts.h"
#include "core/project/ProjectState.h"
#include "data/RefTime.h"
#include "geom/mesh/edit/MeshDeletion.h"
#include "geom/mesh/record/MeshRecord.h"
#include "models/wash123d/Wash3DFileReaders.h"
#include "models/wash123d/WashBcDisplayOptions.h"
#include "models/wash123d/WashCardReading.h"
#include "models/wash123d/WashGlobalFileReader.h"
#include "models/wash123d/WashOptionCodes.h"
#include "models/wash123d/WashSimulation.h"
#include "models/wash123d/WashSurfaceFileReaders.h"
#include "platform/MessageBoxes.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

constexpr unsigned kProjectModified = 1;

// Names are in lower case because the lookup lowers the token first. The numbers are the case
// labels of readSuperCard, so the two must change together. Cards such as "wsol", "shd3" and "end"
// are known here but have no case there, and are passed over.
constexpr std::array<std::pair<const char*, int>, 41> kSuperCards{{
    {"chem", 0},     {"prt3", 2},     {"scn3", 3},     {"svl3", 4},     {"smc3", 5},
    {"shd3", 6},     {"icn3", 7},     {"ivl3", 8},     {"imc3", 9},     {"ihd3", 10},
    {"bc3t", 11},    {"bc3f", 12},    {"go3d", 13},    {"prt2", 14},    {"mapf", 15},
    {"xhy2", 16},    {"sse2", 17},    {"scn2", 18},    {"svl2", 19},    {"swd2", 20},
    {"ise2", 21},    {"icn2", 22},    {"ivl2", 23},    {"iwd2", 24},    {"bc2t", 25},
    {"bc2f", 26},    {"go2d", 27},    {"go1d", 28},    {"glob", 29},    {"end", 30},
    {"wsol", 31},    {"reftime", 32}, {"usedate", 33}, {"bc1f", 34},    {"iwd1", 35},
    {"ivl1", 36},    {"hdfgeo", 37},  {"model_transient", 38},          {"gen_1dic", 39},
    {"1d_conveyance_curves", 40},     {"", 41},
}};

// Both readers are empty until wsSetMeshReaders is called; mesh files are then left unread without
// a message.
EWsMeshReaders& meshReaders() {
  static EWsMeshReaders readers;
  return readers;
}

void beepAndShow(const std::string& text) {
  ouBeep();
  utWaitCursor(0);
  utMessage(MSG_ERROR, text);
}

// Lower case lets "RUN.WSS" and "run.wss" be treated alike.
std::string lowerExtension(const std::string& path) {
  std::string extension = ouGetFileName(path);
  ioGetExtension(extension);
  return utLowerCase(extension);
}

// A mesh named by the super file, or a mesh file opened on its own, in place of the existing one when
// the user agrees to the question.
void washReadMeshFile(const std::string& path, bool is3D, const std::string& question) {
  const auto& read = is3D ? meshReaders().read3DMesh : meshReaders().read2DMesh;
  WsFile file = wsiOpenForReading(path);
  if (!file || !read) {
    if (!file) beepAndShow("Error: the file " + ouGetFileName(path) + " does not exist");
    return;
  }
  const meshrec& mesh = is3D ? me3DMesh() : me2DMesh();
  // The file is already open at this point, so a missing file never costs the user the existing
  // mesh. The old mesh is deleted before the new one is read and does not come back if that
  // reading fails.
  if (mesh.nodes.numNodes > 0) {
    bool replace = false;
    utMessageOkCancel(MSG_WARNING, question, &replace);
    if (!replace) return;
    if (is3D)
      daDelete3DMeshData();
    else
      daDelete2DMeshData();
  }
  read(file.get(), path);
}

// One card of the super file; the rest of the line holds its fields. Card-file cards set result.
void readSuperCard(EWsSimulation& sim, int code, std::string& rest, const std::string& folder, bool skipGeometry,
                   bool& result) {
  std::string name;
  // Takes the next field off the line and joins it to the super file's folder, for files that are
  // opened right away.
  const auto fullName = [&] {
    ioReadToken(rest, name);
    ioMakeFullPath(folder, name);
    return name;
  };
  // Keeps the name just as the card has it, for files that are only remembered here and not
  // opened.
  const auto asWritten = [&](std::string& field) { ioReadToken(rest, field); };
  switch (code) {
    case 0: result = wsiReadCheFile(sim, fullName()); break;
    case 29: result = wsiReadGlobalFile(sim, fullName()); break;
    case 12: result = wsiRead3DFlowFile(sim, fullName()); break;
    case 11: result = wsiRead3DTransportFile(sim, fullName()); break;
    case 26: result = wsiRead2DFile(sim, fullName()); break;
    case 34: result = wsiRead1DFile(sim, fullName()); break;
    case 13:
    case 27:
      // Leaves before saveGeometryZopa is touched, so skipping the geometry also keeps the
      // simulation's present setting.
      if (skipGeometry) break;
      sim.saveGeometryZopa = false;
      washReadMeshFile(fullName(), code == 13,
                   std::string("Only one ") + (code == 13 ? "3D" : "2D") +
                       " mesh can be displayed; delete existing mesh?");
      break;
    // The 1D mesh is not loaded from this card; it only tells that the geometry is kept in
    // separate files.
    case 28: sim.saveGeometryZopa = false; break;
    case 37: sim.saveGeometryZopa = true; break;
    case 10: asWritten(sim.ic3DFlow.headFile); break;
    case 9: asWritten(sim.ic3DFlow.moistureFile); break;
    case 8: asWritten(sim.ic3DFlow.velocityFile); break;
    case 24: asWritten(sim.ic2DFlow.levelFile); break;
    case 23: asWritten(sim.ic2DFlow.velocityFile); break;
    case 35: asWritten(sim.ic1DFlow.levelFile); break;
    case 36: asWritten(sim.ic1DFlow.velocityFile); break;
    // The fields go into locals first, so a line that breaks off after the id throws before the
    // simulation is changed.
    case 39: {
      Guid id;
      std::string datasetName;
      ioReadGuid(rest, id);
      ioReadToken(rest, datasetName);
      sim.ic1DFlow.generateFromScatter = true;
      sim.ic1DFlow.scatterSetId = id;
      sim.ic1DFlow.scatterDatasetName = datasetName;
      break;
    }
    // As with the scatter card, the three settings are stored together or not at all.
    case 40: {
      bool byDivisions = false;
      int divisions = 0;
      double increment = 0.0;
      ioReadBool(rest, byDivisions);
      ioReadInt(rest, divisions);
      ioReadDouble(rest, increment);
      sim.conveyanceByDivisions = byDivisions;
      sim.conveyanceDivisions = divisions;
      sim.conveyanceDepthIncrement = increment;
      break;
    }
    case 32: {
      double date = 0.0;
      ioReadDouble(rest, date);
      sim.timeControl.referenceTime = fnRefTimeFromDate(EDate{date, true});
      break;
    }
    case 33: ioReadBool(rest, sim.timeControl.useDates); break;
    case 38: ioReadBool(rest, sim.transient); break;
    default: break;
  }
}

}  // namespace

void wsSetMeshReaders(EWsMeshReaders readers) { meshReaders() = std::move(readers); }

// Upper and lower case are alike: "GLOB" gives 29. A name that is not in the table, such as
// "PRT1", gives WS_SUPER_OTHER, and so does an empty token, which is kept from matching the
// table's empty last entry.
int wsiSuperCardCode(const std::string& token) {
  const std::string lower = utLowerCase(token);
  for (const auto& [name, code] : kSuperCards)
    if (!lower.empty() && lower == name) return code;
  return WS_SUPER_OTHER;
}

// The extension must come in lower case and without its dot. The first token is tested before the
// mesh extension, so a file that starts with WASHSUP is a super file even when named "dam.3dm".
int wsiGetFileType(std::FILE* file, const std::string& extension) {
  std::string line, token;
  // Throwing is switched off for this look ahead, as the file may be empty or of another kind; the
  // earlier mode is put back afterwards.
  const int mode = ioSetThrowMode(0);
  if (ioReadLine(line, file)) ioReadToken(line, token);
  ioSetThrowMode(mode);
  // The line read for the test must be given back, or the reader that follows would start at the
  // second line.
  std::rewind(file);
  if (utLowerCase(token) == "washsup" || extension == "wss") return WS_FILE_SUPER;
  return extension == "3dm" ? WS_FILE_3D_MESH : WS_FILE_OTHER;
}

bool wsiReadSuperFile(EWsSimulation& sim, std::FILE* file, const std::string& path, bool skipGeometry) {
  const std::string folder = ouGetFilePath(path);
  ioSetLineNumber(file, 0);
  ioThrowModeScope throwing;
  // The option codes are filled once, before the first card, for the case that no earlier step has
  // done it.
  if (wsSolver3DCodes.empty()) wsInitOptionCodes();
  bool result = false;
  std::string line;
  while (ioReadLine(line, file)) {
    // The try lies inside the loop, so a bad line costs only itself: it is reported with its
    // number and the next line is read.
    try {
      std::string token;
      ioReadToken(line, token);
      readSuperCard(sim, wsiSuperCardCode(token), line, folder, skipGeometry, result);
    } catch (const ioexception&) {
      wsiWarnLineError("wss", ioGetLineNumber(file));
      result = false;
    }
  }
  return result;
}

bool wsReadFile(EWsSimulation& sim, const std::string& path, bool skipGeometry) {
  EWaitCursor busy;
  busy.Begin();
  bool result = false;
  WsFile file = wsiOpenForReading(path);
  const std::string name = ouGetFileName(path);
  if (!file) {
    beepAndShow("Error: the file " + name + " does not exist");
  } else {
    switch (wsiGetFileType(file.get(), lowerExtension(path))) {
      case WS_FILE_SUPER: result = wsiReadSuperFile(sim, file.get(), path, skipGeometry); break;
      case WS_FILE_3D_MESH: washReadMeshFile(path, true, "Only one mesh can be displayed; delete existing mesh?"); break;
      default: beepAndShow("Error: the file " + name + " is not a WASH123D file.  Please check the file."); break;
    }
  }
  // Done on each outcome, including a file that could not be opened.
  setProjectModifiedFlags(kProjectModified, 1);
  // The conditions read replace those drawn.
  wsSetAllDisplayAttsDirty(1);
  return result;
}

// A super file is read into a separate simulation that takes the place of the current one only at
// the end. Another file, such as a 3D mesh, goes straight into the current simulation, which is
// created first if there is none.
bool wsOpenFile(const std::string& path, bool skipGeometry) {
  if (lowerExtension(path) != "wss") {
    if (!wsSimulation) wsNewSimulation(path);
    return wsSimulation && wsReadFile(*wsSimulation, path, skipGeometry);
  }
  const bool hadSimulation = wsSimulation != nullptr;
  // Stays true when there is no simulation, so no question is asked and a new one is started.
  bool replace = true;
  if (hadSimulation) utMessageOkCancel(MSG_WARNING, "This will delete all current WASH123D data", &replace);
  std::unique_ptr<EWsSimulation> read;
  if (replace) {
    read = std::make_unique<EWsSimulation>();
    read->SetName(path);
    read->initialised = true;
    wsInitOptionCodes();
  } else {
    // On Cancel the file is read over a copy of the current data: the cards found replace their
    // settings, and the rest is kept.
    read = std::make_unique<EWsSimulation>(*wsSimulation);
  }
  // A failed read leaves the simulation that was there; with none, what was read stands, its faults
  // already warned about.
  const bool result = wsReadFile(*read, path, skipGeometry);
  // Returning here drops the separate simulation and leaves wsSimulation untouched. Meshes
  // replaced during the reading are not part of it and stay replaced.
  if (!result && hadSimulation) return false;
  wsSimulation = std::move(read);
  drRequestRedraw(0);
  return result;
}
