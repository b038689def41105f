/*
 * Writes and reads the super file, a list of cards that name a simulation's files, and opens a
 * FEMWATER file by the type word at its start. fwWriteSuperFile derives the names from one base
 * name, writes the geometry and condition files on the way, and clears the modified flag only
 * after all has succeeded. fwOpenFile reads the type word and passes the same stream on, so each
 * reader starts behind that word. The GEOM and BCFT cards load their files as they are met, so
 * card order matters: conditions need a mesh.
 */
#include "models/femwater/FemwaterSuperFile.h"

#include <filesystem>
#include <memory>
#include <utility>

#include "base/Messages.h"
#include "base/io/FileNames.h"
#include "base/io/LineReader.h"
#include "base/io/TokenReader.h"
#include "base/progress/Progress.h"
#include "base/text/LowerCase.h"
#include "base/text/PathParts.h"
#include "base/units/Units.h"
#include "core/files/CardFiles.h"
#include "core/project/ProjectState.h"
#include "data/RefTime.h"
#include "data/tools/MeshNodeElevation.h"
#include "geom/mesh/edit/MeshDeletion.h"
#include "geom/mesh/record/MeshRecord.h"
#include "models/femwater/FemwaterBcDataFile.h"
#include "models/femwater/FemwaterBcLists.h"
#include "models/femwater/FemwaterDefaults.h"
#include "models/femwater/FemwaterGeometryFile.h"
#include "models/femwater/FemwaterRecord.h"
#include "models/femwater/FemwaterSimulation.h"
#include "models/modpath/data/ModpathData.h"
#include "platform/MessageBoxes.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

constexpr std::size_t kMaxKindToken = 14;

// unique_ptr calls its deleter only for a pointer that is not null, so a failed fopen needs no
// check here.
struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using OpenFile = std::unique_ptr<std::FILE, FileCloser>;

// Holds what fwSetFileHandlers installed. Until a mesh reader is there, readMesh answers false and
// leaves the stream alone.
fwfilehandlers& handlers() {
  static fwfilehandlers installed;
  return installed;
}

// A mesh without nodes counts as no mesh, so it is replaced without a question.
bool meshExists() { return me3DMesh().nodes.numNodes > 0; }

void beepAndShow(int type, const std::string& text) {
  ouBeep();
  utMessage(type, text);
}

bool askToReplaceMesh() {
  // Starts false, so a dialog that does not set it counts as Cancel.
  bool ok = false;
  utMessageOkCancel(MSG_WARNING, "Only one mesh can be displayed; delete existing mesh?", &ok);
  return ok;
}

bool readMesh(std::FILE* file, const std::string& name) {
  return handlers().readMesh && handlers().readMesh(file, name);
}

// Reads the open condition data file; its symbols are drawn anew.
bool readBcData(std::FILE* file) {
  // The reader's result is true on failure, hence the negation. The redraw follows in either case,
  // as a failed read may have changed some conditions already.
  const bool read = !daRead3DMeshBCData(file);
  fwSetDisplayAttsDirty(1);
  drRequestRedraw(0);
  return read;
}

// The output name an initial-condition file would be overwritten by: in the model folder when the
// initial-condition file names a folder.
bool outputOverwrites(const std::string& initialFile, const std::string& outputName) {
  const femwaterrec& r = fwRecord();
  // With model folder /m/ and output run1.phd, both the initial file /m/run1.phd and the bare
  // run1.phd match, while /old/run1.phd does not.
  const std::string output = ouGetFilePath(initialFile).empty() ? outputName : r.modelFolder + outputName;
  return output == initialFile;
}

bool mayOverwrite(const char* question) {
  bool ok = false;
  utMessageOkCancel(MSG_WARNING, question, &ok);
  return ok;
}

// Copies the file into the model folder unless it is there already; true when copied (to is the copy).
// A failed copy is reported; refused is set when the file is there but the disk refused the copy.
bool copyIntoModelFolder(const std::string& from, std::string& to, bool& refused) {
  to = fwRecord().modelFolder + ouGetFileName(from);
  // A bare name is taken to lie in the model folder already. False here means that no copy was
  // needed, so failure has to be told through refused.
  if (ouGetFilePath(from).empty() || from == to) return false;
  std::error_code error;
  std::filesystem::copy_file(from, to, std::filesystem::copy_options::overwrite_existing, error);
  if (!error) return true;
  utMessage(MSG_ERROR, "Error: the file " + from + " could not be copied to " + to + ".");
  std::error_code missing;
  // A source that does not exist is reported but leaves refused alone, so it does not by itself
  // make the save fail.
  if (std::filesystem::exists(from, missing)) refused = true;
  return false;
}

void writeNameCard(std::FILE* file, const char* card, const std::string& name) {
  std::fprintf(file, "%s\t\"%s\"\n", card, name.c_str());
}

// The geometry file of a "GEOM" line: its folder, or the model folder for a bare name.
void readGeometryLine(std::string& line, bool& stop) {
  femwaterrec& r = fwRecord();
  std::string name;
  ioReadToken(line, name);
  r.geometryFolder = ouGetFilePath(name);
  if (r.geometryFolder.empty()) r.geometryFolder = r.modelFolder;
  r.geometryFileName = ouGetFileName(name);
  OpenFile geometry(std::fopen((r.geometryFolder + r.geometryFileName).c_str(), "rb"));
  if (!geometry) {
    // Reading goes on with the next card after a missing geometry file, whereas a file of another
    // type sets stop and ends the reading of the super file.
    beepAndShow(MSG_ERROR, "Error: the file " + r.geometryFileName + " does not exist");
    return;
  }
  if (fwReadFileType(geometry.get()) != FW_KIND_GEOMETRY) {
    beepAndShow(MSG_ERROR, "Error: the file " + r.geometryFileName + " is not a FEMWATER geometry file");
    stop = true;
    return;
  }
  if (!meshExists()) {
    readMesh(geometry.get(), r.geometryFileName);
  } else if (askToReplaceMesh()) {
    daDelete3DMeshData();
    // Deleting the mesh takes the FEMWATER data with it, through the follower that
    // fwInstallFemwater sets, so the defaults are loaded again before the new mesh is read.
    fwExchangeDefaults(0);
    readMesh(geometry.get(), r.geometryFileName);
  }
  // Serves whichever mesh is present now, including the old one when the user chose to keep it.
  noBuildNodeElevationFunction(&me3DMesh());
}

void readBcLine(std::string& line) {
  femwaterrec& r = fwRecord();
  ioReadToken(line, r.bcFileName);
  OpenFile bc(std::fopen((r.modelFolder + r.bcFileName).c_str(), "rb"));
  if (!bc) {
    beepAndShow(MSG_ERROR, "Error: the file " + r.bcFileName + " does not exist");
    return;
  }
  if (fwReadFileType(bc.get()) != FW_KIND_BC_DATA) {
    beepAndShow(MSG_ERROR, "Error: the file " + r.bcFileName + " is not a FEMWATER Model file");
    return;
  }
  if (!meshExists()) {
    utMessage(MSG_WARNING, "A 3D Mesh must exist before importing Model data.");
    return;
  }
  // Comes only after the file's type and the mesh have been checked, so a wrong file leaves the
  // present conditions alone. The exists flag it clears is set again at the end of
  // fwReadSuperFile.
  fwDeleteFemwaterData();
  fwExchangeDefaults(0);
  readBcData(bc.get());
}

}  // namespace

void fwSetFileHandlers(fwfilehandlers installed) { handlers() = std::move(installed); }

int fwReadFileType(std::FILE* file) {
  std::string token;
  // The limit keeps a file without blanks from being read whole. The words compared below have at
  // most 8 characters, so a token cut off at the limit matches none of them.
  while (token.size() < kMaxKindToken) {
    const int c = std::fgetc(file);
    if (c == EOF) {
      // The file has to go on after the word: reaching its end before a blank is an error, even
      // when the word is complete.
      utMessage(MSG_ERROR, std::feof(file) ? "Premature end of file" : "Could not read file type.");
      return FW_KIND_NONE;
    }
    // The blank is consumed along with the word. A file that begins with one gives an empty token
    // and so FW_KIND_NONE.
    if (c == ' ' || c == '\t' || c == '\r' || c == '\n') break;
    token += static_cast<char>(c);
  }
  token = utLowerCase(token);
  if (token == "3dfemgeo") return FW_KIND_GEOMETRY;
  if (token == "3dfemwbc") return FW_KIND_BC_DATA;
  if (token == "femsup") return FW_KIND_SUPER;
  return FW_KIND_NONE;
}

bool fwWriteSuperFile() {
  femwaterrec& r = fwRecord();
  std::string base = ouGetFileName(r.superFileName);
  ioRemoveExtension(base);
  const std::string path = r.modelFolder + base + ".fws";
  // An existing geometry keeps its own folder and name and is not rewritten; otherwise the
  // geometry goes into the model folder under the base name.
  if (r.useExistingGeometry == 0) {
    r.geometryFolder = r.modelFolder;
    r.geometryFileName = base + ".3dm";
  }
  // The names are derived again on each save, so they follow a changed super file name: base run2
  // gives run2.3bc, run2.out, run2.phd and so on.
  r.bcFileName = base + ".3bc";
  r.printFileName = base + ".out";
  r.pressureHeadFileName = base + ".phd";
  r.moistureFileName = base + ".mcn";
  r.velocityFileName = base + ".vel";
  r.concentrationFileName = base + ".con";
  r.fluxFileName = base + ".flx";

  // Simulation type 1 uses no initial pressure head and type 0 no initial concentration. The
  // output cards further down follow the same split, so type 1 names no pressure head, moisture,
  // velocity or flux file.
  const bool initialHead = r.simulationType != 1 && (r.icHeadSource != 0 || r.icStartType != 0);
  const bool initialConc = r.simulationType != 0 && (r.icConcSource != 0 || r.icStartType != 0);
  // Both questions are asked before the super file is opened for writing, so Cancel leaves the one
  // on disk as it was.
  if (initialHead && outputOverwrites(r.icPressureHeadFile, r.pressureHeadFileName) &&
      !mayOverwrite("Your output pressure head filename is the same as your initial condition pressure head file "
                    "name.  The initial condition file will be overwritten.  Select OK to continue or Cancel to "
                    "stop."))
    return false;
  if (initialConc && outputOverwrites(r.icConcentrationFile, r.concentrationFileName) &&
      !mayOverwrite("Your output concentration filename is the same as your initial condition concentration file "
                    "name.  The initial condition file will be overwritten.  Select OK to continue or Cancel to "
                    "stop."))
    return false;

  CardFile file = daOpenCardFileForWriting(path);
  if (!file) return false;
  std::FILE* out = file.get();
  fwSetSuperFileName(path);
  std::fputs("FEMSUP\n", out);
  fnWriteRefTimeCard(out, r.referenceTime);
  bool inputsWritten = r.useExistingGeometry != 0 || fwWriteGeometryFile(r.geometryFolder + r.geometryFileName);
  if (r.useExistingGeometry != 0) std::fputs("OLDGEO\n", out);
  // A geometry in the model folder is written as a bare name, which readGeometryLine joins to the
  // model folder again. The simulation's folder can therefore be moved as a whole.
  writeNameCard(out, "GEOM",
                r.geometryFolder == r.modelFolder ? r.geometryFileName : r.geometryFolder + r.geometryFileName);
  writeNameCard(out, "BCFT", r.bcFileName);
  // The call stands to the left of && so that the condition file is written even when the geometry
  // failed.
  inputsWritten = fwWriteBCDataFile(r.modelFolder + r.bcFileName) && inputsWritten;
  bool refused = false;  // an initial condition file the disk did not take
  writeNameCard(out, "PRTF", r.printFileName);
  if (initialHead) {
    std::string copy;
    // After a copy the record names the file in the model folder, so the next save finds it in
    // place and copies nothing.
    if (copyIntoModelFolder(r.icPressureHeadFile, copy, refused)) r.icPressureHeadFile = copy;
    writeNameCard(out, "ICHD", ouGetFileName(r.icPressureHeadFile));
  }
  if (initialConc) {
    std::string copy;
    copyIntoModelFolder(r.icConcentrationFile, copy, refused);
    writeNameCard(out, "ICCN", ouGetFileName(r.icConcentrationFile));
  }
  const fwoutputrec& o = r.output;
  if (r.simulationType == 1 && r.icStartType == 0) writeNameCard(out, "FLPH", ouGetFileName(r.flowPressureHeadFile));
  if (o.savePressureHead && r.simulationType != 1) writeNameCard(out, "PSOL", r.pressureHeadFileName);
  if (o.saveMoisture && r.simulationType != 1) writeNameCard(out, "MSOL", r.moistureFileName);
  if (o.saveVelocity && r.simulationType != 1) writeNameCard(out, "VSOL", r.velocityFileName);
  if (o.saveConcentration && r.simulationType != 0) writeNameCard(out, "CSOL", r.concentrationFileName);
  if (o.saveFlux && r.simulationType != 1) writeNameCard(out, "BFXF", r.fluxFileName);
  gnWriteUnitsCard(out);
  // Buffered cards may reach the disk only on closing, so a full disk can show up as late as here.
  if (!daCloseCardFileOrReport(file, path)) return false;
  // The super file is complete by now, but an input file that was not written still makes the save
  // fail. The modified flag then stays set, and callers such as fwDeleteSimulation keep the
  // simulation.
  if (!inputsWritten || refused) return false;
  setProjectModifiedFlags(PM_FEMWATER, 0);
  return true;
}

void fwReadSuperFile(std::FILE* file, bool skipGeometry) {
  femwaterrec& r = fwRecord();
  EWaitCursor busy;
  busy.Begin();
  // Without this, a super file that has no REFTIME card would inherit the date of the simulation
  // before it.
  fwResetReferenceTime();
  std::string line;
  while (ioReadLine(line, file)) {
    // Cards that hold only a file name point this at their field, and the single ioReadToken after
    // the switch fills it. It stays null for cards that read their own data and for those the
    // switch does not handle, such as MCGS and CANL.
    std::string* name = nullptr;
    switch (fwReadSuperFileCard(line)) {
      case FW_CARD_GEOM:
        if (!skipGeometry) {
          bool stop = false;
          readGeometryLine(line, stop);
          if (stop) return;
        }
        break;
      case FW_CARD_BCFT: readBcLine(line); break;
      case FW_CARD_PRTF: name = &r.printFileName; break;
      case FW_CARD_PSOL: name = &r.pressureHeadFileName; break;
      case FW_CARD_MSOL: name = &r.moistureFileName; break;
      case FW_CARD_VSOL: name = &r.velocityFileName; break;
      case FW_CARD_CSOL: name = &r.concentrationFileName; break;
      case FW_CARD_FSOL: name = &r.fluxFileName; break;
      case FW_CARD_ICHD:
        // A name already in the record is kept; the card counts only while the field is empty.
        if (r.icPressureHeadFile.empty()) name = &r.icPressureHeadFile;
        break;
      case FW_CARD_ICCN: name = &r.icConcentrationFile; break;
      case FW_CARD_FLPH: name = &r.flowPressureHeadFile; break;
      case FW_CARD_OLDGEO: r.useExistingGeometry = 1; break;
      case FW_CARD_REFTIME: fnReadRefTime(line, r.referenceTime); break;
      case FW_CARD_UNITS: gnReadUnitsCard(line); break;
      default: break;
    }
    if (name) ioReadToken(line, *name);
  }
  busy.End();
  drRequestRedraw(0);
  // Set after the last card, because a BCFT card goes through fwDeleteFemwaterData, which clears
  // it.
  r.exists = true;
  mpSetOwnsParticleTracking(false);
}

bool fwOpenFile(const std::string& path, bool skipGeometry) {
  femwaterrec& r = fwRecord();
  OpenFile file(std::fopen(path.c_str(), "rb"));
  // Needed before any card is read, because the bare names of the GEOM and BCFT cards are joined
  // to this folder.
  r.modelFolder = ouGetFilePath(path);
  const std::string name = ouGetFileName(path);
  if (!file) {
    ouBeep();
    utWaitCursor(0);
    utMessage(MSG_ERROR, "Error: the file " + name + " does not exist");
    return false;
  }
  fwSetSuperFileName(path);
  switch (fwReadFileType(file.get())) {
    case FW_KIND_GEOMETRY:
      if (!meshExists()) return readMesh(file.get(), name);
      if (!askToReplaceMesh()) return false;
      daDelete3DMeshData();
      fwExchangeDefaults(0);
      return readMesh(file.get(), name);
    case FW_KIND_BC_DATA: {
      if (!meshExists()) {
        utMessage(MSG_WARNING, "A 3D Mesh must exist before importing BC data.");
        return false;
      }
      bool ok = false;
      utMessageOkCancel(MSG_WARNING, "Importing a BC file will delete any currently defined boundary conditions. ",
                        &ok);
      // Unlike the BCFT card of a super file, a condition file opened directly asks first; Cancel
      // leaves the present conditions in place.
      if (!ok) return false;
      fwDeleteFemwaterData();
      fwExchangeDefaults(0);
      return readBcData(file.get());
    }
    case FW_KIND_SUPER: fwReadSuperFile(file.get(), skipGeometry); return true;
    default:
      beepAndShow(MSG_ERROR, "Error: the file " + name + " is not a FEMWATER file.  Please check the file.");
      return false;
  }
}

// On a match the keyword is gone from the line and its arguments remain for the caller's next
// ioReadToken: a GEOM line gives FW_CARD_GEOM and keeps the quoted file name. An unknown keyword
// gives the line back whole.
int fwReadSuperFileCard(std::string& line) {
  // The flux file is written on "BFXF", so that keyword reads as "FSOL" does.
  static const std::pair<const char*, int> kCards[] = {
      {"geom", FW_CARD_GEOM},   {"bcft", FW_CARD_BCFT},     {"prtf", FW_CARD_PRTF},     {"ichd", FW_CARD_ICHD},
      {"iccn", FW_CARD_ICCN},   {"flph", FW_CARD_FLPH},     {"psol", FW_CARD_PSOL},     {"mcgs", FW_CARD_MCGS},
      {"msol", FW_CARD_MSOL},   {"vsol", FW_CARD_VSOL},     {"csol", FW_CARD_CSOL},     {"fsol", FW_CARD_FSOL},
      {"bfxf", FW_CARD_FSOL},   {"canl", FW_CARD_CANL},     {"oldgeo", FW_CARD_OLDGEO}, {"reftime", FW_CARD_REFTIME},
      {"units", FW_CARD_UNITS},
  };
  const std::string original = line;
  std::string token;
  if (!ioReadToken(line, token)) return FW_CARD_UNKNOWN;
  // The table is in lower case while fwWriteSuperFile writes upper-case keywords, so the token is
  // folded before the comparison.
  token = utLowerCase(token);
  for (const auto& [keyword, code] : kCards)
    if (token == keyword) return code;
  line = original;
  return FW_CARD_UNKNOWN;
}
