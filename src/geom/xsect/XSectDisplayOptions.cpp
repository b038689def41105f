/*
 * Keeps the single set of cross section display options and exchanges it with the stored settings.
 * Mode 0 sets the defaults and then reads, mode 1 writes the current values, and mode 2 only sets
 * the defaults; other modes do nothing.
 */
#include "geom/xsect/XSectDisplayOptions.h"

#include "core/settings/SettingsExchange.h"
#include "wingui/draw/Attributes.h"

namespace {

constexpr const char* kSection = "Cross Section Options";

void resetDefaults(xsDisplayOptionsRec& o) {
  const uint32_t standard = drGetStandardColorPacked(1);
  o.interiorEdgeRemoval = 0;
  o.gridContours.SetOn(0);
  o.meshContours.SetOn(0);
  o.gridVectors.SetAll(0, standard);
  o.meshVectors.SetAll(0, standard);
  o.edges.SetAll(1, standard, 1, 0);
  o.faces.SetOn(1);
  o.edgeColorMethod = kXSectEdgeAuto;
}

}  // namespace

void xsDisplayOptionsRec::SetDirty() {
  // The list needs one pointer type, so the edges, which have a type of their own, are cast to the
  // common base.
  for (EDispAtt* a : {&gridVectors, &gridContours, &gridFlowTrace, &meshVectors, &meshContours, &meshFlowTrace,
                      static_cast<EDispAtt*>(&edges), &faces})
    a->SetDirty(1);
}

xsDisplayOptionsRec& xsDisplayOptions() {
  // Created on the first call and shared from then on, so a change through one reference is seen
  // by all drawing code.
  static xsDisplayOptionsRec options;
  return options;
}

void xsExchangeDisplayOptions(int mode) {
  xsDisplayOptionsRec& o = xsDisplayOptions();
  if (mode == 0 || mode == 2) resetDefaults(o);
  if (mode != 0 && mode != 1) return;
  // Past the test above the mode is 0 or 1, which doubles as the write flag.
  const auto write = static_cast<unsigned char>(mode);
  stExchangeChar(kSection, "Interior Edge Removal", &o.interiorEdgeRemoval, write, 0);
  stExchangeInt(kSection, "Display XSecs Method", &o.edgeColorMethod, write, 0);
  o.gridContours.Exchange(kSection, "Grid Contours", mode);
  o.gridVectors.Exchange(kSection, "Grid Vectors", mode);
  o.meshContours.Exchange(kSection, "Mesh Contours", mode);
  o.meshVectors.Exchange(kSection, "Mesh Vectors", mode);
  o.edges.Exchange(kSection, "Edges", mode);
  o.faces.Exchange(kSection, "Faces", mode);
}
