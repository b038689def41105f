// The basic package file of a MODFLOW-2000 name file: headings, options, IBOUND, HNOFLO and the
// starting heads.
#include "base/Messages.h"
#include "base/io/LineReader.h"
#include "base/io/TokenReader.h"
#include "models/modflow/import/mf2k/Mf2kPackageImport.h"
#include "models/modflow/mf2kfiles/FreeFormatFlag.h"
#include "models/modflow/mf2kfiles/ImportProgress.h"
#include "models/modflow/mf2kfiles/PackageLines.h"
#include "models/modflow/simulation/ArrayKinds.h"
#include "models/modflow/simulation/CellArrays.h"
#include "models/modflow/simulation/ImportedArrayStore.h"
#include "models/modflow/simulation/PackageRecords.h"
#include "models/modflow/simulation/Simulation.h"

namespace {

// A heading is a line that begins with '#'; any other line is left to be read again.
bool readHeading(std::FILE* file, std::string& heading) {
  // The line must be consumed to be tested, so its start is kept for going back.
  const long start = std::ftell(file);
  std::string line;
  if (!ioReadLine(line, file)) return false;
  if (!line.empty() && line[0] == '#') {
    heading = line.substr(1);
  } else {
    heading.clear();
    // Without a '#' the heading is empty and the line stays unread: in a file with no headings
    // both calls stop at the first line, which readOptions then gets.
    std::fseek(file, start, SEEK_SET);
  }
  return true;
}

struct basoptions {
  bool crossSection = false, free = false;
};

bool readOptions(mf2kpackagefile& in, basoptions& options) {
  std::string line, word;
  if (!in.line(line)) return false;
  while (ioReadToken(line, word)) {
    // Words may come in any order and unknown ones are ignored; the || keeps a flag that an
    // earlier word set.
    options.crossSection = options.crossSection || mfSameWord(word, "XSECTION");
    options.free = options.free || mfSameWord(word, "FREE");
  }
  return true;
}

}  // namespace

bool EMfSimulation::ImportBAS6(const mfnamefile& table) {
  mfnamefileentry entry;
  if (!mfFindNameFileEntry(table, entry, "BAS6")) {
    utMessage(MSG_WARNING, "Could not find/open the Basic6 file.");
    return false;
  }
  EMfFileProgress progress(entry.file.get());
  mf2kpackagefile in(table, entry);
  std::unique_ptr<mfbasicrec>& basic = mfPackages().basic;
  if (!basic && !mfInitializeBasic(basic)) return false;
  std::FILE* file = in.file();
  if (!readHeading(file, basic->title1) || !readHeading(file, basic->title2)) return false;
  basoptions options;
  if (!readOptions(in, options)) return false;
  // freeFormatArrays is only turned on here, but the format flag is set both ways, so a file
  // without FREE resets it.
  if (options.free) freeFormatArrays = true;
  mfSetFreeFormat(options.free ? 1 : 0);
  const size_t layers = static_cast<size_t>(in.layers);
  if (!options.crossSection) {
    // All layers are collected before the store call, so a layer that fails to read leaves the
    // cells' IBOUND as it was.
    mfintarray3d ibound(layers);
    for (size_t k = 0; k < layers; ++k) {
      mfIntLayer layer;
      if (!in.intLayer(layer)) return false;
      ibound[k].assign(layer.size(), {});
      for (size_t r = 0; r < layer.size(); ++r) ibound[k][r].assign(layer[r].begin(), layer[r].end());
      progress.Array();
    }
    mfStoreImportedIntArray(kArrayIbound, ibound, true);
  }
  std::string line;
  // Read into a local, so that a failed read leaves the record's value alone.
  float noFlow = 0.0f;
  if (!in.line(line) || !ioReadFloat(line, noFlow)) return false;
  basic->noFlowHead = noFlow;
  if (!options.crossSection) {
    mfrealarray3d heads(layers);
    // Each layer's multiplier travels beside its values to the store. A failure in this loop
    // leaves the IBOUND and no-flow head stored above in place.
    std::vector<double> multipliers(layers, 1.0);
    for (size_t k = 0; k < layers; ++k) {
      if (!in.realLayer(heads[k], multipliers[k])) return false;
      progress.Array();
    }
    mfStoreImportedRealArray(kArrayStartingHeads, heads, multipliers, 0, true);
  }
  progress.Finish();
  return true;
}
