#include "models/modflow/mf2kfiles/WelFile.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <string_view>

#include "base/io/FinishWriting.h"
#include "base/io/TokenReader.h"
#include "base/progress/Progress.h"
#include "geom/grid/GridQueries.h"
#include "geom/mesh/ElementRecords.h"
#include "models/modflow/bccache/BcIOCache.h"
#include "models/modflow/griddata/ModelData.h"
#include "models/modflow/griddata/ModflowDefaults.h"
#include "models/modflow/mf2kfiles/LineBuffer.h"
#include "models/modflow/mf2kfiles/ListParameterLines.h"
#include "models/modflow/mf2kfiles/NameFileEntries.h"
#include "models/modflow/mf2kfiles/PackageLines.h"
#include "models/modflow/mf2kfiles/PackageReader.h"
#include "models/modflow/mf2kfiles/ParamKeys.h"
#include "models/modflow/mf2kfiles/RealFields.h"
#include "models/modflow/simulation/PackageRecords.h"
#include "models/modflow/simulation/Parameters.h"
#include "models/modflow/simulation/Simulation.h"
#include "models/modflow/simulation/StressPeriods.h"

namespace {

constexpr int kWell = 3;
constexpr int kParameterWidth = 19;
constexpr int kRatesAtOnce = 64;

struct wells {
  std::vector<int> ids, ifaces;
  std::vector<std::string> names;
  BcCellSeries rates;  // [well][period]

  double Rate(int well, int period) const {
    const std::vector<double>& r = rates[static_cast<size_t>(well)];
    return period < static_cast<int>(r.size()) ? r[static_cast<size_t>(period)] : 0.0;
  }
};

wells wellsOf() {
  wells w;
  const EMfModelData* data = mfModelData().get();
  std::vector<BcCellSeries> values;
  if (!data || data->GetNumBcs(kWell) == 0 || !data->GetWellValues(&values) || values.empty()) return w;
  data->GetBcCellIds(kWell, &w.ids);
  data->GetBcIfaces(kWell, &w.ifaces);
  data->GetBcNames(kWell, &w.names);
  w.rates = std::move(values[0]);
  w.ifaces.resize(w.ids.size(), 0);
  w.names.resize(w.ids.size());
  return w;
}

// Each well's text before its rate ("layer row column ") and after it (" IFACE \"name\""), made
// once for all periods: the periods' lines differ only in their rates.
struct welltexts {
  std::string text;
  std::vector<std::size_t> ends{0};  // where each part ends, two parts a well

  std::string_view Cell(int well) const { return Part(2 * static_cast<std::size_t>(well)); }
  std::string_view Rest(int well) const { return Part(2 * static_cast<std::size_t>(well) + 1); }
  std::string_view Part(std::size_t n) const { return std::string_view(text).substr(ends[n], ends[n + 1] - ends[n]); }
};

welltexts wellTextsOf(const wells& w) {
  welltexts t;
  for (std::size_t e = 0; e < w.ids.size(); ++e) {
    int layer = 0, row = 0, column = 0;
    mfCellPosition(w.ids[e], layer, row, column);
    t.text += std::to_string(layer) + ' ' + std::to_string(row) + ' ' + std::to_string(column) + ' ';
    t.ends.push_back(t.text.size());
    t.text += ' ' + std::to_string(w.ifaces[e]) + " \"" + w.names[e] + '"';
    t.ends.push_back(t.text.size());
  }
  return t;
}

const EMf2kParam* wellParameterOf(const mfparameterlist& list, double rate) {
  for (const EMf2kParam& p : list)
    if (p.type == kParamWELL && mfMatchesKeyValue(rate, p.key)) return &p;
  return nullptr;
}

std::string cellText(int cellId) {
  int layer = 0, row = 0, column = 0;
  mfCellPosition(cellId, layer, row, column);
  return std::to_string(layer) + ' ' + std::to_string(row) + ' ' + std::to_string(column);
}

// A well parameter's line of the well, of the Qfact given.
std::string parameterLine(const wells& w, int well, const char* qfact) {
  const size_t e = static_cast<size_t>(well);
  return cellText(w.ids[e]) + " " + qfact + " " + std::to_string(w.ifaces[e]) + " \"" + w.names[e] + "\"\n";
}

// "contains": the word stands anywhere in the token, in capitals or in small letters.
bool holds(const std::string& token, const char* upper, const char* lower) {
  return token.find(upper) != std::string::npos || token.find(lower) != std::string::npos;
}

class welreader : EMfPackageReader {
 public:
  welreader(std::FILE* file, mfarraysource lists, EMfSimulation& simulation)
      : EMfPackageReader(file, std::move(lists)),
        simulation(simulation),
        occurrences(static_cast<size_t>(mfGridCellCount()), 0) {}

  bool Read() {
    if (!mfInitializeWell() || !ReadHeading()) return false;
    for (int p = 0; p < numParams; ++p)
      if (!ReadParameter()) return false;
    for (int t = 0; t < mfGetNumStressPeriods(); ++t)
      if (!ReadPeriod(t)) return false;
    if (mfbasicrec* basic = mfPackages().basic.get()) basic->iunit[mfIunitSlots().wel1] = 1;
    progress.Finish();
    return true;
  }

 private:
  std::string DefaultName() { return "w" + std::to_string(++defaultNames); }

  bool ReadHeading() {
    int mxl = 0;
    if (!ReadFirstLine(numParams, mxl) || !mfCountFits(numParams, file)) return false;
    std::string token;
    int unit = 0;
    if (!ioReadToken(line, token) || !ioReadInt(line, unit)) return false;
    mfTakeCellByCellUnit(*mfPackages().well, unit);
    if (ioReadToken(line, token) && holds(token, "AUX", "aux") && ioReadToken(line, token))
      ifaceColumn = holds(token, "IFACE", "iface");
    nameColumn = ioReadToken(line, token) && holds(token, "NAME", "name");
    return true;
  }

  // A list line of the file: the cell, its rate (a parameter's key) and its auxiliary columns.
  struct welline {
    int layer = 0, row = 0, column = 0, iface = 0;
    double rate = 0.0;
    std::string name;
  };

  void Add(const welline& w) {
    if (gridcellrec* cell = mfCellAt(w.layer, w.row, w.column))
      cache.AddCell(static_cast<int>(cell->id()), "", w.name, w.iface, w.rate, occurrences);
  }

  bool ReadParameter() {
    std::string name, word;
    double value = 0.0, count = 0.0;
    if (!NextLine() || !ioReadToken(line, name) || !ioReadToken(line, word) || !ioReadDouble(line, value) ||
        !ioReadDouble(line, count) || !mfSameWord(word, "Q"))
      return false;
    // A time-varying parameter: INSTANCES and their count, then each instance's name and wells.
    std::string extra;
    int instances = 0;
    const bool timeVarying = ioReadToken(line, extra) && mfSameWord(extra, "instances");
    if (timeVarying && (!ioReadInt(line, instances) || instances < 1 || !mfCountFits(instances, file))) return false;
    const int key = mfKeyOfFileParameter(simulation.parameters, name, kParamWELL, value);
    const double parval = EMf2kParam::FindByName(simulation.parameters, name)->currentValue;
    for (int n = 0; n < (timeVarying ? instances : 1); ++n) {
      std::string instance;
      if (timeVarying && (!NextLine() || !ioReadToken(line, instance))) return false;
      std::vector<welline>& lines = parameters[UpperCase(name) + (timeVarying ? " " + UpperCase(instance) : "")];
      for (int i = 0; i < count; ++i) {
        welline w;
        double factor = 0.0;
        if (!NextListLine(i) || !ioReadInt(line, w.layer) || !ioReadInt(line, w.row) || !ioReadInt(line, w.column) ||
            !ioReadDouble(line, factor))
          return false;
        if (ifaceColumn && !ioReadInt(line, w.iface)) return false;
        if (nameColumn && !ioReadToken(line, w.name)) return false;
        // The store keeps no factor per well: a well of Qfact 1 (all our own files write) keeps the
        // parameter's key, any other takes the rate MODFLOW-2000 gives it, Parval x Qfact.
        const double qfact = factor * listScale;
        // Of Qfact 0 on a cell the instance lists already, a line only fills the instance up to NLST.
        if (timeVarying && qfact == 0.0 && std::any_of(lines.begin(), lines.end(), [&](const welline& m) {
              return m.layer == w.layer && m.row == w.row && m.column == w.column;
            }))
          continue;
        if (!nameColumn) w.name = DefaultName();
        w.rate = qfact == 1.0 ? key : parval * qfact;
        lines.push_back(w);
      }
    }
    return true;
  }

  // As in the river file: the period's own wells (ITMP < 0: the period before's), then those of the
  // parameters it names, period by period as MODFLOW-2000 applies them.
  bool ReadPeriod(int t) {
    cache.NextStressPeriod();
    std::fill(occurrences.begin(), occurrences.end(), 0);
    int itmp = 0, np = 0;
    if (!NextLine() || !ioReadInt(line, itmp) || (numParams != 0 && !ioReadInt(line, np))) return false;
    const bool reuse = itmp < 0 && numParams == 0;
    if (EMfModelData* data = mfModelData().get()) data->SetBcUseLast(t, kWell, reuse);
    if (reuse) {
      cache.RepeatLastPeriod(t);
      return true;
    }
    int rows = 0, columns = 0, layers = 0;
    geGet3DGridDimensions(&rows, &columns, &layers);
    if (itmp >= 0 && !ReadList(itmp, plain, [&](welline& w) {
          if (!ioReadInt(line, w.layer) || !ioReadInt(line, w.row) || !ioReadInt(line, w.column) ||
              !ioReadDouble(line, w.rate))
            return false;
          w.rate *= listScale;
          if (w.layer > layers || w.row > rows || w.column > columns) return false;
          if (ifaceColumn && !ioReadInt(line, w.iface)) ifaceColumn = false;
          if (nameColumn && !ioReadToken(line, w.name)) nameColumn = false;
          if (!nameColumn) w.name = DefaultName();
          std::replace(w.name.begin(), w.name.end(), '"', ' ');
          return true;
        }))
      return false;
    for (const welline& w : plain) Add(w);
    if (np > 0 && !mfCountFits(np, file)) return false;
    for (int i = 0; i < np; ++i) {
      if (!NextLine()) return false;
      const auto parameter = FindNamedParameter(parameters);
      if (parameter == parameters.end()) return false;
      for (const welline& w : parameter->second) Add(w);
    }
    return true;
  }


  EMfSimulation& simulation;
  EMfBcIOCacheWell cache;
  std::vector<int> occurrences;
  std::map<std::string, std::vector<welline>> parameters;  // each definition's wells, by upper-case name
                                                           // (and instance)
  std::vector<welline> plain;                              // the last period's own wells
  int numParams = 0, defaultNames = 0;
  bool ifaceColumn = false, nameColumn = false;
};

// The well parameters' definitions; instances takes the instance each period names of the
// time-varying ones, definitions their count. A parameter no well holds is left out: MODFLOW-2000
// stops at a definition without cells. The number of lines written.
int writeWelDefinitions(mfparameterlist& list, std::FILE* file, std::vector<int>& linesPerPeriod,
                        mflistinstances& instances, int& definitions) {
  const wells w = wellsOf();
  const int periods = std::min(mfGetNumStressPeriods(), static_cast<int>(linesPerPeriod.size()));
  const EMfModelData* data = mfModelData().get();
  int total = 0;
  std::vector<int> paramsPerPeriod(linesPerPeriod.size(), 0);
  for (EMf2kParam& p : list) {
    if (p.type != kParamWELL) continue;
    std::vector<mflistperiodlines> periodLines(static_cast<size_t>(std::max(periods, 0)));
    for (int t = 0; t < periods; ++t) {
      // A reused period has no lines of its own, as in the river file.
      if (data && data->GetBcUseLast(t, kWell)) continue;
      for (int e = 0; e < static_cast<int>(w.ids.size()); ++e) {
        if (!mfMatchesKeyValue(w.Rate(e, t), p.key)) continue;
        mflistperiodlines& lines = periodLines[static_cast<size_t>(t)];
        lines.text += parameterLine(w, e, "1.0");
        // Of Qfact 0, the first well's line fills an instance up to NLST and pumps nothing.
        if (lines.count++ == 0) lines.padding = parameterLine(w, e, "0.0");
      }
    }
    const mflistdefinition written = mfListParameterLines(periodLines, linesPerPeriod, paramsPerPeriod);
    if (written.count == 0) continue;
    p.used = true;
    ++definitions;
    const std::string timeVarying = written.instances > 0 ? " INSTANCES " + std::to_string(written.instances) : "";
    std::fprintf(file, "%s Q %s %d%s\n", p.name.c_str(), mfFormatReal(p.currentValue).c_str(), written.count,
                 timeVarying.c_str());
    std::fputs(written.text.c_str(), file);
    instances[p.name] = {written.count, written.instanceOf};
    total += written.lines;
  }
  return total;
}

}  // namespace

int EMf2kParam::WriteWelLines(mfparameterlist& list, std::FILE* file, std::vector<int>& linesPerPeriod) {
  mflistinstances instances;
  int definitions = 0;
  return writeWelDefinitions(list, file, linesPerPeriod, instances, definitions);
}

bool WriteWelFile(EMfSimulation& simulation, const std::string& basePath) {
  mfFilePtr file = mfOpenPackageFile(basePath + ".wel");
  if (!file) return false;
  std::FILE* f = file.get();
  mfparameterlist& list = simulation.parameters;
  const wells w = wellsOf();
  const int periods = mfGetNumStressPeriods();
  const int count = static_cast<int>(w.ids.size());
  EProgress progress;
  if (count > 50) progress.Begin("Saving Well file");

  std::fprintf(f, "# Generated by KVX WEL file\n");
  std::vector<int> linesPerPeriod(static_cast<size_t>(std::max(periods, 0)), 0);
  mflistinstances instances;
  int npar = 0;
  for (const EMf2kParam& p : list) npar += p.type == kParamWELL ? 1 : 0;
  // The definitions go to a scratch file first: the PARAMETER line before them carries their count.
  mfFilePtr definitions(npar > 0 ? std::tmpfile() : nullptr, &std::fclose);
  if (npar > 0 && !definitions) return false;
  int written = 0;
  if (npar > 0) {
    const int mxl = writeWelDefinitions(list, definitions.get(), linesPerPeriod, instances, written);
    if (written > 0)
      std::fprintf(f, "%-*s\n", kParameterWidth,
                   ("PARAMETER " + std::to_string(written) + " " + std::to_string(mxl)).c_str());
  }
  const EMfModelData* data = mfModelData().get();
  // The rates period by period, read from the wells' series once: a period's pass over the wells
  // reads one contiguous run in place of a value from each well's own block.
  std::vector<double> rates(static_cast<size_t>(std::max(periods, 0)) * static_cast<size_t>(count));
  for (int e = 0; e < count; ++e)
    for (int t = 0; t < periods; ++t) rates[static_cast<size_t>(t) * count + e] = w.Rate(e, t);
  // Each period's ITMP and the parameters it names (NP counts them, not their lines), whose wells
  // MODFLOW-2000 adds to the period's own.
  std::vector<int> itmp(static_cast<size_t>(std::max(periods, 0)));
  std::vector<std::set<std::string>> named(itmp.size());
  for (int t = 0; t < periods; ++t) {
    const double* rate = rates.data() + static_cast<size_t>(t) * count;
    for (int e = 0; e < count; ++e)
      if (const EMf2kParam* p = wellParameterOf(list, rate[e])) named[static_cast<size_t>(t)].insert(p->name);
    itmp[static_cast<size_t>(t)] =
        data && data->GetBcUseLast(t, kWell) ? -1 : count - linesPerPeriod[static_cast<size_t>(t)];
  }
  const mfwelrec* record = mfPackages().well.get();
  std::fprintf(f, "%d %d AUX IFACE NAME\n", mfListActiveMaximum(count, itmp, named, instances),
               mfCellByCellUnit(record ? record->cellByCellOption : 0));
  if (definitions) {
    mfAppendScratchFile(f, definitions.get());
  }
  const welltexts texts = wellTextsOf(w);
  for (int t = 0; t < periods; ++t) {
    const double* rate = rates.data() + static_cast<size_t>(t) * count;
    const std::set<std::string>& uses = named[static_cast<size_t>(t)];
    std::fprintf(f, "%d %d\n", itmp[static_cast<size_t>(t)], static_cast<int>(uses.size()));
    if (!data || !data->GetBcUseLast(t, kWell)) {
      mfLineBuffer text(f);
      // The rates' texts are made a run at a time, as a row of an array is.
      char rateTexts[kRatesAtOnce * kMfRealTextRoom];
      char* rateEnds[kRatesAtOnce];
      for (int first = 0; first < count; first += kRatesAtOnce) {
        const int n = std::min(kRatesAtOnce, count - first);
        mfRealTexts(rateTexts, rate + first, static_cast<std::size_t>(n), '\0', rateEnds);
        const char* start = rateTexts;
        for (int m = 0; m < n; start = rateEnds[m++]) {
          const int e = first + m;
          if (wellParameterOf(list, rate[e])) continue;
          text.Append(texts.Cell(e)), text.Append(std::string_view(start, rateEnds[m])), text.Append(texts.Rest(e));
          text.EndLine();
          progress.Update(periods > 0 ? (t + static_cast<double>(e) / count) / periods : 1.0);
        }
      }
    }
    for (const std::string& name : uses) std::fprintf(f, "%s\n", mfListParameterUse(instances, name, t).c_str());
  }
  return ioCloseWrittenFile(file.release());
}

bool ReadWelFile(const mfnamefile& table, EMfSimulation& simulation) {
  mfnamefileentry entry;
  if (!mfFindNameFileEntry(table, entry, "WEL")) return true;
  welreader reader(entry.file.get(), mfArraySource(table, entry.unit, 0), simulation);
  return reader.Read();
}
