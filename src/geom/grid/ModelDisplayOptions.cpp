/*
 * Holds the drawing attributes of the MODFLOW, MT3D and UTCHEM model data and moves them between
 * three global records and the settings store. Each record's Exchange does the resetting, reading
 * and writing: modes 0 and 2 first put the defaults back, mode 2 stops there, and modes 0 and 1 go
 * on through one shared run of calls. Separate methods set or clear the attributes' dirty flags,
 * and one function raises them in all three globals.
 */
#include "geom/grid/ModelDisplayOptions.h"

#include <initializer_list>

#include "core/settings/SettingsExchange.h"
#include "core/settings/SettingsStore.h"
#include "wingui/draw/Attributes.h"
#include "wingui/draw/Colors.h"

// These are built with the default argument, so their resets run during static initialisation: the
// colour lookup and the attribute setters must work without any earlier set-up.
mfgriddisprec gdModflowDisp;
mtgriddisprec gdMt3dDisp;
utgriddisprec gdUtchemDisp;

namespace {

uint32_t color(int number) { return drGetStandardColorPacked(number); }
constexpr int kWhite = 0, kRed = 6, kBlue = 12, kGreen = 15;
constexpr int kDefaultFont = 2;
constexpr int kModflowSymbolSize = 4, kTransportSymbolSize = 10;

void setText(EDispAttFontKVX& a, unsigned char on, int colorNumber) {
  a.SetAllFormat(on, color(colorNumber), kDefaultFont, 0, 0, 0, 0, nullptr);
}

// Takes pointers to the common base, so symbols, lines and fonts fit in one list and the records'
// own attributes are marked, not copies.
void setDirty(std::initializer_list<EDispAtt*> attributes, bool dirty) {
  for (EDispAtt* a : attributes) a->SetDirty(dirty ? 1 : 0);
}

}  // namespace

mfgriddisprec::mfgriddisprec(bool copyGlobal) {
  // The address test keeps the global from being copied onto itself while it is still under
  // construction. The copy also takes displayKeyValues and modflowVisible, which Exchange never
  // touches.
  if (copyGlobal && this != &gdModflowDisp) *this = gdModflowDisp;
  else Exchange(2);
}

void mfgriddisprec::Exchange(int mode) {
  if (mode < 0 || mode > 2) return;
  // Mode 0 resets too, so a read starts from the defaults and not from whatever the record held
  // before.
  if (mode == 0 || mode == 2) {
    const int s = kModflowSymbolSize;
    wells.SetAll(1, color(3), s, 1);
    drains.SetAll(1, color(kGreen), s, 0);
    rivers.SetAll(1, color(kBlue), s, 4);
    streams.SetAll(1, color(11), s, 2);
    generalHead.SetAll(1, color(7), s, 3);
    constantHead.SetAll(1, color(4), s, 2);
    specifiedHead.SetAll(1, color(10), s, 2);
    barrier.SetAll(1, color(5), 1, 0);
    dryCells.SetAll(1, color(kRed), s, 8);
    waterTable.SetAll(1, color(kBlue), 1, 0);
    floodedCells.SetAll(1, color(kBlue), s, 8);
    lakeCells.SetAll(1, color(kBlue), s, 1);
    setText(lakeIds, 1, kBlue);
    symbolLegend.SetOn(0);
    hydrogeologicUnits.SetAll(0, color(kBlue));
  }
  if (mode == 2) return;
  const char* section = "MODFLOW Display Options";
  if (mode == 1) stBeginSection(section);
  // The same calls serve reading and writing, so each name is the key in both directions; changing
  // one cuts the link to values stored under the old name.
  wells.Exchange(section, "Wells", mode);
  drains.Exchange(section, "Drains", mode);
  rivers.Exchange(section, "Rivers", mode);
  streams.Exchange(section, "Streams", mode);
  generalHead.Exchange(section, "General Head", mode);
  constantHead.Exchange(section, "Constant Head", mode);
  specifiedHead.Exchange(section, "Specified Head", mode);
  barrier.Exchange(section, "Barrier", mode);
  dryCells.Exchange(section, "Dry Cells", mode);
  waterTable.Exchange(section, "Water Table", mode);
  floodedCells.Exchange(section, "Flooded Cells", mode);
  lakeCells.Exchange(section, "Lake Cells", mode);
  lakeIds.Exchange(section, "Lake IDs", mode);
  hydrogeologicUnits.Exchange(section, "Hydrogeologic Units", mode);
  symbolLegend.Exchange(section, "Symbol Legend", mode);
}

void mfLoadDisplayOptions(int mode) { gdModflowDisp.Exchange(mode); }

void mfgriddisprec::gdSetGridDisplayDirty(bool dirty) {
  // A new attribute has to be added here as well as to Exchange, or its flag stays as it was.
  setDirty({&wells, &drains, &rivers, &streams, &generalHead, &constantHead, &specifiedHead, &barrier, &dryCells,
            &waterTable, &floodedCells, &lakeCells, &lakeIds, &symbolLegend, &hydrogeologicUnits},
           dirty);
}

mtgriddisprec::mtgriddisprec(bool keep) {
  // Set here because Exchange's reset leaves the legend alone. With keep, the other attributes
  // stay as their own constructors made them; unlike the other two records, nothing is copied from
  // the global.
  symbolLegend.SetOn(0);
  if (!keep) Exchange(2);
}

void mtgriddisprec::Exchange(int mode) {
  if (mode == 0 || mode == 2) {
    const int s = kTransportSymbolSize;
    pointSources.SetAll(1, color(kWhite), s, 5);
    naplPointSources.SetAll(1, color(9), s, 9);
    constantConcentration.SetAll(1, color(kBlue), s, 8);
    displayIcbund = 1;
  }
  if (mode == 2) return;
  const char* section = "MT3D Display Options";
  if (mode == 1) stBeginSection(section);
  // A plain int has no Exchange of its own, so it goes to the store directly; mode 2 has already
  // returned, so the 0 passed here stands for mode 0.
  stExchangeInt(section, "Display Active/Inactive using ICBUND array", &displayIcbund, mode == 1 ? 1 : 0, 0);
  pointSources.Exchange(section, "Point Sources/Sinks", mode);
  naplPointSources.Exchange(section, "NAPL Point Sources/Sinks", mode);
  constantConcentration.Exchange(section, "Constant Concentration", mode);
  symbolLegend.Exchange(section, "Symbol Legend", mode);
}

void mtgriddisprec::gdSetMt3dDisplayDirty(bool dirty) {
  setDirty({&pointSources, &naplPointSources, &constantConcentration, &symbolLegend}, dirty);
}

utgriddisprec::utgriddisprec(bool copyGlobal) {
  if (copyGlobal && this != &gdUtchemDisp) *this = gdUtchemDisp;
  else Exchange(2);
}

void utgriddisprec::Exchange(int mode) {
  if (mode == 0 || mode == 2) {
    const int s = kTransportSymbolSize;
    wells.SetAll(1, color(kGreen), s, 6);
    setText(wellNames, 0, kBlue);
    boundaries.SetAll(1, color(8), s, 1);
    symbolLegend.SetOn(0);
  }
  if (mode == 2) return;
  const char* section = "UTCHEM Display Options";
  if (mode == 1) stBeginSection(section);
  wells.Exchange(section, "Well", mode);
  wellNames.Exchange(section, "Well Names", mode);
  boundaries.Exchange(section, "Boundary", mode);
  symbolLegend.Exchange(section, "Symbol Legend", mode);
}

void utgriddisprec::gdSetUtchemDisplayDirty(bool dirty) { setDirty({&wells, &wellNames, &boundaries}, dirty); }

void gdMarkModelDisplaysDirty() {
  // Reaches the globals only: a record copied from one of them keeps its own flags.
  gdModflowDisp.gdSetGridDisplayDirty(true);
  gdMt3dDisp.gdSetMt3dDisplayDirty(true);
  gdUtchemDisp.gdSetUtchemDisplayDirty(true);
}
