#include "models/seep2d/Seep2dDisplayOptions.h"

#include <array>

#include "core/settings/SettingsExchange.h"
#include "core/settings/SettingsStore.h"
#include "data/materials/MaterialList.h"
#include "models/seep2d/Seep2dSimulation.h"
#include "wingui/draw/Attributes.h"
#include "wingui/draw/Colors.h"

namespace {

constexpr int kSymbolSize = 6, kDefaultFont = 2;
constexpr const char* kSection = "Seep2D BC Display Options";

uint32_t color(int number) { return drGetStandardColorPacked(number); }

void setDefaults(seep2ddispoptsrec& r) {
  r.headSymbols.SetAll(1, color(12), kSymbolSize, 7);
  r.exitFaceSymbols.SetAll(1, color(6), kSymbolSize, 6);
  r.flowRateSymbols.SetAll(1, color(15), kSymbolSize, 8);
  r.fluxSymbols.SetAll(1, color(3), kSymbolSize, 5);
  r.bcValues.SetAllFormat(0, color(1), kDefaultFont, 0, 0, 4, 0, nullptr);
  r.flowLines.SetAll(0, color(12), 1, 0);
  r.title.SetAllFormat(0, color(1), kDefaultFont, 0, 0, 0, 0, nullptr);
  r.totalFlowRate.SetAllFormat(0, color(1), kDefaultFont, 0, 0, 4, 0, nullptr);
  r.phreaticSurface.SetAll(1, color(1), 2, 0);
  r.baseMaterial = -1;
}

std::array<EDispAtt*, 9> attributes(seep2ddispoptsrec& r) {
  return {&r.headSymbols, &r.exitFaceSymbols, &r.flowRateSymbols, &r.fluxSymbols,    &r.bcValues,
          &r.flowLines,   &r.title,           &r.totalFlowRate,   &r.phreaticSurface};
}

}  // namespace

seep2ddispoptsrec::seep2ddispoptsrec() { setDefaults(*this); }

seep2ddispoptsrec& spDisplayOptions() {
  static seep2ddispoptsrec options;
  return options;
}

void spSetDisplayAttsDirty(unsigned char dirty) {
  for (EDispAtt* attribute : attributes(spDisplayOptions())) attribute->SetDirty(dirty);
}

void spExchangeDisplayOptions(int mode) {
  seep2ddispoptsrec& r = spDisplayOptions();
  if (mode == 0 || mode == 2) {
    setDefaults(r);
    spAnalysis().title = "Seep 2D Analysis in KVX";
  }
  if (mode == 2) return;
  const unsigned char write = mode == 1 ? 1 : 0;
  if (write) stBeginSection(kSection);
  stExchangeInt(kSection, "Base Material", &r.baseMaterial, write, 0);
  stExchangeString(kSection, "Problem Title", &spAnalysis().title, write, 0);
  r.headSymbols.Exchange(kSection, "Head", mode);
  r.exitFaceSymbols.Exchange(kSection, "Exit Face", mode);
  r.flowRateSymbols.Exchange(kSection, "Flow Rate", mode);
  r.fluxSymbols.Exchange(kSection, "Flux", mode);
  r.bcValues.Exchange(kSection, "BC Values", mode);
  r.flowLines.Exchange(kSection, "Flow Line", mode);
  r.title.Exchange(kSection, "Title", mode);
  r.totalFlowRate.Exchange(kSection, "Total Flow Rate", mode);
  r.phreaticSurface.Exchange(kSection, "Phreatic Surface", mode);
  if (mode == 0 && mlGetMaterialIndex(r.baseMaterial) == -1) r.baseMaterial = mlGetMaterialId(0);
}
