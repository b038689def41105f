/*
 * Imports a flow simulation from a super file of cards, from a name file, or from a basic package
 * file whose companions share its prefix. PackageCards handles the package cards for all three and
 * keeps their order: basic package first, then BCF, then the packages that need both. A table
 * tells it how to make, delete and mark each record and which IUNIT entry to fill. Records live in
 * the shared mfPackages(), and file names are resolved against mfiSuperFileFolder(), which must be
 * set before the first card. A closing check creates defaults for packages that IUNIT names but no
 * file supplied.
 */
#include "models/modflow/import/SuperFileImport.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "base/Messages.h"
#include "base/io/LineReader.h"
#include "base/io/TokenReader.h"
#include "base/progress/Progress.h"
#include "base/text/PathParts.h"
#include "core/view/DataExtents.h"
#include "data/tools/items/DataSetItems.h"
#include "data/tree/TreeKinds.h"
#include "geom/grid/GridQueries.h"
#include "geom/grid/GridRecord.h"
#include "geom/grid/TrueLayers.h"
#include "models/modflow/griddata/BarrierData.h"
#include "models/modflow/griddata/FlowPackageRecord.h"
#include "models/modflow/griddata/LakeRecord.h"
#include "models/modflow/griddata/ModflowGridData.h"
#include "models/modflow/import/ArealImport.h"
#include "models/modflow/import/BarrierImport.h"
#include "models/modflow/import/BasicPackageImport.h"
#include "models/modflow/import/BcfImport.h"
#include "models/modflow/import/CardPaths.h"
#include "models/modflow/import/CardTypes.h"
#include "models/modflow/import/ExternalArrays.h"
#include "models/modflow/import/GridAxes.h"
#include "models/modflow/import/ListPackageImport.h"
#include "models/modflow/import/OutputControlImport.h"
#include "models/modflow/import/SolverImport.h"
#include "models/modflow/import/StreamImport.h"
#include "models/modflow/import/SuperFileOptionCards.h"
#include "models/modflow/import/TrueLayerImport.h"
#include "models/modflow/mf2kfiles/FreeFormatFlag.h"
#include "models/modflow/simulation/LakeData.h"
#include "models/modflow/simulation/PackageRecords.h"
#include "models/modflow/simulation/Simulation.h"
#include "models/modflow/simulation/SimulationLifecycle.h"
#include "models/modpath/data/ModpathData.h"
#include "data/tools/items/DataSetItems.h"
#include "data/tree/Questions.h"
#include "platform/MessageBoxes.h"

namespace {

// These are the numbers mfiGetCardType is compared with. The package cards must stay contiguous
// from 0 to 16, because range tests and the index into the card table rest on that. Number 3, the
// BCF2 card, has no constant and is written kCardBcf1 + 1.
constexpr int kCardBasic = 0, kCardOutput = 1, kCardBcf1 = 2, kCardBcf3 = 4, kCardPcg2 = 5, kCardSip = 6,
              kCardSor = 7, kCardRiver = 8, kCardStream = 9, kCardDrain = 10, kCardWell = 11,
              kCardGeneralHead = 12, kCardSpecHead = 13, kCardBarrier = 14, kCardEt = 15, kCardRecharge = 16,
              kCardLastPackage = kCardRecharge, kCardIjk = 17, kCardOrigin = 18, kCardLayer = 19,
              kCardRotation = 20, kCardDraw = 21, kCardHead = 22, kCardList = 23, kCardModsup = 27, kCardTrueLayers = 38,
              kCardName = 46;

// A package card: its record, the IUNIT entry it sets and the texts of its warnings.
struct PackageCard {
  const char* name;  // as the warnings name it
  // True for packages that may be read only after BCF; the basic package is required for every
  // card in the table.
  bool needsBcf;
  const char* multiple;
  const char* failure;
  // These are looked up at each call, so they follow a record that is created, deleted or replaced
  // after the table was built.
  std::function<bool()> exists;
  std::function<bool()> create;
  std::function<void()> remove;
  std::function<void(bool)> setDefault;  // the record's default-parameters flag
  // A pointer to the member of mfiunitslots that holds the index into IUNIT, so the index itself
  // is fetched at the time of use.
  int mfiunitslots::*slot;
  int solver;  // the SLVR selector the card sets, -1 for the other packages
};

// Gives a function that finds the record's owner anew at each call. Storing the record's address
// in the static card table would leave it dangling once the package is deleted.
template <class T>
auto recordOf(std::unique_ptr<T> mfpackages::*member) {
  return [member]() -> std::unique_ptr<T>& { return mfPackages().*member; };
}
// The same for records reached through a global accessor, such as BCF and the barriers.
template <class T>
auto recordOf(std::unique_ptr<T>& (*global)()) {
  return global;
}

// Builds a table row from a record accessor, so that the existence test and the default flag both
// refer to the same record. By default a row needs BCF and is no solver.
template <class Record>
PackageCard listCard(const char* name, const char* multiple, const char* failure, Record record, bool (*create)(),
                     void (*remove)(), int mfiunitslots::*slot, bool needsBcf = true, int solver = -1) {
  return {name, needsBcf, multiple, failure, [record] { return record() != nullptr; }, create, remove,
          [record](bool on) {
            if (record()) record()->newRecord = on;
          },
          slot, solver};
}

const PackageCard* packageCard(int type) {
  using S = mfiunitslots;
  // The rows stand in the order of the card numbers and must stay so: the river card 8 finds its
  // row at index 8 - 1 = 7. A new row in the middle would move all later packages to the wrong
  // card.
  static const PackageCard cards[] = {
      listCard("OUT1", "Warning: Multiple output packages encountered in super file. (Ignored)",
                            "Error reading the specified output package file.", recordOf(&mfpackages::output),
                            mfInitializeOutput, mfDeleteOutput, &S::out1),
      listCard("BCF1", "Warning: Multiple BCF packages encountered in super file. (Ignored)",
                         "Error reading the specified BCF package file .", recordOf(mfBcfRecord), mfInitializeBCF, mfDeleteBCF,
                         &S::bcf1, false),
      listCard("BCF2", "Warning: Multiple BCF packages encountered in super file. (Ignored)",
                         "Error reading the specified BCF package file .", recordOf(mfBcfRecord), mfInitializeBCF, mfDeleteBCF,
                         &S::bcf2, false),
      listCard("BCF3", "Warning: Multiple BCF packages encountered in super file. (Ignored)",
                         "Error reading the specified BCF package file .", recordOf(mfBcfRecord), mfInitializeBCF, mfDeleteBCF,
                         &S::bcf3, false),
      listCard("PCG2", "Warning: Multiple PCG2 packages encountered in super file. (Ignored)",
                          "Error reading the specified PCG2 package file .", recordOf(&mfpackages::pcg2), mfInitializePCG2,
                          mfDeletePCG2, &S::slvr, false, 1),
      listCard("SIP1", "Warning: Multiple SIP1 packages encountered in super file. (Ignored)",
                         "Error reading the specified SIP package file .", recordOf(&mfpackages::sip), mfInitializeSIP,
                         mfDeleteSIP, &S::slvr, false, 0),
      listCard("SOR1", "Warning: Multiple SOR1 packages encountered in super file. (Ignored)",
                          "Error reading the specified SSOP package file .", recordOf(&mfpackages::ssor), mfInitializeSSOP,
                          mfDeleteSSOR, &S::slvr, false, 2),
      listCard("RIV1", "Warning: Multiple RIV1 packages encountered in super file. (Ignored)",
                         "Error reading the specified RIV1 package file .", recordOf(&mfpackages::river), mfInitializeRiver,
                         mfDeleteRiver, &S::riv1),
      listCard("STR1", "Warning: Multiple STR1 packages encountered in super file. (Ignored)",
                         "Error reading the specified STR1 package file .", recordOf(&mfpackages::stream), mfInitializeStream,
                         mfDeleteStream, &S::str1),
      listCard("DRN1", "Warning: Multiple DRN1 packages encountered in super file. (Ignored)",
                         "Error reading the specified DRN1 package file .", recordOf(&mfpackages::drain), mfInitializeDrain,
                         mfDeleteDrain, &S::drn1),
      listCard("WEL1", "Warning: Multiple WEL1 packages encountered in super file. (Ignored)",
                         "Error reading the specified WEL1 package file .", recordOf(&mfpackages::well), mfInitializeWell,
                         mfDeleteWell, &S::wel1),
      listCard("GHB1", "Warning: Multiple GHB1 packages encountered in super file. (Ignored)",
                         "Error reading the specified GHB1 package file .", recordOf(&mfpackages::generalHead),
                         mfInitializeGeneralHead, mfDeleteGeneralHead, &S::ghb1),
      listCard("CHD1", "Warning: Multiple CHD1 packages encountered in super file. (Ignored)",
                         "Error reading the specified CHD1 package file .", recordOf(&mfpackages::specHead),
                         mfInitializeSpecHead, mfDeleteSpecHead, &S::chd1),
      listCard("HFB1", "Warning: Multiple HFB1 packages encountered in super file. (Ignored)",
                         "Error reading the specified HFB1 package file .", recordOf(mfBarrierData), mfInitializeBarrier,
                         [] { mfBarrierData().reset(); }, &S::hfb1),
      listCard("EVT1", "Warning: Multiple evapotranspiration packages encountered in super file. (Ignored)",
                         "Error reading the specified EVT1 package file .", recordOf(&mfpackages::evapotranspiration),
                         mfInitializeET, mfDeleteET, &S::evt1),
      listCard("RCH1", "Warning: Multiple recharge packages encountered in super file. (Ignored)",
                         "Error reading the specified RCH1 package file .", recordOf(&mfpackages::recharge),
                         mfInitializeRecharge, mfDeleteRecharge, &S::rch1),
  };
  // The basic card, 0, and the cards above 16 have no row and give null.
  return type >= kCardOutput && type <= kCardLastPackage ? &cards[type - kCardOutput] : nullptr;
}

// The warnings that differ between the two super files: the MODFLOW-2000 one words its lake warning
// in its own way and beeps before the ET warning.
enum class SuperFileKind { Modflow96, Modflow2000 };

// The packages whose IUNIT entry is set without a record get one with defaults, with a warning.
void checkIunitConsistency(bool withMultiNodeWells, SuperFileKind kind = SuperFileKind::Modflow96) {
  const bool mf2k = kind == SuperFileKind::Modflow2000;
  const auto& basic = mfPackages().basic;
  // The IUNIT array belongs to the basic package, so without one there is nothing to compare.
  if (!basic) return;
  const mfiunitslots& s = mfIunitSlots();
  const int* iunit = basic->iunit;
  mfpackages& p = mfPackages();
  // Warns and then creates the record with its defaults. It does nothing for a package that is not
  // missing, so running the check twice does not warn again about a record that was created the
  // first time.
  const auto warnCreate = [](bool missing, const char* text, bool (*create)()) {
    if (!missing) return;
    utMessage(MSG_WARNING, text);
    create();
  };
  // The three BCF versions share one record, so any of their entries asks for the same default.
  warnCreate((iunit[s.bcf1] || iunit[s.bcf2] || iunit[s.bcf3]) && !mfBcfRecord(),
             "Warning: No BCF package file defined in super file. Default BCF parameters used", mfInitializeBCF);
  warnCreate(iunit[s.wel1] && !p.well,
             "Warning: Well package indicated in BASIC IUNIT array but no well filename defined in super file. "
             "Default well parameters used.",
             mfInitializeWell);
  if (withMultiNodeWells && iunit[s.mnw1])
    utMessage(MSG_WARNING,
              "Warning: Multi-Node Well package indicated in BASIC IUNIT array but no well filename defined in super "
              "file. Default well parameters used.");
  warnCreate(iunit[s.drn1] && !p.drain,
             "Warning: drain package indicated in BASIC IUNIT array but no drain filename defined in super file. "
             "(Default drain parameters used)",
             mfInitializeDrain);
  warnCreate(iunit[s.riv1] && !p.river,
             "Warning: river package indicated in BASIC IUNIT array but no river filename defined in super file. "
             "(Default river parameters used)",
             mfInitializeRiver);
  warnCreate(iunit[s.lak3] != 0 && !mfHasLakeData(),
             mf2k ? "Warning: lake package indicated in BASIC IUNIT array but no lake filename defined in superfile. "
                    "(Default lake parameters used."
                  : "Warning: lake package indicated in BASIC IUNIT array but no lake filename defined in super file. "
                    "(Default lake parameters used)",
             mfNewLakeData);
  warnCreate(iunit[s.str1] && !p.stream,
             "Warning: stream package indicated in BASIC IUNIT array but no stream filename defined in super file. "
             "(Default stream parameters used)",
             mfInitializeStream);
  if (mf2k && iunit[s.evt1] && !p.evapotranspiration) ouBeep();
  warnCreate(iunit[s.evt1] && !p.evapotranspiration,
             "Warning: ET package indicated in BASIC IUNIT array but no ET filename defined in super file. (Default "
             "ET parameters used)",
             mfInitializeET);
  warnCreate(iunit[s.ghb1] && !p.generalHead,
             "Warning: GHB1 package indicated in BASIC IUNIT array but no GHB1 filename defined in super file. "
             "(Default GHB1 parameters used)",
             mfInitializeGeneralHead);
  warnCreate(iunit[s.chd1] && !p.specHead,
             "Warning: CHD1 package indicated in BASIC IUNIT array but no CHD1 filename defined in super file. "
             "(Default CHD1 parameters used)",
             mfInitializeSpecHead);
  warnCreate(iunit[s.hfb1] && !mfBarrierData(),
             "Warning: HFB1 package indicated in BASIC IUNIT array but no HFB1 filename defined in super file. "
             "(Default HFB1 parameters used)",
             mfInitializeBarrier);
  warnCreate(iunit[s.rch1] && !p.recharge,
             "Warning: recharge package indicated in BASIC IUNIT array but no recharge filename defined in super "
             "file. (Default recharge parameters used)",
             mfInitializeRecharge);
  // The SLVR entry is a selector and not a unit: 0 is SIP, 1 is PCG2 and 2 is SOR. A 0 therefore
  // does not mean "no solver", and it brings in a default SIP record when there is none.
  const int solver = iunit[s.slvr];
  warnCreate(solver == 0 && !p.sip,
             "Warning: SIP package indicated in BASIC IUNIT array but no SIP filename defined in super file. (Default "
             "SIP parameters used)",
             mfInitializeSIP);
  warnCreate(solver == 2 && !p.ssor,
             "Warning: SOR1 package indicated in BASIC IUNIT array but no SOR1 filename defined in super file. "
             "(Default SOR1 parameters used)",
             mfInitializeSSOP);
  warnCreate(iunit[s.out1] && !p.output,
             "Warning: output control package indicated in BASIC IUNIT array but no filename defined in super file. "
             "(Default output parameters used)",
             mfInitializeOutput);
  warnCreate(solver == 1 && !p.pcg2,
             "Warning: PCG2 package indicated in BASIC IUNIT array but no filename defined in super file. (Default "
             "PCG2 parameters used)",
             mfInitializePCG2);
}

void createSimulation(const std::string& path) {
  // A simulation that is already there is kept, and so is its grid data. The import then adds to
  // it.
  if (mfSimulation()) return;
  mfSimulation() = std::make_unique<EMfSimulation>(ouGetFileName(path));
  mfNewGridData();
}

// The package cards of the three importers, and what they have read so far.
class PackageCards {
 public:
  // Skipped lets the import go on: the card was a repeat, came too early, was put off or could not
  // be read. EndImport makes the caller leave its card loop.
  enum class Result { Read, Skipped, EndImport };

  // A card's unit and resolved file name from the rest of its line; false when they are missing.
  static bool unitAndPath(std::string& line, int& unit, std::string& path) {
    std::string name;
    // Reads from what mfiGetCardType has left of the line, the unit first and then the name. The
    // path is set only when both are there.
    if (!ioReadInt(line, unit) || !ioReadToken(line, name)) return false;
    path = mfiResolveCardPath(name, mfiSuperFileFolder());
    return true;
  }

  // declined (when given): the import ended on the user's No to one of its questions.
  Result basic(const std::string& path, int unit, bool* declined = nullptr) {
    // One basic package an import: a second would read the grid, IBOUND and the stress periods
    // again under the packages already read.
    if (basicRead) return Result::Skipped;
    // The entry is put back after a failed read, so that an older basic package does not keep a
    // unit from a file that was not imported. It is 0 when there was no basic package before.
    const int saved = mfPackages().basic ? mfPackages().basic->iunit[mfIunitSlots().bas1] : 0;
    // The owning pointer itself is passed, as there may be no basic record yet. That is why it is
    // tested again after a failure.
    if (!mfiImportBasicPackage(path, mfPackages().basic, unit, declined)) {
      if (mfPackages().basic) mfPackages().basic->iunit[mfIunitSlots().bas1] = saved;
      utMessage(MSG_ERROR, "Error reading the specified basic package file.");
      return Result::EndImport;
    }
    // Marks the record as read from a file and no longer holding just defaults.
    mfPackages().basic->newRecord = false;
    basicRead = true;
    return Result::Read;
  }

  // A package card other than the basic one; bcfBeforeBasicEnds: a BCF card before the basic package
  // ends the import (super files) or only warns (name files). failure replaces the card's own error text.
  Result package(int type, const std::string& path, int unit, bool bcfBeforeBasicEnds,
                 const char* failure = nullptr) {
    // Dereferenced without a test: the type must be one of the package cards 1 to 16. Callers send
    // card 0 to basic() instead.
    const PackageCard& card = *packageCard(type);
    // The first record wins. This covers a package that was in the simulation before the import as
    // well as a second card in the same file.
    if (card.exists()) {
      utMessage(MSG_WARNING, card.multiple);
      return Result::Skipped;
    }
    const bool isBcf = type >= kCardBcf1 && type <= kCardBcf3;
    // Output control needs BCF but often stands before it in the file, so it is remembered and not
    // refused. One card is held at a time: a second one before BCF replaces the first.
    if (type == kCardOutput && basicRead && !bcfRead) {
      deferredOutput = {path, unit};
      return Result::Skipped;
    }
    // Solvers and BCF pass with the basic package alone; the others need BCF too. Output control
    // arrives here without BCF only when the basic package is missing as well.
    if (!basicRead || (card.needsBcf && !bcfRead)) {
      ouBeep();
      utMessage(MSG_WARNING, std::string("Warning: ") + card.name + " package must follow " +
                                 (card.needsBcf ? "BASIC and BCF package" : "BASIC package") + " in the super file, (" +
                                 card.name + " not read)");
      return isBcf && bcfBeforeBasicEnds ? Result::EndImport : Result::Skipped;
    }
    // The record must exist before the file is read, because importPackageFile dereferences it
    // without a test.
    if (!card.create()) return Result::Skipped;
    int& entry = mfPackages().basic->iunit[mfIunitSlots().*card.slot];
    const int saved = entry;
    // A solver card stores its selector in place of its unit: a PCG2 card with unit 19 sets the
    // entry to 1.
    entry = card.solver >= 0 ? card.solver : unit;
    // A failed read is undone as a whole: the IUNIT entry returns to its old value and the new
    // record is deleted. Without the first step, the closing check would find the entry set and
    // create a default package.
    if (!importPackageFile(type, path)) {
      entry = saved;
      utMessage(MSG_ERROR, failure ? failure : card.failure);
      card.remove();
      return Result::Skipped;
    }
    // Set only after a successful read, so packages that depend on BCF are still refused when its
    // file was bad.
    if (isBcf) bcfRead = true;
    card.setDefault(false);
    return Result::Read;
  }

  // The output control put off until the BCF package is read.
  void readDeferredOutput() {
    // Called after every card, so the held output control is read as soon as BCF is in, whichever
    // card brought it.
    if (!deferredOutput || !basicRead || !bcfRead) return;
    // The structured binding copies the pair, so path and unit stay valid after the reset.
    // Clearing first also makes sure the card is tried once only, even if its read fails.
    const auto [path, unit] = *deferredOutput;
    deferredOutput.reset();
    package(kCardOutput, path, unit, true);
  }

  // Callers may set these themselves when the packages came from elsewhere, such as from a super
  // file that names a name file.
  bool basicRead = false, bcfRead = false;
  // Output control in the word form of MODFLOW-2000: the simulation came with a name file.
  bool wordForm = false;
  std::optional<std::pair<std::string, int>> deferredOutput;

 private:
  // The package file of a card whose record was just made.
  bool importPackageFile(int type, const std::string& path) const {
    mfpackages& p = mfPackages();
    // Packages with separate fixed and free readers are chosen here by the flag. The river,
    // solver, barrier, recharge and ET importers are called without it, and output control goes by
    // wordForm instead.
    const bool free = mfiFreeFormat() != 0;
    switch (type) {
      case kCardRiver: return mfImportRiver(path, *p.river) == 1;
      case kCardDrain:
        return (free ? mfiImportFreeFormattedDrain(path, *p.drain) : mfiImportFormattedDrain(path, *p.drain)) == 1;
      case kCardWell:
        return (free ? mfiImportFreeFormattedWell(path, *p.well) : mfiImportFormattedWell(path, *p.well)) == 1;
      case kCardGeneralHead:
        return (free ? mfiImportFreeFormatted(path, *p.generalHead) : mfiImportFormattedGeneralHead(path, *p.generalHead)) ==
               1;
      case kCardSpecHead: return mfImportSpecHead(path, *p.specHead, free) == 1;
      case kCardPcg2: return mfiImportPCG2(path, *p.pcg2) == 1;
      case kCardSip: return mfiImportSIP(path, *p.sip) == 1;
      case kCardSor: return mfiImportSSOP(path, *p.ssor) == 1;
      case kCardOutput: return mfImportOutput(path, *p.output, wordForm) == 1;
      case kCardBarrier: return mfiImportBarrier(path, *mfBarrierData()) == 1;
      case kCardRecharge: return mfiImportRecharge(path, *p.recharge) == 1;
      case kCardStream:
        return (free ? mfiImportFreeFormattedStream(path, *p.stream) : mfiImportFormattedStream(path, *p.stream)) == 1;
      case kCardBcf1:
      case kCardBcf1 + 1:
      case kCardBcf3:
        return (free ? mfiImportFreeFormattedBCF(path, *mfBcfRecord()) : mfiImportFormattedBCF(path, *mfBcfRecord())) == 1;
      case kCardEt: return mfiImportET(path, *p.evapotranspiration) == 1;
      // A type without an importer counts as a failed read, so package() takes back the record and
      // the entry.
      default: return false;
    }
  }
};

// The handed-over unit and file of a DRAW, HEAD or LIST card.
struct OutputFile {
  int unit = 0;
  std::string name;
  // Set only when both the unit and the name were read. A card that is cut short leaves it false
  // and changes nothing at the end, even if its unit was stored.
  bool given = false;
};

// The layer thicknesses along K: one for all layers (flag 0) or one per layer, ten a line.
void readLayers(std::string& line, std::FILE* file) {
  int flag = 0;
  if (!ioReadInt(line, flag)) return;
  int layers = 0, ni = 0, nj = 0;
  // The number of layers is taken from the grid as it is now, so the grid's size must be set
  // before this card is met.
  ge3DGrid().GetDimensions(&ni, &nj, &layers);
  double thickness = 0.0;
  // With flag 0 the single value stands on the card itself, and the loop below repeats it for each
  // layer.
  if (flag == 0 && !ioReadDouble(line, thickness)) return;
  std::string values;
  for (int k = 1; k <= layers; ++k) {
    if (flag != 0) {
      // Values are taken off the line until none is left, and only then is the next line read.
      // With 12 layers and ten values a line, layer 11 causes the second read. A file that ends
      // early leaves the remaining layers without a width.
      while (!ioReadDouble(values, thickness))
        if (!ioReadLine(values, file)) return;
    }
    mfiAddGridAxisWidth(2, k, thickness);
  }
}

// The LAY card's true-layer file, after the basic package: converted to LPF with all its arrays on
// Yes, only its elevations on No. True when its elevations are in the cells.
bool readTrueLayerCard(std::string& line, bool basicRead) {
  if (!basicRead) {
    utMessage(MSG_WARNING, "LAY card encountered before BAS1 card.");
    return false;
  }
  // The file name is the card's last token (a unit may stand before it).
  std::string name, token;
  while (ioReadToken(line, token)) name = token;
  if (name.empty()) return false;
  const std::string path = mfiResolveCardPath(name, mfiSuperFileFolder());
  // Starts as No, the answer under which only the elevations are imported.
  bool convert = false;
  utAskYesNo(MSG_QUESTION,
             "MODFLOW simulation contains the BCF flow package using the truelayer approach.  Convert BCF flow "
             "package  into the LPF flow package.",
             &convert, nullptr);
  // The second argument asks for the elevations alone, so it is the opposite of the answer. The
  // simulation is switched to LPF only after the file was read.
  if (!mfiImportTrueLayerFile(path, !convert)) return false;
  // The LPF record shares the BCF layer arrays, whose storage array serves as specific storage.
  if (convert) mfSimulation()->usesLpf = true;
  return true;
}

// What every importer does once its basic package is read: the grid's extents and matrices, the
// listing file, the IUNIT warnings, the tops and nodes of true layers, the external files closed, the
// view fitted and the grid's active dataset refreshed.
void finishImport(const std::string& path, bool withMultiNodeWells, bool trueLayers) {
  // The order matters here: defaults are created before the tops are worked out, and the tops are
  // set before the nodes are placed. The view is fitted last, when the grid has its final shape.
  mfiSetGridExtentsFromEdges();
  checkIunitConsistency(withMultiNodeWells);
  if (trueLayers) {
    int ni = 0, nj = 0, nk = 0;
    geGet3DGridDimensions(&ni, &nj, &nk);
    tlSetTopsFromBottomsAbove(1, nk, ni, nj, nk);
    tlPositionGridNodes();
  }
  // The external array files stay open while the package files are read and are closed once here.
  // The super file and basic package imports close them on their own failure paths.
  mfCloseExternalArrayFiles();
  FrameAllData(0, 0);
  // The import may have renumbered and recoloured a grid that was kept: its active dataset follows.
  fnRefreshActiveFunction(false, MK_GRID3D);
  mfSetSimulationBasePath(path);
  // The imported boundary conditions belong to no coverage, so saving offers Map -> MODFLOW.
  if (mfSimulation()) mfSimulation()->mapLinkPending = true;
}

// A name file's package cards; basicRead: the super file that names it has read the basic package.
bool importNameFile(const std::string& path, const std::string& folder, bool basicRead) {
  EWaitCursor wait;
  // Names on the cards are resolved in this folder. A call from a super file passes the same
  // string back, so the assignment then changes nothing.
  mfiSuperFileFolder() = folder;
  std::FILE* file = std::fopen(path.c_str(), "r");
  if (!file) {
    utMessage(MSG_ERROR, "MODFLOW Superfile does not exist");
    return false;
  }
  // A fresh set of cards, separate from the super file's, with its progress copied in below. A
  // basic card is skipped when the super file has already read one.
  PackageCards cards;
  cards.wordForm = true;
  cards.basicRead = basicRead;
  // A BCF record counts only together with a basic package read in this import, so one left from
  // an earlier simulation does not satisfy the order rule by itself.
  cards.bcfRead = basicRead && mfBcfRecord() != nullptr;
  std::string line;
  bool ended = false;
  while (!ended && ioReadLine(line, file)) {
    const int type = mfiGetCardType(line);
    int unit = 0;
    std::string cardPath;
    // Cards outside the package range and cards without a unit or name are passed over without a
    // message.
    if (type < kCardBasic || type > kCardLastPackage || !PackageCards::unitAndPath(line, unit, cardPath)) continue;
    // The last argument is false, so a BCF card ahead of the basic package only warns. The loop
    // therefore stops early only when the basic package itself fails.
    ended = (type == kCardBasic ? cards.basic(cardPath, unit) : cards.package(type, cardPath, unit, false)) ==
            PackageCards::Result::EndImport;
    cards.readDeferredOutput();
  }
  std::fclose(file);
  // Without a basic package the other records have nothing to belong to, so the whole simulation
  // goes, together with its particle-tracking counterpart.
  if (!cards.basicRead) {
    mfDeleteSimulation(false);
    mpDeleteSimulation();
    return false;
  }
  checkIunitConsistency(false);
  return !ended;
}

}  // namespace

std::string& mfiSuperFileFolder() {
  // One string shared by the importers, created at the first call. It is returned by reference so
  // that callers can set it.
  static std::string folder;
  return folder;
}

void mfiCheckPackageTable() { checkIunitConsistency(false, SuperFileKind::Modflow2000); }

bool mfiImportSuperFile(const std::string& path) {
  EWaitCursor wait;
  mfiSuperFileFolder() = ouGetFilePath(path);
  std::FILE* file = std::fopen(path.c_str(), "r");
  if (!file) {
    utMessage(MSG_ERROR, "MODFLOW Superfile does not exist");
    return false;
  }
  std::string line;
  // An empty file gives no card type and is refused like any other first line that is neither
  // MODSUP nor LIST. Nothing of the current simulation has been changed up to here.
  const int first = ioReadLine(line, file) ? mfiGetCardType(line) : MF_CARD_NONE;
  if (first != kCardModsup && first != kCardList) {
    std::fclose(file);
    utMessage(MSG_ERROR, "This file is not a MODFLOW super file.");
    return false;
  }
  createSimulation(path);
  mfResetReferenceTime();
  // Done before the first card, so that nothing is carried over from an earlier import.
  mfiStartCommonSuperFileCards();
  PackageCards cards;
  OutputFile draw, head, list;
  bool ended = false, trueLayers = false;
  while (!ended && ioReadLine(line, file)) {
    const int type = mfiGetCardType(line);
    int unit = 0;
    std::string cardPath;
    if (type >= kCardBasic && type <= kCardLastPackage) {
      if (PackageCards::unitAndPath(line, unit, cardPath)) {
        const PackageCards::Result result =
            type == kCardBasic ? cards.basic(cardPath, unit) : cards.package(type, cardPath, unit, true);
        // With true passed above, a BCF card before the basic package ends a super file's import,
        // where a name file would go on.
        ended = result == PackageCards::Result::EndImport;
      }
    } else if (type == kCardIjk) {
      mfiReadIjkCard(line);
    } else if (type == kCardOrigin) {
      gridrec& grid = ge3DGrid();
      double x = 0.0, y = 0.0, z = 0.0;
      // All three numbers must be read before the origin is changed, so a short card does not move
      // the grid along one axis only.
      if (ioReadDouble(line, x) && ioReadDouble(line, y) && ioReadDouble(line, z)) {
        grid.originX = x;
        grid.originY = y;
        grid.originZ = z;
      }
    } else if (type == kCardRotation) {
      ioReadDouble(line, ge3DGrid().rotation);
    } else if (type == kCardLayer) {
      readLayers(line, file);
    } else if (type == kCardDraw || type == kCardHead || type == kCardList) {
      OutputFile& output = type == kCardDraw ? draw : type == kCardHead ? head : list;
      output.given = ioReadInt(line, output.unit) && ioReadToken(line, output.name);
    } else if (type == kCardTrueLayers) {
      // The card is read first and the earlier result joined afterwards. The other way round, a
      // second card would be skipped once the flag is true.
      trueLayers = readTrueLayerCard(line, cards.basicRead) || trueLayers;
    } else if (type == kCardName) {
      // importNameFile has already deleted the simulation if it has no basic package, so only the
      // files are left to close here.
      if (!PackageCards::unitAndPath(line, unit, cardPath) ||
          !importNameFile(cardPath, mfiSuperFileFolder(), cards.basicRead)) {
        utMessage(MSG_ERROR, "Error reading the specified basic package file.");
        std::fclose(file);
        mfCloseExternalArrayFiles();
        return false;
      }
      // The name file's basic and BCF packages are those the later cards follow.
      cards.basicRead = cards.basicRead || mfPackages().basic != nullptr;
      // Picked up from the records because the name file used its own PackageCards. Without this,
      // the packages on later cards would be refused as coming too early.
      cards.bcfRead = cards.bcfRead || mfBcfRecord() != nullptr;
      // A simulation with a name file is a MODFLOW-2000 one: its later output control may be in words.
      cards.wordForm = true;
    } else {
      mfiReadSuperFileOptionCard(type, line, file);
    }
    // Also reached after a name file card, which may have supplied the BCF package that a held
    // output control was waiting for.
    cards.readDeferredOutput();
  }
  std::fclose(file);
  // Nothing is finished without a basic package. The external array files are closed on this path
  // too, as finishImport is not reached.
  if (ended || !cards.basicRead) {
    mfCloseExternalArrayFiles();
    if (!cards.basicRead) {
      mfDeleteSimulation(false);
      mpDeleteSimulation();
    }
    return false;
  }
  // The LIST, HEAD and DRAW cards are applied only now, because they may come before the cards
  // that create the records they change.
  if (list.given) mfPackages().basic->listFileName = list.name;
  if (mfoutputrec* output = mfPackages().output.get()) {
    if (head.given) {
      output->headFileName = head.name;
      // A unit may be written with a minus sign on the card and is stored positive: -30 becomes
      // 30. It replaces the unit read from the output-control file.
      output->headUnit = std::abs(head.unit);
    }
    if (draw.given) {
      output->drawdownFileName = draw.name;
      output->drawdownUnit = std::abs(draw.unit);
    }
  }
  finishImport(path, true, trueLayers);
  return true;
}

bool mfiImportNameFile(const std::string& path, const std::string& folder) {
  return importNameFile(path, folder, false);
}

bool mfiImportBasicPackageFile(const std::string& fileName, const std::string& folder) {
  bool ok = false;
  utMessageOkCancel(MSG_WARNING,
                    "This is a MODFLOW basic package file, not a super file.  To import the model, the other package "
                    "files must use the same filename prefix and the standard file extensions.  The IUNIT array must "
                    "be in the order specified in the KVX Reference Manual.  The iunit number for the Basic package "
                    "must be 1.",
                    &ok);
  if (!ok) return false;
  EWaitCursor wait;
  // Cut at the first dot, so site.v2.bas gives the prefix site and the river file is looked for as
  // site.riv. A name without a dot is used whole.
  const std::string prefix = fileName.substr(0, fileName.find('.'));
  // Must be taken before createSimulation, after which there is a simulation in every case.
  const bool simulationBefore = mfSimulation() != nullptr;
  createSimulation(fileName);
  mfiSuperFileFolder() = folder;
  PackageCards cards;
  bool declined = false;
  // The unit is fixed at 1, as the question above tells the user.
  if (cards.basic(folder + fileName, 1, &declined) != PackageCards::Result::Read) {
    // A No to keep the grid or the transport model changed nothing: the simulation the user had stays.
    if (!declined || !simulationBefore) {
      mfDeleteSimulation(false);
      mpDeleteSimulation();
    }
    mfCloseExternalArrayFiles();
    return false;
  }
  const mfiunitslots& s = mfIunitSlots();
  // A copy of the array as the file gave it. Reading the packages changes the entries in the
  // record, while the choices below must follow what the file asked for.
  int iunit[kIunitSize];
  std::copy(std::begin(mfPackages().basic->iunit), std::end(mfPackages().basic->iunit), iunit);
  // The package files are found as card names are: a name that differs from the file on disk in case
  // only (files written on DOS or Windows) still names it.
  const auto packagePath = [&](const char* extension) { return mfiResolveCardPath(prefix + extension, folder); };
  // If several BCF entries are set, the lowest version is taken. The result is a card number and
  // not an index into IUNIT; -1 stands for none.
  const int bcfSlot = iunit[s.bcf1] ? kCardBcf1 : iunit[s.bcf2] ? kCardBcf1 + 1 : iunit[s.bcf3] ? kCardBcf3 : -1;
  if (bcfSlot < 0) {
    utMessage(MSG_WARNING,
              "No BCF package specified in your basic package. You must have a BCF package defined in order to use "
              "MODFLOW in KVX. Default BCF parameters used.");
    mfPackages().basic->iunit[s.bcf3] = 11;
    mfInitializeBCF();
    // Set by hand because no BCF file was read. Without it the output control would be held back
    // for good and the other packages refused.
    cards.bcfRead = true;
  } else {
    const int unit = iunit[bcfSlot == kCardBcf1 ? s.bcf1 : bcfSlot == kCardBcf3 ? s.bcf3 : s.bcf2];
    cards.package(bcfSlot, packagePath(".bcf"), unit, false);
  }
  // The layer file is optional. It is opened only to see whether it exists, and false asks for its
  // arrays as well as its elevations.
  if (const std::string layers = packagePath(".lyr"); std::FILE* file = std::fopen(layers.c_str(), "r")) {
    std::fclose(file);
    mfiImportTrueLayerFile(layers, false);
  }
  const int solver = iunit[s.slvr];
  if (solver >= 0 && solver <= 2) {
    const int card = solver == 0 ? kCardSip : solver == 1 ? kCardPcg2 : kCardSor;
    // The unit given is 0 because package() stores the solver's selector instead.
    cards.package(card, packagePath(solver == 0 ? ".sip" : solver == 1 ? ".pcg" : ".sso"), 0, false);
  }
  mfpackages& p = mfPackages();
  // Reached when the SLVR entry is outside 0 to 2, and also when the chosen solver's file could
  // not be read and its record was removed.
  if (!p.sip && !p.pcg2 && !p.ssor) {
    utMessage(MSG_WARNING,
              "No solver package defined in Basic package. You must have a solver package defined to use MODFLOW in "
              "KVX. PCG will be used.");
    mfInitializePCG2();
  }
  // A basic package opened directly has always named a failed drain file this way.
  constexpr const char* kDrainFailure = "Error reading the specified DRN1 package fi le .";
  // Read in this order, after BCF and the solver. The extensions are part of what the user must
  // follow, so a change here changes which files are found.
  const struct {
    int card;
    int mfiunitslots::*slot;
    const char* extension;
  } packages[] = {{kCardOutput, &mfiunitslots::out1, ".oc"},     {kCardRiver, &mfiunitslots::riv1, ".riv"},
                  {kCardRecharge, &mfiunitslots::rch1, ".rch"}, {kCardWell, &mfiunitslots::wel1, ".wel"},
                  {kCardDrain, &mfiunitslots::drn1, ".drn"},    {kCardEt, &mfiunitslots::evt1, ".et"},
                  {kCardGeneralHead, &mfiunitslots::ghb1, ".ghb"}, {kCardSpecHead, &mfiunitslots::chd1, ".chd"},
                  {kCardBarrier, &mfiunitslots::hfb1, ".hfb"},  {kCardStream, &mfiunitslots::str1, ".str"}};
  // A zero entry means the package is not used, and no file is looked for. A nonzero one whose
  // file cannot be read gives a warning or error and the loop goes on.
  for (const auto& package : packages)
    if (const int unit = iunit[s.*package.slot]; unit != 0)
      cards.package(package.card, packagePath(package.extension), unit, false,
                    package.card == kCardDrain ? kDrainFailure : nullptr);
  mfPackages().basic->listFileName = prefix + ".out";
  finishImport(folder + fileName, false, true);
  // As after a super file: the imported flow model can be tracked at once.
  if (!mpModpathDataExists()) mpNewSimulation();
  return true;
}
