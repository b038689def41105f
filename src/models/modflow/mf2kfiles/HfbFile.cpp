/*
 * Moves flow barriers between the layered barrier record and the HFB file. A barrier belongs to a
 * parameter when its hydraulic characteristic equals the parameter's key, and this match decides
 * on writing whether it goes under a definition or into the plain list. The reader restores the
 * link by storing the key in place of a value. Both directions depend on the same order: counts,
 * parameter definitions with their barriers, then the other barriers.
 */
#include "models/modflow/mf2kfiles/HfbFile.h"

#include <algorithm>

#include "base/io/FinishWriting.h"
#include "base/io/TokenReader.h"
#include "base/progress/Progress.h"
#include "geom/mesh/ElementRecords.h"
#include "models/modflow/griddata/BarrierData.h"
#include "models/modflow/griddata/ModflowDefaults.h"
#include "models/modflow/mf2kfiles/NameFileEntries.h"
#include "models/modflow/mf2kfiles/PackageLines.h"
#include "models/modflow/mf2kfiles/PackageReader.h"
#include "models/modflow/mf2kfiles/ParamKeys.h"
#include "models/modflow/mf2kfiles/RealFields.h"
#include "models/modflow/simulation/PackageRecords.h"
#include "models/modflow/simulation/Parameters.h"
#include "models/modflow/simulation/Simulation.h"

namespace {

constexpr int kPackageOn = 18;

// Visits the barriers layer list by layer list, each in its stored order, and does nothing without
// a barrier record. Every pass of the writer uses it, so all of them see the same order.
template <typename Visit>
void forEachBarrier(Visit&& visit) {
  const mfhfbrec* data = mfBarrierData().get();
  if (!data) return;
  for (const mfhfblayerrec* layer = data->layers.get(); layer; layer = layer->next.get())
    for (const mfbarrierrec* b = layer->first.get(); b; b = b->next.get()) visit(*b);
}

// MODFLOW-2000 refuses a parameter definition without cells, so a parameter no barrier carries is
// left out of the file.
bool holdsBarrier(const EMf2kParam& p) {
  bool holds = false;
  forEachBarrier([&](const mfbarrierrec& b) { holds = holds || mfMatchesKeyValue(b.hydraulicCharacteristic, p.key); });
  return holds;
}

// "Layer IROW1 ICOL1 IROW2 ICOL2".
void writeCells(std::FILE* f, const mfbarrierrec& b) {
  std::fprintf(f, "%d %d %d %d %d", b.cell1->k(), b.cell1->i(), b.cell1->j(), b.cell2->i(), b.cell2->j());
}

// Reads one file from its counts line on. The parsed cell numbers pass from ReadBarrier to Add
// through the fields, so each Add must directly follow a successful ReadBarrier.
class hfbreader : EMfPackageReader {
 public:
  hfbreader(std::FILE* file, EMfSimulation& simulation) : EMfPackageReader(file), simulation(simulation) {}

  bool Read() {
    if (!mfInitializeBarrier()) return false;
    int numParams = 0, numOthers = 0;
    double mxfb = 0.0;
    // The second number is read only to reach the third. Both counts must pass mfCountFits before
    // they drive the loops.
    if (!NextLine() || !ioReadInt(line, numParams) || !ioReadDouble(line, mxfb) || !ioReadInt(line, numOthers) ||
        !mfCountFits(numParams, file) || !mfCountFits(numOthers, file))
      return false;
    for (int p = 0; p < numParams; ++p)
      if (!ReadParameter()) return false;
    for (int i = 0; i < numOthers; ++i) {
      double hydchr = 0.0;
      if (!ReadBarrier(hydchr) || !Add(hydchr)) return false;
    }
    // The package is switched on only after every line has been read; a failed read returns
    // earlier and leaves the slot as it was.
    if (mfbasicrec* basic = mfPackages().basic.get()) basic->iunit[mfIunitSlots().hfb1] = kPackageOn;
    progress.Finish();
    return true;
  }

 private:
  // Reads the five cell numbers into the fields and the line's last number into the argument: a
  // factor within a parameter, the hydraulic characteristic otherwise.
  bool ReadBarrier(double& last) {
    return NextLine() && ioReadInt(line, layer) && ioReadInt(line, row1) && ioReadInt(line, column1) &&
           ioReadInt(line, row2) && ioReadInt(line, column2) && ioReadDouble(line, last);
  }

  // A barrier whose cells lie outside the grid fails the read rather than being filed under
  // another layer or no cell.
  bool Add(double hydraulicCharacteristic) {
    gridcellrec* a = mfCellAt(layer, row1, column1);
    gridcellrec* b = mfCellAt(layer, row2, column2);
    mfhfblayerrec* entry = mfHFBLayerEntry(layer);
    if (!a || !b || !entry) return false;
    // The overall total grows only when the layer's count does. With 4 before, a result of 5
    // counts the barrier and a result of 4 does not.
    const int before = entry->numBarriers;
    if (mfAppendBarrier(*entry, a, b, &hydraulicCharacteristic, "mfAddBarrier") > before) ++mfBarrierData()->numBarriers;
    return true;
  }

  bool ReadParameter() {
    std::string name, word;
    double value = 0.0;
    int count = 0;
    if (!NextLine() || !ioReadToken(line, name) || !ioReadToken(line, word) || !ioReadDouble(line, value) ||
        !ioReadInt(line, count) || !mfSameWord(word, "HFB"))
      return false;
    // The key is settled first, since the lookup by name that follows relies on the parameter
    // being in the list. Parval comes from that list entry, not directly from the line.
    const int key = mfKeyOfFileParameter(simulation.parameters, name, kParamHFB, value);
    const double parval = EMf2kParam::FindByName(simulation.parameters, name)->currentValue;
    // A count of 0 passes without the size check and without reading a barrier line.
    if (count > 0 && !mfCountFits(count, file)) return false;
    for (int i = 0; i < count; ++i) {
      // The store keeps no factor: a barrier of factor 1 (all our own files write) keeps the
      // parameter's key, any other the value MODFLOW-2000 gives it, Parval x Factor.
      double factor = 0.0;
      // With key 40 and Parval 0.5, a factor of 1 stores 40 and a factor of 3 stores 1.5.
      if (!ReadBarrier(factor) || !Add(factor == 1.0 ? key : parval * factor)) return false;
    }
    return true;
  }

  EMfSimulation& simulation;
  int layer = 0, row1 = 0, column1 = 0, row2 = 0, column2 = 0;
};

}  // namespace

// Appends the key and name of each parameter written at the same index of both lists, for the
// caller to skip those barriers later and to list the names at the end.
void EMf2kParam::WriteHfbLines(mfparameterlist& list, std::FILE* file, std::vector<double>& keys,
                               std::vector<std::string>& names) {
  for (const EMf2kParam& p : list) {
    if (p.type != kParamHFB) continue;
    // The barrier lines are collected first because the definition line ahead of them must state
    // their number.
    std::string lines;
    int count = 0;
    forEachBarrier([&](const mfbarrierrec& b) {
      if (!mfMatchesKeyValue(b.hydraulicCharacteristic, p.key)) return;
      char text[128];
      // The factor is always 1.0, which the reader turns back into the parameter's key.
      std::snprintf(text, sizeof text, "%d %d %d %d %d %lf\n", b.cell1->k(), b.cell1->i(), b.cell1->j(), b.cell2->i(),
                    b.cell2->j(), 1.0);
      lines += text;
      ++count;
    });
    // Leaves out the same parameters as holdsBarrier does, so the number of definitions agrees
    // with the count in the heading.
    if (count == 0) continue;
    std::fprintf(file, "%s HFB %s %d\n", p.name.c_str(), mfFormatReal(p.currentValue).c_str(), count);
    std::fputs(lines.c_str(), file);
    // The caller sizes keys beforehand, so it grows only when names has caught up: with 2 names
    // and 2 keys it becomes 3 long, and index 2 is then filled.
    if (keys.size() <= names.size()) keys.resize(names.size() + 1);
    keys[names.size()] = p.key;
    names.push_back(p.name);
  }
}

bool mfHasBarriers() {
  const mfhfbrec* data = mfBarrierData().get();
  return data && data->numBarriers > 0;
}

bool WriteHfbFile(EMfSimulation& simulation, const std::string& basePath) {
  if (!mfHasBarriers()) return true;
  mfFilePtr file = mfOpenPackageFile(basePath + ".hfb");
  if (!file) return false;
  std::FILE* f = file.get();
  mfparameterlist& list = simulation.parameters;
  const mfhfbrec* data = mfBarrierData().get();
  const int total = data ? data->numBarriers : 0;
  EProgress progress;
  std::fprintf(f, "# Generated by KVX HFB file\n");
  const int mxfb = EMf2kParam::CountHfbCells(list);
  std::vector<double> keys;
  std::vector<std::string> names;
  if (!list.empty() && mxfb > 0) {
    // The heading holds the definitions, their barriers and the remaining barriers. Ten barriers,
    // four of them under two parameters, give "2 4 6".
    const int nphfb = static_cast<int>(std::count_if(list.begin(), list.end(), [](const EMf2kParam& p) {
      return p.type == kParamHFB && holdsBarrier(p);
    }));
    std::fprintf(f, "%d %d %d\n", nphfb, mxfb, total - mxfb);
    keys.resize(static_cast<size_t>(nphfb));
    EMf2kParam::WriteHfbLines(list, f, keys, names);
  } else {
    std::fprintf(f, "0 0 %d\n", total);
  }
  // Long lists show their progress, every fifth barrier.
  const int plain = total - (names.empty() ? 0 : mxfb);
  if (plain > 50) progress.Begin("Saving HFB file");
  int done = 0;
  forEachBarrier([&](const mfbarrierrec& b) {
    // done counts the parameters' barriers too, because it is raised before they are skipped; that
    // is why it is divided by total and not by plain.
    if (plain > 50 && ++done % 5 == 0) progress.Update(static_cast<double>(done) / total);
    // These barriers already stand under their parameter. Writing them again would give more lines
    // than the heading announces.
    if (std::any_of(keys.begin(), keys.end(), [&](double key) { return mfMatchesKeyValue(b.hydraulicCharacteristic, key); }))
      return;
    writeCells(f, b);
    std::fprintf(f, " %s\n", mfFormatReal(b.hydraulicCharacteristic).c_str());
  });
  // The closing list puts every written parameter to use; without parameters it is just a 0.
  std::fprintf(f, "%d\n", static_cast<int>(names.size()));
  for (const std::string& name : names) std::fprintf(f, "%s\n", name.c_str());
  if (plain > 50) progress.Update(1.0);
  return ioCloseWrittenFile(file.release());
}

// HFB6 is looked up first and HFB only when that is missing. The entry keeps the file open while
// the reader works on its plain pointer.
bool ReadHfbFile(const mfnamefile& table, EMfSimulation& simulation) {
  mfnamefileentry entry;
  if (!mfFindNameFileEntry(table, entry, "HFB6") && !mfFindNameFileEntry(table, entry, "HFB")) return true;
  hfbreader reader(entry.file.get(), simulation);
  return reader.Read();
}
