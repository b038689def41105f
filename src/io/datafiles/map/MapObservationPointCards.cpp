// The observation-point cards of older map files: name, colour, layer and the observed values of the
// current point, one line of values per measurement type of the measurement cards. Everything goes to
// the point table, a node being addressed by its id there as well.
#include <string>

#include "base/io/LineReader.h"
#include "base/io/TokenReader.h"
#include "io/datafiles/map/MapCardTokens.h"
#include "io/datafiles/map/MapCardValues.h"
#include "map/conmod/ConceptModel.h"
#include "map/conmod/CovAtts.h"
#include "map/features/FeatureRecords.h"
#include "plots/series/XYSeries.h"

namespace {

int colorValue(int red, int green, int blue) { return (red & 255) + 256 * (green & 255) + 65536 * (blue & 255); }

bool readColor(std::string& line, int& color) {
  int red = 0, green = 0, blue = 0;
  if (!ioReadInt(line, red) || !ioReadInt(line, green) || !ioReadInt(line, blue)) return false;
  color = colorValue(red, green, blue);
  return true;
}

// The observed value of measurement index: a number, or a series file id when the measurement is
// transient; the column takes a series id or a number as it is made to hold. An index with no flag
// recorded is steady.
void observedValue(MapReadState& state, ECovAtts& atts, SinkWriter& writer, int index, std::string& line,
                   const std::string& column) {
  bool seriesColumn = false;
  if (index < 1 || !atts.IsObsMeasureSeries(index - 1, seriesColumn)) seriesColumn = false;
  const auto flag = state.measTransient.find(index);
  if (flag == state.measTransient.end() || flag->second == 0) {
    double value = 0.0;
    if (!ioReadDouble(line, value)) return;
    if (!seriesColumn) {
      writer.Double(column, value);
      return;
    }
    const auto type = state.measTypes.find(index);
    writer.Int(column, xyNewSeries("no list", {0.0}, {value}, type == state.measTypes.end() ? "" : type->second));
    return;
  }
  int fileId = 0;
  if (!ioReadInt(line, fileId)) return;
  if (seriesColumn) {
    writer.Int(column, feiSeriesCopy(state, fileId));
    return;
  }
  // A column of numbers takes the series' first value; no copy is made that nothing would refer to.
  const int found = xyGetSeriesIdByFileId(fileId);
  if (found == -1) state.seriesMissing = true;
  writer.Double(column, found == -1 ? 0.0 : xyGetYValue(found, 0));
}

// One line of an OBSPT block: the values of measurement index of the point.
void measurementLine(MapReadState& state, ECovAtts& atts, SinkWriter& writer, int index, std::string& entry) {
  const auto type = state.measTypes.find(index);
  if (type == state.measTypes.end()) return;
  int active = 0;
  if (!ioReadInt(entry, active)) return;
  if (active != 0) writer.String("Type", "obs. pt");
  if (type->second == "Total Head") {
    const auto flag = state.measTransient.find(index);
    type->second = flag != state.measTransient.end() && flag->second != 0 ? "Trans. Head" : "Head";
  }
  const std::string measure = type->second;
  const std::string value = "Obs. " + measure;
  observedValue(state, atts, writer, index, entry, value);
  double interval = 0.0, stdDev = 0.0;
  int confidence = 0;
  if (!ioReadDouble(entry, interval)) return;
  writer.Double(value + " interval", interval);
  if (!ioReadInt(entry, confidence)) return;
  writer.Int(value + " conf(%)", confidence);
  if (!ioReadDouble(entry, stdDev)) return;
  writer.Double(value + " std. dev", stdDev);
  const std::string model = state.curConMod ? state.curConMod->GetModel() : "";
  if (model != "MODFLOW" && model != "MT3DMS" && model != "RT3D" && model != "SEAM3D") return;
  if (atts.m_obsOption == 1) {
    int layer = 1;
    ioReadInt(entry, layer);
    writer.Int("Layer", layer);
  } else if (model == "MODFLOW" && measure == "Head" && atts.m_obsOption == 2) {
    double top = 0.0, bottom = -10.0;
    ioReadDouble(entry, top) && ioReadDouble(entry, bottom);
    writer.Double("Top scr.", top);
    writer.Double("Bot. scr.", bottom);
  }
}

// The point's lines follow whenever it is current, one per measurement type, also those dropped.
void readObservationPoint(MapReadState& state, ECovAtts& atts, SinkWriter& writer, std::string& line) {
  std::string name;
  if (ioReadToken(line, name)) writer.String(ATT_NAME_COLUMN, name);
  int color = 0;
  if (readColor(line, color)) writer.Int("Color", color);
  std::string entry;
  for (int i = 1; i <= state.measTypeCount && ioReadLine(entry, state.mapFile); ++i)
    measurementLine(state, atts, writer, i, entry);
}

void readObservation(MapReadState& state, ECovAtts& atts, SinkWriter& writer, std::string& line) {
  int index = 0, active = 0, stdDevGiven = 0;
  if (!ioReadInt(line, index) || !ioReadInt(line, active)) return;
  if (active != 0) writer.String("Type", "obs. pt");
  observedValue(state, atts, writer, index, line, "Obs. Head");
  double given = 0.0, confidence = 0.0;
  if (!ioReadInt(line, stdDevGiven) || !ioReadDouble(line, given) || !ioReadDouble(line, confidence)) return;
  const int percent = feiConfidencePercent(confidence);
  writer.Int("Obs. Head conf(%)", percent);
  feiWriteTargetSpread(writer, stdDevGiven != 0, given, percent, "Obs. Head std. dev", "Obs. Head interval");
}

bool isBlank(const std::string& line) { return line.find_first_not_of(" \t,\r\n") == std::string::npos; }

}  // namespace

bool feiReadObservationPointCard(MapReadState& state, int card, std::string& line) {
  if (card != MC_OBSPT && card != MC_OBS && card != MC_NAME && card != MC_OBSNAME && card != MC_OBSCOLOR &&
      card != MC_OBSLAYER)
    return false;
  ECovAtts* atts = state.curCovAtts();
  const fpointrec* point = state.curPoint;
  // Without a point an OBSPT block's lines reach the card loop, which passes them over.
  if (!atts || !point) return true;
  SinkWriter writer(state, *atts, {false, FK_POINT, point->info->id});
  int value = 0;
  std::string name;
  switch (card) {
    case MC_OBSPT: readObservationPoint(state, *atts, writer, line); break;
    case MC_OBS:
      if (!isBlank(line)) readObservation(state, *atts, writer, line);
      break;
    case MC_NAME: case MC_OBSNAME:
      if (point->type == 'p' && ioReadToken(line, name)) writer.String(ATT_NAME_COLUMN, name);
      break;
    case MC_OBSCOLOR:
      if (readColor(line, value)) writer.Int("Color", value);
      break;
    case MC_OBSLAYER:
      if (ioReadInt(line, value)) writer.Int("Layer", value);
      break;
    default: break;
  }
  return true;
}
