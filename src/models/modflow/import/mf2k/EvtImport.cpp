// The EVT package file of a MODFLOW-2000 name file: NEVTOP, the parameter block, and per stress
// period the surface, maximum-rate, extinction-depth and layer-indicator arrays or the flags that
// make it reuse the period before. The first three go to the model data ten periods at a time.
#include "base/io/TokenReader.h"
#include "models/modflow/griddata/ModelData.h"
#include "models/modflow/import/EtValueBlock.h"
#include "models/modflow/import/mf2k/ArealParameterImport.h"
#include "models/modflow/import/mf2k/ArealPeriodImport.h"
#include "models/modflow/import/mf2k/Mf2kPackageImport.h"
#include "models/modflow/mf2kfiles/ImportProgress.h"
#include "models/modflow/simulation/PackageRecords.h"
#include "models/modflow/simulation/Simulation.h"
#include "models/modflow/simulation/StressPeriods.h"

namespace {

// Areal value kinds of the ET object.
constexpr int kSurface = 0, kExtinctionDepth = 1, kMaxEtRate = 2, kEtLayer = 3;
constexpr int kLayerOption = 2;  // NEVTOP 2: the layer the IEVT array names

class evtreader {
 public:
  evtreader(const mf2kpackagefile& in, int parameters, int option, const mf2karealparameterlayers& layers)
      : in_(in), parameters_(parameters), option_(option), layers_(layers), block_(in.rows * in.columns) {}

  bool Read(EMfFileProgress& progress) {
    EMfModelData* data = mfModelData().get();
    const int periods = mfGetNumStressPeriods();
    for (int p = 0; p < periods; ++p) {
      if (!period(data, p)) return false;
      progress.Array();
    }
    block_.finish(data, periods);
    return true;
  }

 private:
  // The array of a block kind into the current slot; a negative flag marks the period as reusing.
  bool blockArray(int p, int kind, int flag) {
    mf2kSetArealReuse(p, kind, flag < 0);
    if (flag < 0) return true;
    mfRealLayer layer;
    double multiplier = 1.0;
    if (!in_.realLayer(layer, multiplier)) return false;
    block_.put(mfetblock::rowOf(kind), layer, multiplier);
    return true;
  }

  // With parameters the period's rates are what the parameters its usage lines name make.
  bool parameterRates(int inevtr) {
    mfRealLayer rates;
    if (!mf2kReadArealParameterUse(in_, inevtr, layers_, rates)) return false;
    block_.put(mfetblock::rowOf(kMaxEtRate), rates, 1.0);
    return true;
  }

  bool rates(int p, int inevtr) {
    if (inevtr < 0) {
      mf2kSetArealReuse(p, kMaxEtRate, true);
      return true;
    }
    if (parameters_ == 0) return blockArray(p, kMaxEtRate, inevtr);
    return parameters_ < 0 || inevtr == 0 || parameterRates(inevtr);
  }

  bool period(EMfModelData* data, int p) {
    std::string line;
    int insurf = 0, inevtr = 0, inexdp = 0, inievt = 0;
    if (!in_.line(line) || !ioReadInt(line, insurf) || !ioReadInt(line, inevtr) || !ioReadInt(line, inexdp) ||
        (option_ == kLayerOption && !ioReadInt(line, inievt)))
      return false;
    if (!blockArray(p, kSurface, insurf) || !rates(p, inevtr) || !blockArray(p, kExtinctionDepth, inexdp))
      return false;
    block_.periodDone(data, p);
    if (option_ != kLayerOption) return true;
    if (inievt >= 0) return mf2kReadArealArray(in_, p, kEtLayer);
    mf2kSetArealReuse(p, kEtLayer, true);
    return true;
  }

  const mf2kpackagefile& in_;
  int parameters_, option_;
  const mf2karealparameterlayers& layers_;
  mfetblock block_;
};

}  // namespace

bool EMfSimulation::ImportEVT(const mfnamefile& table) {
  mfnamefileentry entry;
  if (!mfFindNameFileEntry(table, entry, "EVT")) return true;
  EMfFileProgress progress(entry.file.get());
  if (mfbasicrec* basic = mfPackages().basic.get()) basic->iunit[mfIunitSlots().evt1] = 1;
  if (!mfPackages().evapotranspiration && !mfInitializeET()) return false;
  mf2kpackagefile in(table, entry);
  int parameters = 0, option = 0;
  if (!mf2kReadArealOptions(in, parameters, option)) return false;
  // MODFLOW-2000 knows options 1 to 3 (3: the highest active cell).
  if (option < 1 || option > 3) option = 1;
  mfPackages().evapotranspiration->option = option;
  mf2karealparameterlayers layers;
  for (int n = 0; n < parameters; ++n)
    if (!mf2kReadArealParameter(in, *this, kEvtParameters, layers, &progress)) return false;
  evtreader reader(in, parameters, option, layers);
  if (!reader.Read(progress)) return false;
  if (EMfModelData* data = mfModelData().get()) data->ApplyArealUseLast(kSurface);
  progress.Finish();
  return true;
}
