/*
 * Records MODAEM's results into named display lists and shows or hides each by its own switch. Two
 * scene steps drive it: the first records the symbols, pathlines and contours, the second the
 * contour labels and then the head values. The background mesh is shared by both steps, as it
 * holds the contour lines and the labels.
 */
#include "models/modaem/AemResultDrawing.h"

#include "core/drawing/DispAtt.h"
#include "core/drawing/DrawCallbacks.h"
#include "display/ColorFill.h"
#include "display/ContourLabels.h"
#include "display/DisplayListBuild.h"
#include "display/SceneSteps.h"
#include "display/contour/ContourOptionSlots.h"
#include "models/modaem/AemBackgroundMesh.h"
#include "models/modaem/AemDisplayItems.h"
#include "models/modaem/AemGlobal.h"
#include "models/modaem/AemParticleSets.h"
#include "models/modaem/AemSolution.h"
#include "wingui/draw/DisplayLists.h"
#include "wingui/draw/Text.h"

namespace {

constexpr int kAemResultDrawingMapContourSlot = 5;
constexpr const char* kContourList = "Modaem cont";
constexpr const char* kLabelList = "Modaem Contour Labels";

// A symbol list recorded again when its attribute changed (or on rebuild), then shown while on.
template <class Draw>
void symbolList(const char* name, EDispAttSymbol& att, bool rebuild, Draw&& draw) {
  // An attribute changed while off stays dirty, so the change is recorded once the symbol is on
  // again. A rebuild records the list even while it is off, so that showing it later needs no new
  // recording.
  if ((att.IsDirty() && att.IsOn()) || rebuild) {
    dpBeginDisplayList(name, "", 0);
    draw(att);
    dpEndDisplayList();
    att.SetDirty(0);
  }
  if (att.IsOn())
    drShowDisplayList(name, 0);
  else
    drHideDisplayList(name);
}

// Both sets see the items' changes before the items are marked drawn.
void drawPathlines(bool rebuild) {
  AemParticleSetPair& sets = aemParticleSets();
  for (EParticleSetAem* set : {&sets.forward, &sets.backward}) set->DrawPathsAndArrows(rebuild);
  aemPathlineAtt().SetDirty(0);
  aemArrowAtt().SetDirty(0);
}

// The heads are written straight to the window, kept in no list: so they go with the overlays, after the
// replay of the lists has cleared the window, and are written again at every pass.
void drawNodeValues() {
  if (aemDisplayFlag(kAemNodeValues)) aemGetBackgroundMesh().DrawHeads();
}

}  // namespace

void aemDrawResultSymbols(bool rebuild) {
  EAemBackgroundMesh& mesh = aemGetBackgroundMesh();
  mesh.DrawMesh();
  symbolList("AEM Ref. Pt.", aemRefPointAtt(), rebuild, [](const EDispAttSymbol& att) {
    const Point3d p = aemGetGlobal().GetReferencePoint();
    dpDrawAttSymbol(p.x, p.y, p.z, att);
  });
  symbolList("AEM Dry Wells", aemDryWellAtt(), rebuild, [](const EDispAttSymbol& att) {
    for (const Point3d& p : aemDryWells()) dpDrawAttSymbol(p.x, p.y, p.z, att);
  });
  drawPathlines(rebuild);
  aemDrawContours(mesh, rebuild);
}

void aemDrawContours(EAemBackgroundMesh& mesh, bool rebuild) {
  const bool on = aemDisplayFlag(kAemContours) != 0;
  // While contours are on, the list is recorded at every call, whatever rebuild says. With
  // contours off, a rebuild still records it and the end of the routine hides it.
  if (!rebuild && !on) {
    drHideDisplayList(kContourList);
    return;
  }
  dpBeginDisplayList(kContourList, "", 0);
  cnSelectContourOptions(kAemResultDrawingMapContourSlot);
  const int method = cnGetCurrentContourOptions().method;
  // The combined method passes this test and the fill's test below, so lines and fill go into the
  // same list, lines first.
  if (method == kContourLinear || method == kContourLinearAndFill) {
    // The rebuild argument alone does not recompute the lines: valid ones are drawn again as they
    // are. The mesh is asked once more below because it may still hold none after computing.
    if (!mesh.GetContours() || !mesh.ContoursValid() || dpGetRebuildAll()) mesh.ComputeContours();
    if (contourlistrec* lines = mesh.GetContours()) {
      ContourLabelList labels(mesh.ContourLabels());
      cnDrawContourLines(lines, &labels);
    }
  }
  if (method == kContourColorFill || method == kContourLinearAndFill) {
    // Selected again so that the fill does not depend on which slot the line drawing left current.
    cnSelectContourOptions(kAemResultDrawingMapContourSlot);
    cnBeginColorFill();
    mesh.DrawColorFill();
    cnEndColorFill(false);
  }
  dpEndDisplayList();
  if (on) {
    drShowDisplayList(kContourList, 1);
    dpSetContourLegendFlag(1);
  } else {
    drHideDisplayList(kContourList);
  }
}

void aemDrawContourLabels() {
  EDispAttFontKVX att;
  cnCopyLabelAttributes(att);
  EAemBackgroundMesh& mesh = aemGetBackgroundMesh();
  dpBeginDisplayList(kLabelList, "", 0);
  // The list is begun and ended even when there is nothing to draw, so it is then recorded empty.
  if (att.IsOn() && mesh.ContourLabels()) {
    drSetFont(att.font);
    bool stop = false;
    cnDrawContourLabels(mesh.ContourLabels(), stop);
  }
  dpEndDisplayList();
  // Labels need both switches: with the contours off they are hidden even if their own attribute
  // is on.
  if (aemDisplayFlag(kAemContours) && att.IsOn())
    drShowDisplayList(kLabelList, 0);
  else
    drHideDisplayList(kLabelList);
}

void aemInstallResultDrawing() {
  dpAddSceneStep(dpSceneStep::Modaem, [](unsigned char force) { aemDrawResultSymbols(force != 0); });
  // The force flag is ignored because the labels and the heads are drawn anew at every pass
  // anyway.
  dpAddSceneStep(dpSceneStep::ModaemLabels, [](unsigned char) {
    aemDrawContourLabels();
    drawNodeValues();
  });
}
