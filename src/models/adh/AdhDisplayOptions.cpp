/*
 * Holds the default look of the ADH symbols and lines and exchanges it with the settings store.
 * One index from 0 to 20 runs through the names, colours, symbol ids and At, so the tables must
 * keep the same order.
 */
#include "models/adh/AdhDisplayOptions.h"

#include "core/settings/SettingsStore.h"
#include "models/adh/AdhSimulation.h"
#include "wingui/draw/Attributes.h"

namespace {

const char* const kSection = "ADH Display Options";

// These texts are also the keys in the settings; changing one means values saved under the old
// text are no longer found.
const char* const kNames[AD_ATT_COUNT] = {
    "Dirichlet Velocity", "Dirichlet Pressure", "Dirichlet Concentration", "Dirichlet External",
    "Dirichlet Displacement", "Dirichlet Free-surface", "Natural Pressure", "Natural Velocity",
    "Natural Concentration", "Outflow Transport", "Outflow External", "Outflow", "Dirichlet Head",
    "Dirichlet Overland Head", "Natural Flux", "Natural Tail Water Elevation", "Border Nodes", "Ghost Nodes",
    "Node Sets", "Face Sets", "Edge Sets"};

// Standard colour numbers by index; the symbols' ids by index (lines have none).
constexpr int kColors[AD_ATT_COUNT] = {4, 3, 5, 6, 9, 10, 11, 12, 15, 2, 7, 8, 13, 14, 16, 18, 19, 2, 14, 9, 7};
// The two entries of -1 stand at 15 and 20, the line attributes, for which setDefaults does not
// read this table.
constexpr int kSymbolIds[AD_ATT_COUNT] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 1, 2, 3, 4, -1, 5, 6, 7, 8, -1};
constexpr int kSymbolSize = 6, kLineWidth = 2, kLineStyle = 0;

void setDefaults(adhdispoptsrec& o) {
  for (int i = 0; i < AD_ATT_COUNT; ++i) {
    const uint32_t color = drGetStandardColorPacked(kColors[i]);
    // The cast to a line is valid only while adIsLineAttribute names exactly the indexes for which
    // At returns an EDispAttLine.
    if (adIsLineAttribute(i))
      static_cast<EDispAttLine&>(o.At(i)).SetAll(1, color, kLineWidth, kLineStyle);
    else
      o.Symbol(i).SetAll(1, color, kSymbolSize, kSymbolIds[i]);
  }
}

}  // namespace

bool adIsLineAttribute(int index) { return index == AD_ATT_TAIL_WATER || index == AD_ATT_EDGE_SETS; }

adhdispoptsrec::adhdispoptsrec() { setDefaults(*this); }

EDispAtt& adhdispoptsrec::At(int index) {
  if (index < 15) return bcTypes[index];
  switch (index) {
    case AD_ATT_TAIL_WATER: return tailWater;
    case AD_ATT_EDGE_SETS: return edgeSets;
    default: return Symbol(index);
  }
}

EDispAttSymbol& adhdispoptsrec::Symbol(int index) {
  switch (index) {
    case AD_ATT_BORDER_NODES: return borderNodes;
    case AD_ATT_GHOST_NODES: return ghostNodes;
    case AD_ATT_NODE_SETS: return nodeSets;
    case AD_ATT_FACE_SETS: return faceSets;
    // A line index or one out of range ends up at the symbol of condition type 0.
    default: return bcTypes[index >= 0 && index < 15 ? index : 0];
  }
}

void adhdispoptsrec::SetDirty(unsigned char dirty) {
  for (int i = 0; i < AD_ATT_COUNT; ++i) At(i).SetDirty(dirty);
}

const char* adDisplayAttName(int index) { return index >= 0 && index < AD_ATT_COUNT ? kNames[index] : ""; }

void adInitDisplayOptions(int mode) {
  adhdispoptsrec& o = adSimulation().dispOpts;
  if (mode != 1) setDefaults(o);
  // Any mode other than 0 and 1 stops here with the defaults in place and the settings untouched.
  if (mode != 0 && mode != 1) return;
  // The section is begun for writing only, ahead of the first attribute.
  if (mode == 1) stBeginSection(kSection);
  for (int i = 0; i < AD_ATT_COUNT; ++i) o.At(i).Exchange(kSection, kNames[i], mode);
}
