#include "models/mt3d/files/SourceSinkFile.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <system_error>
#include <vector>

#include "base/Messages.h"
#include "base/io/FinishWriting.h"
#include "base/io/TokenReader.h"
#include "geom/grid/GridModels.h"
#include "geom/grid/GridQueries.h"
#include "geom/grid/GridRecord.h"
#include "geom/mesh/ElementRecords.h"
#include "models/modflow/display/ModflowCellSymbols.h"
#include "models/modflow/griddata/ModelData.h"
#include "models/modflow/griddata/ModflowDefaults.h"
#include "models/modflow/import/ArrayReaders.h"
#include "models/modflow/import/PackageFileReader.h"
#include "models/modflow/mf2kfiles/RealFields.h"
#include "models/modflow/simulation/CellArrays.h"
#include "models/modflow/simulation/PackageRecords.h"
#include "models/mt3d/TransportSimulation.h"
#include "models/mt3d/TransportSpeciesLists.h"
#include "models/mt3d/arrays/ExternalUnits.h"
#include "models/mt3d/arrays/TransportArrays.h"
#include "models/mt3d/simulation/PointSources.h"
#include "models/mt3d/simulation/SourceSinkRecord.h"

namespace {

using FilePtr = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

// The MODFLOW list boundary conditions that count towards MXSS: river, drain, general head, well,
// stream and specified head.
constexpr int kFirstCountedBc = 0, kLastCountedBc = 5;

bool usesRecharge() { return mfIsPackageOn(mfIunitSlots().rch1); }
bool usesEvapotranspiration() { return mfIsPackageOn(mfIunitSlots().evt1); }

// ITYPE of each point-source kind; drains (ITYPE 3) have no kind.
constexpr int kItypeOfKind[kNumPointSourceTypes] = {1, 2, 4, 5, -1, 15};

int kindOfItype(int itype) {
  switch (itype) {
    case 2: return kPointSourceWell;
    case 4: return kPointSourceRiver;
    case 5: return kPointSourceGeneralHead;
    case -1:
    case -2: return kPointSourceSpecifiedConc;
    case 15: return kPointSourceMassLoading;
    default: return kPointSourceConstantHead;
  }
}

// The codes the simulator reads: -1 (constant concentration), 15 (mass loading) and the sink and
// source types 1 to 100; -2 is an older constant concentration with a decay line.
bool isKnownItype(int itype) { return itype == -1 || itype == -2 || itype == 15 || (itype >= 1 && itype <= 100); }

// An ITYPE the simulator reads that its kind's own code does not give back is kept with the source.
int fileTypeOf(int itype, int kind) {
  return !isKnownItype(itype) || itype == kItypeOfKind[kind] || itype == -2 ? 0 : itype;
}

// The point sources a file carries: constant heads, constant concentrations and mass loadings
// always, wells, rivers and general heads only when their flag is set.
bool written(const mfpointsourcerec& source, const mtsourcesinkrec& ssm) {
  if (!source.cell) return false;
  switch (source.typeCode) {
    case kPointSourceConstantHead:
    case kPointSourceSpecifiedConc:
    case kPointSourceMassLoading: return true;
    case kPointSourceWell: return ssm.useWells != 0;
    case kPointSourceRiver: return ssm.useRivers != 0;
    case kPointSourceGeneralHead: return ssm.useGeneralHeads != 0;
    default: return false;
  }
}

// Flags only ever set here: a first-period well, river or general-head source turns its flag on.
void updateFlags(mtsourcesinkrec& ssm, const std::vector<mfpointsourcerec>* first) {
  ssm.useEvapotranspiration = usesEvapotranspiration() ? 1 : 0;
  ssm.useRecharge = usesRecharge() ? 1 : 0;
  if (!first) return;
  for (const mfpointsourcerec& s : *first) {
    if (s.typeCode == kPointSourceWell) ssm.useWells = 1;
    if (s.typeCode == kPointSourceRiver) ssm.useRivers = 1;
    if (s.typeCode == kPointSourceGeneralHead) ssm.useGeneralHeads = 1;
  }
}

// With MODFLOW the count of its fixed-head cells and list boundary cells and of the first period's
// constant-concentration and mass-loading sources, times the species, and at least the MXSS
// imported; the record keeps it.
// Without MODFLOW the record's own count times the species is written and the record keeps its
// count, so that writing twice does not multiply it twice.
int maxPointSources(mtsourcesinkrec& ssm, const EMfModelData* data, int species) {
  if (!mfSimulationExists()) return ssm.maxPointSourceSinks * species;
  std::vector<int32_t> ibound;
  mfGetIboundVector(ibound);
  const std::size_t cells = std::min(ibound.size(), ge3DGrid().cells.size());
  long long count = std::count_if(ibound.begin(), ibound.begin() + static_cast<std::ptrdiff_t>(cells),
                                  [](int32_t v) { return v < 0; });
  if (data) {
    for (int type = kFirstCountedBc; type <= kLastCountedBc; ++type) count += data->GetNumBcs(type);
    if (const std::vector<mfpointsourcerec>* first = data->GetMt3dSources(0))
      count += std::count_if(first->begin(), first->end(), [](const mfpointsourcerec& s) {
        return s.typeCode == kPointSourceSpecifiedConc || s.typeCode == kPointSourceMassLoading;
      });
  }
  const long long needed = std::max<long long>(count * species, ssm.importedMaxPointSourceSinks);
  ssm.maxPointSourceSinks = static_cast<int>(std::min<long long>(needed, INT32_MAX));
  return ssm.maxPointSourceSinks;
}

// The period's arrays, one per species: a species without an array (the flow model's package
// switched on after the arrays were made) is written as a constant zero so that the simulator
// reads as many arrays as it expects.
void writeArealArrays(std::FILE* file, const std::vector<EArrayControl>& arrays, int species) {
  int rows = 0, columns = 0;
  geGet3DGridDimensions(&rows, &columns, nullptr);
  for (int s = 0; s < species; ++s) {
    arrayrec rec;
    if (static_cast<std::size_t>(s) < arrays.size()) {
      arrays[static_cast<std::size_t>(s)].ToArrayRec(rec);
    } else {
      rec.kind = kArrayConstant;
      rec.value = 0.0;
      rec.printCode = -1;
    }
    // A constant held without cell values is its value everywhere.
    if (!rec.hasValues())
      rec.values.assign(static_cast<std::size_t>(std::max(columns, 1)),
                        std::vector<double>(static_cast<std::size_t>(std::max(rows, 1)), 1.0));
    mtWriteLayerArray(file, rec, 0, 1, s);
  }
}

void writePointSource(std::FILE* file, const mfpointsourcerec& source, int species) {
  const auto value = [&](int s) {
    return static_cast<std::size_t>(s) < source.values.size() ? source.values[static_cast<std::size_t>(s)] : 0.0;
  };
  std::fprintf(file, "%10d%10d%10d %s%10d", source.cell->k(), source.cell->i(), source.cell->j(),
               mfFormatReal(value(0), 9, -1).c_str(),
               source.fileType != 0 ? source.fileType : kItypeOfKind[source.typeCode]);
  for (int s = 0; s < species; ++s) std::fprintf(file, " %s", mfFormatReal(value(s), 9, -1).c_str());
  std::fputc('\n', file);
}

// The importer: each early false has done what its failure asks (reported, deleted) except where
// a step says the data read so far stay.
class SourceSinkReader : public EMfiPackageReader {
 public:
  SourceSinkReader(const std::string& path, std::FILE* file) : EMfiPackageReader(path, file, false) {
    std::error_code error;
    size_ = static_cast<long long>(std::filesystem::file_size(path, error));
    if (error) size_ = 0;
  }

  bool read() {
    beginProgress("Reading MT3D Source/Sink File (%s)");
    const bool done = readAll();
    advance();
    return done;
  }

 private:
  // An error report: the message, then every source/sink datum goes.
  bool error(int line, const char* message) {
    fail(line, message);
    mtDeleteSourceSink();
    return false;
  }

  long long bytesLeft() const { return std::max(0LL, size_ - static_cast<long long>(std::ftell(file_))); }

  mfiarrayinput arrays() {
    return {path_, file_, &line_, mtPackageUnit("SSM"), mtiResolveExternalUnit, &mtExternalUnits()};
  }

  bool readAll() {
    mtsourcesinkrec& ssm = *mtSimulation().sourceSink;
    if (!next()) return error(-1, "Cannot read line containing fwel, fdrn, frch, fevt, friv, fghb.");
    unsigned char* flags[] = {&ssm.useWells, &ssm.useDrains, &ssm.useRecharge,
                              &ssm.useEvapotranspiration, &ssm.useRivers, &ssm.useGeneralHeads};
    for (std::size_t n = 0; n < std::size(flags); ++n)
      *flags[n] = text_.size() > 2 * n && text_.substr(2 * n, 2).find('T') != std::string::npos ? 1 : 0;
    advance();
    if (!next()) return error(-1, "Cannot read line containing mxss.");
    int mxss = 0;
    if (!readInt(mxss) || mxss < 0) return error(line_, "Failed reading mxss.");
    ssm.maxPointSourceSinks = ssm.importedMaxPointSourceSinks = mxss;
    species_ = mtGetNumSpecies();
    mobile_ = mtGetNumMobileSpecies();
    if (species_ < 1) return false;
    rt3d_ = mtSimulation().flavour == kRt3d;
    geGet3DGridDimensions(&rows_, &columns_, &layers_);
    values_.assign(static_cast<std::size_t>(species_), 0.0);
    for (int period = 0; period < mtGetNumStressPeriods(); ++period) {
      if (!readPeriod(period, ssm)) return false;
      advance();
    }
    if (!usesRecharge()) ssm.useRecharge = 0;
    if (!usesEvapotranspiration()) ssm.useEvapotranspiration = 0;
    ssm.isNew = 0;
    return true;
  }

  bool readPeriod(int period, mtsourcesinkrec& ssm) {
    if (ssm.useRecharge &&
        !readAreal(period, kRechargeConcentration, usesRecharge(),
                   {"Cannot read line containing incrch.", "Failed reading incrch."}, "Reading an old RT3D Source Sink File?"))
      return false;
    if (ssm.useEvapotranspiration &&
        !readAreal(period, kEtConcentration, usesEvapotranspiration(),
                   {"Cannot read line containing incevt.", "Failed reading incevt."}, "Reading an old RT3D Source Sink file?"))
      return false;
    if (!next()) return error(-1, "Cannot read line containing nss.");
    int nss = 0;
    // Each point-source line takes at least two bytes of what is left.
    if (!readInt(nss) || nss > bytesLeft() / 2) return error(line_, "Failed reading nss.");
    if (nss < 0) reusePreviousSources(period);
    for (int n = 0; n < nss; ++n)
      if (!readPointSource(period)) return false;
    return true;
  }

  // NSS below 0: the period's point sources are the previous period's.
  static void reusePreviousSources(int period) {
    EMfModelData& data = *mfModelData();
    const std::vector<mfpointsourcerec>* previous = period > 0 ? data.GetMt3dSources(period - 1) : nullptr;
    if (!previous) return;
    for (std::size_t n = 0; n < previous->size(); ++n)
      if (mfpointsourcerec* record = data.Mt3dSource(period, static_cast<int>(n)))
        record->values = (*previous)[n].values;
    mtUpdatePointSourceReuse(period);
  }

  struct ArealMessages {
    const char* missing;
    const char* unreadable;
  };

  // The INCRCH (INCEVT) line and the period's arrays of the kind; used says whether the flow model
  // takes them.
  bool readAreal(int period, int kind, bool used, ArealMessages messages, const char* oldRt3dQuestion) {
    EMfModelData& data = *mfModelData();
    if (!next()) return error(-1, messages.missing);
    int code = 0;
    if (!readInt(code)) return error(line_, messages.unreadable);
    const bool reuse = code < 0;
    if (kind == kRechargeConcentration)
      data.SetRechargeConcFlag(period, reuse);
    else
      data.SetEtConcFlag(period, reuse);
    std::vector<EArrayControl> sequence(static_cast<std::size_t>(species_));
    int readCount = 0;
    if (!reuse) {
      // Once an old RT3D file is known, evapotranspiration arrays stop after the mobile species.
      const int expected = kind == kEtConcentration && oldRt3d_ ? mobile_ : species_;
      for (int s = 0; s < expected; ++s, ++readCount) {
        const long at = std::ftell(file_);
        const int lineAt = line_;
        if (mfiRead2DFloatArrayControl(arrays(), sequence[static_cast<std::size_t>(s)], 0, 1, s)) continue;
        const bool askable = rt3d_ && s == mobile_ && (kind == kRechargeConcentration || !oldRt3d_);
        if (!askable) return false;
        bool ok = false;
        utMessageOkCancel(MSG_WARNING, oldRt3dQuestion, &ok);
        if (!ok) return false;
        oldRt3d_ = true;
        std::fseek(file_, at, SEEK_SET);
        line_ = lineAt;
        sequence[static_cast<std::size_t>(s)] = EArrayControl();
        break;
      }
    }
    for (int s = readCount; s < species_; ++s) sequence[static_cast<std::size_t>(s)] = zeroArray();
    if (used) {
      mfperiodrec& record = *data.Period(period);
      (kind == kRechargeConcentration ? record.rechargeConcentration : record.etConcentration) = std::move(sequence);
    }
    return true;
  }

  // A constant 0.0 array of the grid's rows and columns, made once per import.
  const EArrayControl& zeroArray() {
    if (!zero_) {
      zero_ = std::make_unique<EArrayControl>();
      if (zero_->createAndInitCells(0.0, columns_, rows_)) {
        zero_->FlushValues();
        zero_->freeCells();
      }
    }
    return *zero_;
  }

  bool readPointSource(int period) {
    if (!next()) return error(-1, "Cannot read line containing kss, iss, jss, css, itype.");
    int kss = 0, iss = 0, jss = 0, itype = 0;
    double css = 0.0;
    if (!readInt(kss)) return error(line_, "Failed reading kss.");
    if (!readInt(iss)) return error(line_, "Failed reading iss.");
    if (!readInt(jss)) return error(line_, "Failed reading jss.");
    if (kss < 1 || kss > layers_ || iss < 1 || iss > rows_ || jss < 1 || jss > columns_) {
      utMessage(MSG_WARNING, "This source sink mixing package does not correspond to the current grid.");
      mtDeleteSourceSink();
      return false;
    }
    if (!readReal(css)) return error(line_, "Failed reading css.");
    if (!readInt(itype)) return error(line_, "Failed reading itype.");
    if (!readSpeciesValues(css)) return false;
    if (itype != 3) {
      if (!isKnownItype(itype)) {
        char text[96];
        std::snprintf(text, sizeof text, "Unknown ITYPE of value %d found on line %d", itype, line_);
        utMessage(MSG_WARNING, text);
      }
      std::vector<std::vector<double>> concentrations(static_cast<std::size_t>(species_));
      for (int s = 0; s < species_; ++s) concentrations[static_cast<std::size_t>(s)] = {values_[static_cast<std::size_t>(s)]};
      const int kind = kindOfItype(itype);
      mtSetCellPointSource(period, iss, jss, kss, species_, std::move(concentrations), kind);
      keepFileType(geGet3DCell(iss, jss, kss), kind, fileTypeOf(itype, kind));
    }
    if (itype == -2 && !next()) return error(-1, "itype -2 read: missing line containing source decay.");
    return true;
  }

  // One species: CSS is its concentration and the rest of the line is not read. More: one value per
  // species after ITYPE, list-directed (running on over further lines); an RT3D file may stop at
  // the immobile species, whose values then keep the previous line's.
  bool readSpeciesValues(double css) {
    if (species_ == 1) {
      values_[0] = css;
      return true;
    }
    for (int s = 0; s < species_; ++s) {
      double& value = values_[static_cast<std::size_t>(s)];
      if (rt3d_ ? ioReadDouble(text_, value) : readListed(value)) continue;
      if (!rt3d_ || s != mobile_) return false;
      if (!oldRt3d_) {
        bool ok = false;
        utMessageOkCancel(MSG_WARNING, "Reading an old RT3D Source Sink file?", &ok);
        if (!ok) return false;
        oldRt3d_ = true;
      }
      break;
    }
    return true;
  }

  // The ITYPE the kind does not give back goes with the source in every period, as the source does.
  static void keepFileType(const gridcellrec* cell, int kind, int fileType) {
    EMfModelData& data = *mfModelData();
    const int n = cell ? data.FindMt3dPointSource(cell, kind) : -1;
    if (n < 0) return;
    for (int p = 0; p < data.GetNumStressPeriods(); ++p)
      if (mfpointsourcerec* record = data.Mt3dSource(p, n)) record->fileType = fileType;
  }

  long long size_ = 0;
  int species_ = 0, mobile_ = 0, rows_ = 0, columns_ = 0, layers_ = 0;
  bool rt3d_ = false, oldRt3d_ = false;
  std::vector<double> values_;  // carried from one point-source line to the next
  std::unique_ptr<EArrayControl> zero_;
};

}  // namespace

int mtExportSourceSink(const std::string& path) {
  const int species = mtGetNumSpecies();
  if (species == 0) {
    utMessage(MSG_WARNING, std::string("Since no species are defined, KVX will not create a ") +
                               "source/sink mixing file");
    return 0;
  }
  mtsourcesinkrec* ssm = mtSourceSinkRecord().get();
  if (!ssm) return 0;
  FilePtr file(std::fopen(path.c_str(), "w"), std::fclose);
  if (!file) {
    utMessage(MSG_ERROR, "Error opening file: " + path);
    return 0;
  }
  std::FILE* f = file.get();
  const EMfModelData* data = mfModelData().get();
  updateFlags(*ssm, data ? data->GetMt3dSources(0) : nullptr);
  for (unsigned char on : {ssm->useWells, ssm->useDrains, ssm->useRecharge, ssm->useEvapotranspiration,
                           ssm->useRivers, ssm->useGeneralHeads})
    std::fputs(on ? " T" : " F", f);
  std::fputc('\n', f);
  std::fprintf(f, "%10d\n", maxPointSources(*ssm, data, species));
  const int periods = data ? data->GetNumStressPeriods() : 0;
  for (int p = 0; p < periods; ++p) {
    const mfperiodrec& period = *data->Period(p);
    // The first period has nothing to reuse.
    if (ssm->useRecharge) {
      const bool reuse = p > 0 && period.rechargeConcFlag;
      std::fprintf(f, "%10d\n", reuse ? -1 : 1);
      if (!reuse) writeArealArrays(f, period.rechargeConcentration, species);
    }
    if (ssm->useEvapotranspiration) {
      const bool reuse = p > 0 && period.etConcFlag;
      std::fprintf(f, "%10d\n", reuse ? -1 : 1);
      if (!reuse) writeArealArrays(f, period.etConcentration, species);
    }
    const long nss = std::count_if(period.pointSources.begin(), period.pointSources.end(),
                                   [&](const mfpointsourcerec& s) { return written(s, *ssm); });
    std::fprintf(f, "%10ld\n", nss);
    for (const mfpointsourcerec& source : period.pointSources)
      if (written(source, *ssm)) writePointSource(f, source, species);
  }
  return ioCloseWrittenFile(file.release()) ? 1 : 0;
}

int mtImportSourceSink(const std::string& path) {
  const FilePtr file(std::fopen(path.c_str(), "r"), std::fclose);
  if (!file) {
    utMessage(MSG_ERROR, "Error opening file: " + path);
    return 0;
  }
  if (!mtSimulation().sourceSink || !mfModelData()) return 0;
  return SourceSinkReader(path, file.get()).read() ? 1 : 0;
}
