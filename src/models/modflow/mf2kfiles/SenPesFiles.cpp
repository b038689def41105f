// The sensitivity-process (SEN) and parameter-estimation-process (PES) files of a simulation.
#include <algorithm>
#include <cstdio>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "base/io/FinishWriting.h"
#include "base/io/RewrittenFile.h"
#include "geom/grid/GridQueries.h"
#include "geom/grid/GridRecord.h"
#include "models/modflow/griddata/FlowPackageRecord.h"
#include "geom/scatter/ScatterSet.h"
#include "geom/tin/VertexList.h"
#include "models/modflow/mf2kfiles/EtParams.h"
#include "models/modflow/mf2kfiles/PilotPointSets.h"
#include "models/modflow/mf2kfiles/RealFields.h"
#include "models/modflow/simulation/ArrayKinds.h"
#include "models/modflow/simulation/ArraysByCode.h"
#include "models/modflow/simulation/CellArrays.h"
#include "models/modflow/simulation/Mf2kParam.h"
#include "models/modflow/simulation/Parameters.h"
#include "models/modflow/simulation/Simulation.h"
#include "models/modflow/simulation/StressPeriods.h"

namespace {

using FilePtr = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

// Item 1 is written last, over the blanks kept for it.
constexpr int kSenItem1Width = 19;

int lpfArrayCode(int type) {
  switch (type) {
    case kParamHK: return kArrayHorizontalK;
    case kParamHANI: return kArrayHorizontalAnisotropy;
    case kParamVK: return kArrayVerticalK;
    case kParamSS: return kArraySpecificStorage;
    default: return kArraySpecificYield;
  }
}

const char* typeWord(int type) { return mfGetParamTypeName(type); }

// Every layer's property values, from the data arrays (rows first) or the cells' materials (columns
// first).
mfrealarray3d propertyValues(int code, bool& rowsFirst) {
  rowsFirst = true;
  int rows = 0, columns = 0, layers = 0;
  geGet3DGridDimensions(&rows, &columns, &layers);
  const mfbcfrec* bcf = mfBcfRecord().get();
  if (bcf && bcf->dataArraysOrMaterials != 0) {
    mfintarray3d ids = mfNewIntArray3D(0);
    mfFillIntArray3DFromCells(kArrayMaterialIds, ids, false);
    mfrealarray3d values = mfNewRealArray3D(0.0);
    mfFillRealArray3DFromMaterials(code, ids, values);
    rowsFirst = false;
    return values;
  }
  mfrealarray3d values(static_cast<size_t>(std::max(layers, 0)),
                       std::vector<std::vector<double>>(rows, std::vector<double>(columns, 0.0)));
  std::vector<double> factors(values.size(), 1.0);
  mfGetArrayByCode(code, values, factors, -1, true);
  return values;
}

bool matchesAny(double v, const std::vector<int>& keys) {
  for (int key : keys)
    if (mfMatchesKeyValue(v, key)) return true;
  return false;
}

// The flow package defines a parameter only where its key lies in an active cell, and an SY one only
// in convertible layers: a SEN line for a parameter it left out stops MODFLOW-2000 at the unknown name.
bool convertibleLayer(size_t k) {
  const mfbcfrec* bcf = mfBcfRecord().get();
  return bcf && k < bcf->layers.size() && bcf->layers[k].laytyp != 0;
}

bool definedByFlowPackage(const EMf2kParam& p, const mfrealarray3d& values, bool rowsFirst,
                          const std::vector<int32_t>& ibound) {
  for (size_t k = 0; k < values.size(); ++k) {
    if (p.type == kParamSY && !convertibleLayer(k)) continue;
    for (size_t a = 0; a < values[k].size(); ++a)
      for (size_t b = 0; b < values[k][a].size(); ++b) {
        if (!mfMatchesKeyValue(values[k][a][b], p.key)) continue;
        const int row = static_cast<int>(rowsFirst ? a : b) + 1, column = static_cast<int>(rowsFirst ? b : a) + 1;
        const gridcellrec* cell = geGet3DCell(row, column, static_cast<int>(k) + 1);
        if (cell && cell->id() >= 1 && cell->id() <= ibound.size() && ibound[cell->id() - 1] != 0) return true;
      }
  }
  return false;
}

bool holdsKey(const mfrealarray3d& values, int key) {
  for (const auto& period : values)
    for (const auto& line : period)
      for (double v : line)
        if (mfMatchesKeyValue(v, key)) return true;
  return false;
}

// The recharge (RCH) or ET rates of every stress period, rows first.
mfrealarray3d arealRates(int type) {
  int rows = 0, columns = 0, layers = 0;
  geGet3DGridDimensions(&rows, &columns, &layers);
  mfrealarray3d values(static_cast<size_t>(std::max(mfGetNumStressPeriods(), 0)),
                       std::vector<std::vector<double>>(rows, std::vector<double>(columns, 0.0)));
  std::vector<double> factors;
  mfGetArrayByCode(type == kParamRecharge ? kArrayRechargeRate : kArrayEtRate, values, factors, -1, true);
  return values;
}

// Pilot points are defined by the LPF file (HK, a key in an active cell), the HUF file (its
// materials) and the recharge file (a key in some period).
bool pilotPointsDefined(const EMf2kParam& p, bool huf) {
  if (p.type == kParamRecharge) return holdsKey(arealRates(p.type), p.key);
  if (huf) return true;
  if (p.type != kParamHK) return false;
  bool rowsFirst = true;
  const mfrealarray3d values = propertyValues(kArrayHorizontalK, rowsFirst);
  std::vector<int32_t> ibound;
  mfGetIboundVector(ibound);
  return definedByFlowPackage(p, values, rowsFirst, ibound);
}

void writeCatchAll(std::FILE* file, const char* word, int& count) {
  std::fprintf(file, "%s_999 0 0 1.0 0.0 100.0 1.0\n", word);
  ++count;
}

// One line per point of every pilot-point parameter, in list order; a parameter whose set or values
// cannot be found, or that no package file defines, adds none.
void writePilotPointLines(std::FILE* file, const mfparameterlist& parameters, int runOption, bool huf, int& count) {
  for (const EMf2kParam& p : parameters) {
    if (!p.usesPilotPoints || !pilotPointsDefined(p, huf)) continue;
    scatterrec* set = mfFindPilotPointSet(p);
    std::vector<float> values;
    if (!set || !mfReadPilotPointValues(p, *set, values)) continue;
    int n = 0;
    for (const vertexrec* v = set->points.head; v && n < static_cast<int>(values.size()); v = v->next, ++n) {
      // A fixed point keeps its value in the estimation; an inactive one has no weight anywhere.
      const bool freePoint = (v->flags & VERTEX_ACTIVE) != 0 && (v->flags & VERTEX_FIXED) == 0;
      p.WritePilotPointSenLine(file, runOption, mfPilotPointName(p, n + 1), values[n], freePoint);
      ++count;
    }
  }
}

}  // namespace

bool EMfSimulation::WritePesFile(const std::string& path) const {
  FilePtr file(ioOpenRewrittenFile(path, "w"), &std::fclose);
  if (!file) return false;
  std::FILE* f = file.get();
  const mfparameterestimation& e = estimation;
  std::fprintf(f, "%d %s %s %s\n", e.maxIterations, mfFormatReal(e.maxChange).c_str(), mfFormatReal(e.closure).c_str(),
               mfFormatReal(e.secondClosure).c_str());
  std::fprintf(f, "0 0 %d 0 0 0.0 0.001 1.5 %d\n", e.suppressScreen ? 1 : 0, e.changeOfLogValues ? 1 : 0);
  std::fprintf(f, "2 %d %d\n", e.printInterval + 1, e.printEigenvalues ? 1 : 0);
  std::fprintf(f, "0.8 0.0 1\n");
  std::fprintf(f, "0 0 0\n");
  return ioCloseWrittenFile(file.release());
}

void EMfSimulation::WriteSenLinesForLpfType(std::FILE* file, int type, int& count) const {
  std::vector<const EMf2kParam*> records;
  for (int t : {type, type == kParamVK ? kParamVANI : -1})
    for (const EMf2kParam& p : parameters)
      if (t >= 0 && p.type == t) records.push_back(&p);
  // The flow packages define storage parameters only when some period is transient.
  if (records.empty() || ((type == kParamSS || type == kParamSY) && !IsTransient())) return;
  const bool huf = UsesHUF();
  bool rowsFirst = true;
  const mfrealarray3d values = huf ? mfrealarray3d{} : propertyValues(lpfArrayCode(type), rowsFirst);
  std::vector<int32_t> ibound;
  if (!huf) mfGetIboundVector(ibound);
  std::vector<int> keys;
  for (const EMf2kParam* p : records) {
    // A pilot-point parameter is listed by its points, which wait for their values.
    if (!p->usesPilotPoints && (huf || definedByFlowPackage(*p, values, rowsFirst, ibound))) {
      p->WriteSenLine(file, runMethod);
      ++count;
    }
    keys.push_back(p->key);
  }
  if (huf) return;
  const mfbcfrec* bcf = mfBcfRecord().get();
  bool matched = false, unmatched = false, kvLayerLeft = false, vaniLayerLeft = false;
  for (size_t k = 0; k < values.size(); ++k) {
    // Confined layers take no specific yield, nor its catch-all.
    if (type == kParamSY && !convertibleLayer(k)) continue;
    bool layerHolds = false;
    for (const auto& line : values[k])
      for (double v : line) {
        const bool match = matchesAny(v, keys);
        layerHolds = layerHolds || match;
        (match ? matched : unmatched) = true;
      }
    if (layerHolds || !bcf || k >= bcf->layers.size()) continue;
    (bcf->layers[k].layvka == 0 ? kvLayerLeft : vaniLayerLeft) = true;
  }
  if (!matched || !unmatched) return;
  if (type != kParamVK) {
    writeCatchAll(file, typeWord(type), count);
    return;
  }
  if (kvLayerLeft) writeCatchAll(file, "VK", count);
  if (vaniLayerLeft) writeCatchAll(file, "VANI", count);
}

void EMfSimulation::WriteSenLinesForRchEt(std::FILE* file, int type, int& count) const {
  std::vector<const EMf2kParam*> records;
  for (const EMf2kParam& p : parameters)
    if (p.type == type) records.push_back(&p);
  if (records.empty()) return;
  // The recharge file defines no parameter whose key no period holds, the EVT file one whose key no
  // active cell holds; a SEN line for either would name a parameter MODFLOW-2000 was not given.
  const bool et = type == kParamET;
  const std::set<int> etDefined = et ? mfEtParameterKeysDefined(*this) : std::set<int>{};
  const mfrealarray3d values = et ? mfrealarray3d{} : arealRates(type);
  std::vector<int> keys;
  for (const EMf2kParam* p : records) {
    if (!p->usesPilotPoints && (et ? etDefined.count(p->key) != 0 : holdsKey(values, p->key))) {
      p->WriteSenLine(file, runMethod);
      ++count;
    }
    keys.push_back(p->key);
  }
  bool matched = false, unmatched = false;
  for (const auto& period : values)
    for (const auto& line : period)
      for (double v : line) (matchesAny(v, keys) ? matched : unmatched) = true;
  if (et ? etDefined.count(kEtCatchAllKey) != 0 : matched && unmatched)
    writeCatchAll(file, et ? "ET" : "RCH", count);
}

bool EMfSimulation::WriteSenFile(const std::string& path, bool noSensitivities) const {
  FilePtr file(ioOpenRewrittenFile(path, "w"), &std::fclose);
  if (!file) return false;
  std::FILE* f = file.get();
  std::fprintf(f, "%*s\n", kSenItem1Width, "");
  const mfparameterestimation& e = estimation;
  std::fprintf(f, "0 %d %d 0\n", sensitivityArrayUnit ? 60 : 0, sensitivityArrayText ? 150 : 0);
  int lines = 0;
  for (int type : {kParamHK, kParamVK, kParamHANI, kParamSS, kParamSY}) WriteSenLinesForLpfType(f, type, lines);
  for (int type : {kParamRecharge, kParamET}) WriteSenLinesForRchEt(f, type, lines);
  for (int type : {kParamRIV, kParamWELL, kParamDRN, kParamGHB}) WriteSenLinesForType(f, type, lines);
  writePilotPointLines(f, parameters, runMethod, UsesHUF(), lines);
  std::rewind(f);
  char item1[64];
  std::snprintf(item1, sizeof item1, "%d %d %d %d", lines, noSensitivities ? -1 : 0,
                e.scratchSensitivities ? 150 : 0, lines);
  std::fprintf(f, "%-*s", kSenItem1Width, item1);
  return ioCloseWrittenFile(file.release());
}
