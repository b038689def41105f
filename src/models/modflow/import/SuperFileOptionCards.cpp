/*
 * Applies the option, property and material cards of a super file to the simulation, the grid and
 * the material list. Each card goes first to the common reader, and the types it declines go to
 * the reader for the remaining options. Both return false only for a type they don't handle, so a
 * card with an unreadable value still counts as handled. The start function has to run before the
 * cards, because running it later would undo a NODRY card.
 */
#include "models/modflow/import/SuperFileOptionCards.h"

#include "base/Messages.h"
#include "base/io/LineReader.h"
#include "base/io/TokenReader.h"
#include "base/units/Units.h"
#include "data/RefTime.h"
#include "data/materials/Material.h"
#include "data/materials/MaterialList.h"
#include "data/materials/MaterialRecords.h"
#include "geom/grid/GridRecord.h"
#include "geom/grid/matsets/MaterialSets.h"
#include "models/modflow/griddata/FlowPackageRecord.h"
#include "models/modflow/simulation/Simulation.h"
#include "models/modflow/solvers/ConvergenceOptions.h"

namespace {

enum {
  kCardTransport = 25, kCardDefaultMaterial = 28, kCardMaterials = 29, kCardFirstProperty = 30,
  kCardLastProperty = 37, kCardRefTime = 39, kCardUnits = 40, kCardUsesHead = 41, kCardUsesArrays = 42,
  kCardNoDry = 43, kCardNoConvergenceStop = 44, kCardDryToBottom = 45
};

// The property cards MPSC to MWDF in card order: the value each sets and the position of its flag.
struct PropertyCard {
  double modflowmatrec::*value;
  int flag;
};
// Indexed by card type minus kCardFirstProperty, so the order must match types 30 to 37: type 32
// picks entry 2, horizK with flag 5. The flag positions don't follow card order throughout.
constexpr PropertyCard kPropertyCards[] = {
    {&modflowmatrec::specificStorage, 3}, {&modflowmatrec::transmissivity, 4}, {&modflowmatrec::horizK, 5},
    {&modflowmatrec::bottomElevation, 6}, {&modflowmatrec::vertK, 7},          {&modflowmatrec::specificYield, 9},
    {&modflowmatrec::topElevation, 8},    {&modflowmatrec::wetDryFlag, 10}};

// All three values are parsed before anything changes, so a short line leaves the material as it
// was. An id not in the material list is ignored, not created.
void readProperty(const PropertyCard& card, std::string& line) {
  int id = 0, flag = 0;
  double value = 0.0;
  if (!ioReadInt(line, id) || !ioReadInt(line, flag) || !ioReadDouble(line, value)) return;
  materialrec* material = mlGetMaterialById(id);
  if (!material) return;
  if (!material->modflow) mlNewModflowMatRec(material->modflow);
  (*material->modflow).*card.value = value;
  // The value is stored even when its flag is 0.
  material->modflow->flags[card.flag] = flag != 0;
}

// One id a line for every cell in cell order; cells after an early end of file keep theirs.
void readCellMaterials(std::FILE* file) {
  std::string line;
  for (gridcellrec* cell : ge3DGrid().cells) {
    int id = 0;
    // A new line is read only when the current one yields no integer, which skips blank lines.
    while (!ioReadInt(line, id)) {
      if (!ioReadLine(line, file)) {
        utMessage(MSG_WARNING, "Premature end of file- all material ids not defined.");
        // Needed on this exit too, since earlier cells may already have new ids.
        mlEnsureActiveMaterialSet();
        return;
      }
    }
    mfiSetCellMaterial(*cell, id);
  }
  mlEnsureActiveMaterialSet();
}

// An integer option; unreadable: the warning and 0.
int readOption(std::string& line, const char* card) {
  int value = 0;
  if (!ioReadInt(line, value)) {
    utMessage(MSG_WARNING, std::string("Error reading ") + card + " from modflow super file");
    return 0;
  }
  return value;
}

}  // namespace

void mfiSetCellMaterial(gridcellrec& cell, int id) {
  // An id of 0 or less is stored in the cell without a material being ensured for it.
  if (id > 0) mlEnsureMaterial(id);
  cell.material = id;
}

bool mfiReadCommonSuperFileCard(int type, std::string& line) {
  mfConvergenceOptions& convergence = mfConvergence();
  mfbcfrec* bcf = mfBcfRecord().get();
  int value = 0;
  switch (type) {
    case kCardRefTime: fnReadRefTime(line, mfReferenceTime()); return true;
    case kCardUnits: gnReadUnitsCard(line); return true;
    case kCardUsesHead:
      // Without a BCF record the card is skipped but still reported as handled.
      if (bcf && ioReadInt(line, value)) bcf->startingHeadsForLeakance = value != 0;
      return true;
    case kCardUsesArrays:
      // The record counts the other way: 0 for data arrays, else material ids.
      if (bcf && ioReadInt(line, value)) bcf->dataArraysOrMaterials = value != 0 ? 0 : 1;
      return true;
    case kCardNoDry: {
      double thickness = 0.0;
      // A readable thickness is itself the switch: 0.5 turns the option on with 0.5, while an
      // unreadable one leaves it off with 10.0 stored.
      convergence.preventCellDrying = ioReadDouble(line, thickness);
      if (!convergence.preventCellDrying) {
        utMessage(MSG_WARNING, "Error reading NODRY from modflow super file");
        thickness = 10.0;
      }
      convergence.minimumSaturatedThickness = thickness;
      return true;
    }
    case kCardDryToBottom: convergence.dryCellsToBottom = readOption(line, "HDRYBOT") != 0; return true;
    default:
      // Keeps the table index below within 0 to 7.
      if (type < kCardFirstProperty || type > kCardLastProperty) return false;
      readProperty(kPropertyCards[type - kCardFirstProperty], line);
      return true;
  }
}

void mfiStartCommonSuperFileCards() { mfConvergence().preventCellDrying = false; }

bool mfiReadSuperFileOptionCard(int type, std::string& line, std::FILE* file) {
  if (mfiReadCommonSuperFileCard(type, line)) return true;
  int value = 0;
  switch (type) {
    case kCardTransport:
      // The unit is stored negated, 29 as -29, and only if the file name was read too.
      if (EMfSimulation* s = mfSimulation().get(); s && ioReadInt(line, value) && ioReadToken(line, s->transportLinkFile))
        s->transportLinkUnit = -value;
      return true;
    case kCardDefaultMaterial:
      // Overwrites every cell, so ids from an earlier materials card are lost.
      if (ioReadInt(line, value))
        for (gridcellrec* cell : ge3DGrid().cells) mfiSetCellMaterial(*cell, value);
      return true;
    // The ids come from the lines after the card, which advances the caller's file.
    case kCardMaterials: readCellMaterials(file); return true;
    case kCardNoConvergenceStop:
      mfConvergence().noStopOnNonConvergence = readOption(line, "NOCONVSTP") != 0;
      return true;
    default: return false;
  }
}
