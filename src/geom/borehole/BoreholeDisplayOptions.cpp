/*
 * Keeps the single borehole option record and the sample plot's option record, gives them defaults
 * and moves them to and from the settings store. bhExchangeDisplayOptions drives it: mode 1
 * writes, mode 0 resets and then reads, and another mode just resets. One set of exchange helpers
 * serves both directions, so a key and its variable are paired in one place. The default width
 * comes from the project's boreholes, so a reset sees only those already in the list.
 */
#include "geom/borehole/BoreholeDisplayOptions.h"

#include <cmath>

#include "core/settings/SettingsExchange.h"
#include "core/settings/SettingsStore.h"
#include "geom/borehole/Borehole.h"
#include "plots/frame/PlotRecord.h"
#include "wingui/draw/Attributes.h"

namespace {

constexpr const char* kSection = "Borehole Display Options";
constexpr int kBlack = 1, kWaterTableColor = 12;

bhdispoptsrec options;

plotrec defaultSamplePlotOptions() {
  const uint32_t black = drGetStandardColorPacked(kBlack);
  plotrec plot;
  plot.title1Font.SetAllFormat(1, black, 1, 0, 0, 0, 0, nullptr);
  plot.title2Font.SetAllFormat(1, black, 2, 0, 0, 0, 0, nullptr);
  plot.axisLine.SetAll(1, black, 1, 0);
  // These three start out equal because exchangeSamplePlotStyles stores them under one prefix.
  for (EDispAttFontKVX* font : {&plot.numberFont, &plot.xTitleFont, &plot.yTitleFont})
    font->SetAllFormat(1, black, 2, 0, 0, 0, 0, nullptr);
  plot.xGrid.SetAll(0, black, 1, 1);
  plot.yGrid.SetAll(0, black, 1, 1);
  return plot;
}

plotrec samplePlotOptions = defaultSamplePlotOptions();

// The mean of a and 1.3 a: 1.15 a.
double widthFrom(double a) { return (a + a * 1.3) / 2.0; }

// Exchanges just the on state, through a local because the store call needs an address to read
// into or write from. After a write, SetOn puts back the value it came from.
void exchangeFlag(const char* key, EDispAtt& flag, int mode) {
  unsigned char on = flag.IsOn();
  stExchangeChar(kSection, key, &on, static_cast<unsigned char>(mode), 0);
  flag.SetOn(on);
}

void exchangeSamplePlotScales(int mode) {
  const auto write = static_cast<unsigned char>(mode);
  plotrec& plot = samplePlotOptions;
  stExchangeInt(kSection, "Sample Data Plot Tick Length", &plot.tickSize, write, 0);
  stExchangeInt(kSection, "Sample Data Plot Top Axis Display", &plot.topSide, write, 0);
  stExchangeInt(kSection, "Sample Data Plot Bottom Axis Display", &plot.bottomSide, write, 0);
  stExchangeInt(kSection, "Sample Data Plot Left Axis Display", &plot.leftSide, write, 0);
  stExchangeInt(kSection, "Sample Data Plot Right Axis Display", &plot.rightSide, write, 0);
  stExchangeInt(kSection, "Sample Data Plot X Auto Scale", &plot.xScaleMode, write, 0);
  stExchangeInt(kSection, "Sample Data Plot Y Auto Scale", &plot.yScaleMode, write, 0);
  stExchangeBool(kSection, "Sample Data Plot X Log Scale", &plot.xLog, write, 0);
  stExchangeBool(kSection, "Sample Data Plot Y Log Scale", &plot.yLog, write, 0);
  stExchangeDouble(kSection, "Sample Data Plot X Min", &plot.xMin, write, 0);
  stExchangeDouble(kSection, "Sample Data Plot X Max", &plot.xMax, write, 0);
  stExchangeDouble(kSection, "Sample Data Plot Y Min", &plot.yMin, write, 0);
  stExchangeDouble(kSection, "Sample Data Plot Y Max", &plot.yMax, write, 0);
  stExchangeDouble(kSection, "Sample Data Plot X Tick Interval", &plot.xTick, write, 0);
  stExchangeDouble(kSection, "Sample Data Plot Y Tick Interval", &plot.yTick, write, 0);
  stExchangeInt(kSection, "Sample Data Plot X Label Interval", &plot.xLabelStep, write, 0);
  stExchangeInt(kSection, "Sample Data Plot Y Label Interval", &plot.yLabelStep, write, 0);
  stExchangeInt(kSection, "Sample Data Plot X Grid Interval", &plot.xGridStep, write, 0);
  stExchangeInt(kSection, "Sample Data Plot Y Grid Interval", &plot.yGridStep, write, 0);
}

void exchangeTitle(const char* key, std::string& title, EDispAttFontKVX& font, int mode) {
  stExchangeString(kSection, key, &title, static_cast<unsigned char>(mode), 0);
  // Clipping follows the exchange, so a longer title from the store is cut before the plot uses
  // it.
  title = plClipTitle(title);
  font.Exchange(kSection, key, mode);
}

void exchangeSamplePlotStyles(int mode) {
  plotrec& plot = samplePlotOptions;
  exchangeTitle("Sample Data Plot Title1", plot.title1, plot.title1Font, mode);
  exchangeTitle("Sample Data Plot Title2", plot.title2, plot.title2Font, mode);
  // The axis line goes under "Foreground", so a search by the member's name misses its key.
  plot.axisLine.Exchange(kSection, "Sample Data Plot Foreground", mode);
  // The three number-label styles share one prefix, so they always read back equal.
  for (EDispAttFontKVX* font : {&plot.numberFont, &plot.xTitleFont, &plot.yTitleFont})
    font->Exchange(kSection, "Sample Data Plot Number", mode);
  plot.xGrid.Exchange(kSection, "Sample Data Plot X Grid", mode);
  plot.yGrid.Exchange(kSection, "Sample Data Plot Y Grid", mode);
}

void exchange(int mode) {
  const auto write = static_cast<unsigned char>(mode);
  // Written keys land in the section begun last.
  if (mode == 1) stBeginSection(kSection);
  options.edges.Exchange(kSection, "Edges", mode);
  options.faces.Exchange(kSection, "Faces", mode);
  options.sectionEdges.Exchange(kSection, "Cross Section Edges", mode);
  options.sectionFaces.Exchange(kSection, "Cross Section Faces", mode);
  options.waterTable.Exchange(kSection, "Water Table", mode);
  exchangeSamplePlotScales(mode);
  // On reading, a stored width replaces the one bhExchangeDisplayOptions has just computed from
  // the boreholes.
  stExchangeDouble(kSection, "Width", &options.width, write, 0);
  stExchangeDouble(kSection, "Sample Data Plot Scale", &options.plotScale, write, 0);
  exchangeFlag("Sample Data Points Use Color Ramp", options.pointsUseRamp, mode);
  exchangeFlag("Sample Data Lines Use Color Ramp", options.linesUseRamp, mode);
  exchangeFlag("Use Specified Range", options.useSpecifiedRange, mode);
  stExchangeDouble(kSection, "Sample Data Color Range Max", &options.rangeMax, write, 0);
  stExchangeDouble(kSection, "Sample Data Color Range Min", &options.rangeMin, write, 0);
  stExchangeInt(kSection, "Edge Color", &options.edgeColor, write, 0);
  stExchangeInt(kSection, "Cross Section Edge Color", &options.sectionEdgeColor, write, 0);
  stExchangeInt(kSection, "Display by HGU", &options.displayByHgu, write, 0);
  stExchangeInt(kSection, "Slices", &options.slices, write, 0);
  options.horizonId.Exchange(kSection, "Horizon ID", mode);
  options.holeName.Exchange(kSection, "Hole Name", mode);
  options.samplePoint.Exchange(kSection, "Sample Data Point", mode);
  options.sampleLine.Exchange(kSection, "Sample Data Line", mode);
  options.samplePlot.Exchange(kSection, "Sample Data Plot", mode);
  exchangeSamplePlotStyles(mode);
}

}  // namespace

// Sets the attributes only. Numbers such as width and slices are not touched here; the width gets
// its default from bhComputeDefaultWidth.
bhdispoptsrec::bhdispoptsrec() {
  const uint32_t black = drGetStandardColorPacked(kBlack);
  edges.SetAll(1, black);
  faces.SetAll(1, black);
  holeName.SetAllFormat(0, black, 2, 0, 0, 0, 0, nullptr);
  waterTable.SetAll(0, drGetStandardColorPacked(kWaterTableColor), 10, 1);
  samplePoint.SetAll(1, black, 3);
  pointsUseRamp.SetAll(1, black);
  sampleLine.SetAll(0, black, 1, 0);
  linesUseRamp.SetAll(1, black);
  samplePlot.SetAll(0, black, 1, 0);
  horizonId.SetAllFormat(0, black, 2, 0, 0, 0, 0, nullptr);
  useSpecifiedRange.SetAll(0, black);
  sectionEdges.SetAll(1, black, 1, 0);
  sectionFaces.SetAll(1, black);
}

void bhdispoptsrec::SetDirty(unsigned char dirty) {
  // The same 13 attributes as the constructor sets; an attribute added there has to be added here
  // as well. The casts give the braced list one element type, which the loop needs to deduce it.
  // The sample plot's own record is not covered.
  for (EDispAtt* a : {&edges, &faces, static_cast<EDispAtt*>(&holeName), static_cast<EDispAtt*>(&waterTable),
                      static_cast<EDispAtt*>(&samplePoint), &pointsUseRamp, static_cast<EDispAtt*>(&sampleLine),
                      &linesUseRamp, static_cast<EDispAtt*>(&samplePlot), static_cast<EDispAtt*>(&horizonId),
                      &useSpecifiedRange, static_cast<EDispAtt*>(&sectionEdges), &sectionFaces})
    a->SetDirty(dirty);
}

// The record is live, and a reset assigns into it, so references held by callers stay valid.
// Changing it sets no rebuild bits of the boreholes.
bhdispoptsrec& bhGetDisplayOptions() { return options; }
plotrec& bhGetSamplePlotOptions() { return samplePlotOptions; }

void bhComputeDefaultWidth(const boreholerec* head) {
  const int count = bhCountBoreholes(head);
  // Without boreholes the width stays as it is.
  if (count == 0) return;
  if (count == 1) {
    // A lone vertical borehole has no plan extent, so its height counts: 100 high gives a = 5 and
    // a width of 5.75.
    options.width = widthFrom((head->top.z - head->bottom.z) * 0.05);
    return;
  }
  double minX, minY, minZ, maxX, maxY, maxZ;
  if (!bhGetContactExtents(head, minX, minY, minZ, maxX, maxY, maxZ)) return;
  // One hundredth of the plan diagonal: a box of 300 by 400 has the diagonal 500, so a = 5 and the
  // width is 5.75.
  options.width = widthFrom(std::hypot(maxX - minX, maxY - minY) * 0.01);
}

void bhExchangeDisplayOptions(int mode) {
  if (mode != 1) {
    // The order matters: the assignment would discard a width computed earlier, and a reset after
    // the exchange would overwrite the settings just read.
    options = bhdispoptsrec{};
    samplePlotOptions = defaultSamplePlotOptions();
    bhComputeDefaultWidth(bhGetBoreholeList());
  }
  // exchange is entered with 0 or 1 alone, which its helpers cast to the write flag.
  if (mode == 0 || mode == 1) exchange(mode);
}
