/*
 * Writes and reads the super file, a short list of cards naming the input, output, geometry and
 * dataset files of a simulation, and keeps these names in one shared record. spOpenSeep2DFile
 * looks at the first line to tell a super file from a plain input file; the cards of a super file
 * go through spiReadSuperFile, which loads the input file named on the SEEP card. That name is
 * joined to the shared folder, so the folder has to be set before the input is opened.
 */
#include "models/seep2d/Seep2dSuperFile.h"

#include <memory>

#include "base/Messages.h"
#include "base/io/FileNames.h"
#include "base/io/FinishWriting.h"
#include "base/io/LineReader.h"
#include "base/io/TokenReader.h"
#include "base/progress/Progress.h"
#include "base/text/LowerCase.h"
#include "base/text/PathParts.h"
#include "core/project/ProjectState.h"
#include "core/view/DataExtents.h"
#include "data/materials/MaterialList.h"
#include "geom/mesh/edit/MeshDeletion.h"
#include "geom/mesh/record/MeshRecord.h"
#include "models/seep2d/Seep2dInputFile.h"
#include "models/seep2d/Seep2dSimulation.h"
#include "platform/MessageBoxes.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

struct FileCloser {
  void operator()(std::FILE* file) const {
    if (file) std::fclose(file);
  }
};
using OwnedFile = std::unique_ptr<std::FILE, FileCloser>;

void missingFile(const std::string& name) {
  ouBeep();
  utMessage(MSG_ERROR, "Error: the file " + name + " does not exist");
}

// The name in double quotes on the rest of a card, or its first word without quotes.
std::string quotedName(std::string rest) {
  std::string name;
  ioReadToken(rest, name);
  return name;
}

std::string firstWord(const std::string& line) {
  std::string rest = line, word;
  ioReadToken(rest, word);
  return utLowerCase(word);
}

bool hasMesh() { return me2DMesh().nodes.numNodes > 0; }

// With a 2D mesh, replacing it needs the user's OK.
bool mayReplaceMesh(const char* question) {
  if (!hasMesh()) return true;
  bool ok = false;
  utMessageOkCancel(MSG_WARNING, question, &ok);
  return ok;
}

int readerMode(int openMode) { return openMode == SEEP_OPEN_PROJECT_MODEL ? SEEP_READ_CONDITIONS : SEEP_READ_MESH; }

// The input file a SEEP card names; false when it is missing, is not an input file or failed.
bool readInputFile(const std::string& name, int mode) {
  OwnedFile input(std::fopen((spFiles().folder + name).c_str(), "rb"));
  if (!input) {
    missingFile(name);
    return false;
  }
  std::string first;
  ioReadLine(first, input.get());
  // Type 0 is any first line that is not the header of a super file or a solution mesh, so those
  // two kinds are refused here.
  if (spiGetSuperFileType(first) != 0) {
    ouBeep();
    utMessage(MSG_ERROR, "Error: the file " + name + " is not a Seep 2D geometry file");
    return false;
  }
  // Declining is not an error: the mesh stays and the remaining cards are still read.
  if (mode == SEEP_OPEN_BY_USER && !mayReplaceMesh("Only one mesh can be displayed; delete existing mesh?"))
    return true;
  // release() hands the stream to spiReadSeep, which closes it; left in input it would be closed
  // twice.
  return spiReadSeep(input.release(), readerMode(mode)) == 0;
}

}  // namespace

seep2dsimfiles& spFiles() {
  static seep2dsimfiles files;
  return files;
}

// For "C:/work/dam.sps" the names become dam.sps, dam.s2d, dam.out, dam.geo and dam.ssl. Without a
// base name the function stops early and the last four keep their values.
void spSetFileNames(const std::string& path) {
  seep2dsimfiles& f = spFiles();
  ouExtractFilePath(path, f.folder);
  std::string base = ouGetFileName(path);
  ioRemoveExtension(base);
  f.superFile = base;
  if (base.empty()) return;
  f.superFile = base + ".sps";
  f.input = base + ".s2d";
  f.output = base + ".out";
  f.geometry = base + ".geo";
  f.dataset = base + ".ssl";
}

// No separator is added, so folder must end with its own or be empty.
std::string spGetSuperFilePath() { return spFiles().folder + spFiles().superFile; }

bool spWriteSuperFile(bool* inputWritten) {
  const seep2dsimfiles& f = spFiles();
  const std::string path = spGetSuperFilePath();
  OwnedFile file(std::fopen(path.c_str(), "wb"));
  if (!file) {
    utMessage(MSG_ERROR, "Error: Could not open the file, " + path + ", for writing.  Check permission.");
    return false;
  }
  std::fprintf(file.get(), "SEEPSUP\nSEEP\t\"%s\"\n", f.input.c_str());
  const bool input = spWriteSeep2DFile(f.folder + f.input) == 1;
  // The return value speaks for the super file; the input file's result is told through
  // inputWritten alone, which may be null.
  if (inputWritten) *inputWritten = input;
  const seep2danalysisrec& a = spAnalysis();
  std::fprintf(file.get(), "ODAT\t\"%s\"\n", f.output.c_str());
  // Both fields are tested, as a confined model can still hold 0, the deforming mesh, in
  // unconfinedModel.
  if (a.modelType == SEEP_UNCONFINED && a.unconfinedModel == SEEP_DEFORMING_MESH)
    std::fprintf(file.get(), "OGEO\t\"%s\"\n", f.geometry.c_str());
  std::fprintf(file.get(), "DSET\t\"%s\"\n", f.dataset.c_str());
  std::fprintf(file.get(), "BSMT  %d\n", spBaseMaterial());
  // Buffered text can fail to reach the disk as late as the close, so the modified flag is cleared
  // after it.
  if (!ioCloseWrittenFileOrReport(file.release(), path)) return false;
  setProjectModifiedFlags(PM_SEEP2D, 0);
  return true;
}

int spiGetSuperFileType(const std::string& line) {
  const std::string word = firstWord(line);
  if (word == "seepsolmesh") return 1;
  if (word == "seepsup" || word == "seepsuper") return 2;
  return 0;
}

int spiGetSuperCard(std::string& line) {
  std::string rest = line, word;
  ioReadToken(rest, word);
  word = utLowerCase(word);
  // The position in this list is the card number, so it has to follow the order of the SEEP_CARD
  // values. The caller's line changes only on a match: DSET "dam.ssl" leaves the quoted name.
  static const char* const kCards[] = {"seep", "odat", "ogeo", "dset", "bsmt"};
  for (int card = SEEP_CARD_SEEP; card < SEEP_CARD_OTHER; ++card)
    if (word == kCards[card]) {
      line = rest;
      return card;
    }
  return SEEP_CARD_OTHER;
}

bool spiReadSuperFile(std::FILE* file, const std::string& path, int mode) {
  seep2dsimfiles& f = spFiles();
  // Every mode takes the folder of the super file: its input file lies beside it.
  f.folder = ouGetFilePath(path);
  EWaitCursor busy;
  busy.Begin();
  bool ok = true;
  for (std::string line; ioReadLine(line, file);) {
    switch (spiGetSuperCard(line)) {
      case SEEP_CARD_SEEP: {
        f.input = quotedName(line);
        // A new mesh resets the simulation's result names; those of cards before this one stay.
        const seep2dsimfiles before = f;
        // The read stands before && so that it runs even when an earlier card failed, while ok
        // stays false.
        ok = readInputFile(f.input, mode) && ok;
        f.geometry = before.geometry, f.dataset = before.dataset;
        break;
      }
      case SEEP_CARD_ODAT: f.output = quotedName(line); break;
      case SEEP_CARD_OGEO: f.geometry = quotedName(line); break;
      case SEEP_CARD_DSET: f.dataset = quotedName(line); break;
      case SEEP_CARD_BSMT:
        if (!ioReadInt(line, spBaseMaterial())) spBaseMaterial() = mlGetDefaultMaterialId();
        break;
      default: break;
    }
  }
  bool empty = false;
  ComputeDataExtents(&empty, 0, 0);
  drRequestRedraw(0);
  return ok;
}

bool spOpenSeep2DFile(std::FILE* file, const std::string& path, int mode) {
  spFiles().folder = ouGetFilePath(path);
  spFiles().superFile = ouGetFileName(path);
  std::rewind(file);
  std::string first;
  ioReadLine(first, file);
  bool ok = true;
  // The stream now stands behind the header line, so spiReadSuperFile begins with the cards.
  if (spiGetSuperFileType(first) == 2) {
    ok = spiReadSuperFile(file, path, mode);
  } else if (daMayReplaceMesh(true)) {
    // The reader closes what it reads; the caller's stream stays the caller's.
    std::FILE* input = std::fopen(path.c_str(), "rb");
    if (!input) {
      missingFile(path);
      return false;
    }
    ok = spiReadSeep(input, SEEP_READ_MESH) == 0;
  }
  drRequestRedraw(0);
  // Set after the reading, because replacing the mesh can clear the flag through
  // spiResetSimulation.
  spSetSimulationExists(true);
  return ok;
}
