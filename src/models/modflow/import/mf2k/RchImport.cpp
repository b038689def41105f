// The RCH package file of a MODFLOW-2000 name file: NRCHOP, the parameter block, and per stress
// period the recharge and layer-indicator arrays or the flags that make it reuse the period before.
// With parameters a period names the parameters it uses, and its rates are what they make.
#include "base/io/TokenReader.h"
#include "models/modflow/griddata/ModelData.h"
#include "models/modflow/import/mf2k/ArealParameterImport.h"
#include "models/modflow/import/mf2k/ArealPeriodImport.h"
#include "models/modflow/import/mf2k/Mf2kPackageImport.h"
#include "models/modflow/mf2kfiles/ImportProgress.h"
#include "models/modflow/simulation/PackageRecords.h"
#include "models/modflow/simulation/Simulation.h"
#include "models/modflow/simulation/StressPeriods.h"

namespace {

// Areal value kinds of the recharge object.
constexpr int kRechargeFlux = 4, kRechargeLayer = 5;
constexpr int kRchImportLayerOption = 2;  // NRCHOP 2: the layer the IRCH array names

bool parameterRates(const mf2kpackagefile& in, int p, int inrech, const mf2karealparameterlayers& layers) {
  mfRealLayer rates;
  if (!mf2kReadArealParameterUse(in, inrech, layers, rates)) return false;
  mf2kSetArealReuse(p, kRechargeFlux, false);
  if (EMfModelData* data = mfModelData().get()) data->SetArealPeriodArray(p, kRechargeFlux, rates, 1.0);
  return true;
}

bool readPeriod(const mf2kpackagefile& in, int p, int parameters, int option, const mf2karealparameterlayers& layers) {
  std::string line;
  int inrech = 0, inirch = 0;
  if (!in.line(line) || !ioReadInt(line, inrech) || (option == kRchImportLayerOption && !ioReadInt(line, inirch)))
    return false;
  if (inrech < 0)
    mf2kSetArealReuse(p, kRechargeFlux, true);
  else if (parameters == 0 && !mf2kReadArealArray(in, p, kRechargeFlux))
    return false;
  else if (parameters > 0 && !parameterRates(in, p, inrech, layers))
    return false;
  if (option != kRchImportLayerOption) return true;
  if (inirch >= 0) return mf2kReadArealArray(in, p, kRechargeLayer);
  mf2kSetArealReuse(p, kRechargeLayer, true);
  return true;
}

}  // namespace

bool EMfSimulation::ImportRCH(const mfnamefile& table) {
  mfnamefileentry entry;
  if (!mfFindNameFileEntry(table, entry, "RCH")) return true;
  EMfFileProgress progress(entry.file.get());
  if (mfbasicrec* basic = mfPackages().basic.get()) basic->iunit[mfIunitSlots().rch1] = 1;
  if (!mfPackages().recharge && !mfInitializeRecharge()) return false;
  mf2kpackagefile in(table, entry);
  int parameters = 0, option = 0;
  if (!mf2kReadArealOptions(in, parameters, option)) return false;
  mfPackages().recharge->option = option;
  mf2karealparameterlayers layers;
  for (int n = 0; n < parameters; ++n) {
    if (!mf2kReadArealParameter(in, *this, kRchParameters, layers, nullptr)) return false;
    progress.Array();
  }
  const int periods = mfGetNumStressPeriods();
  for (int p = 0; p < periods; ++p) {
    if (!readPeriod(in, p, parameters, option, layers)) return false;
    progress.Array();
  }
  if (EMfModelData* data = mfModelData().get()) data->ApplyArealUseLast(kRechargeFlux);
  progress.Finish();
  return true;
}
