#include "geom/tin/TinContourLabels.h"

#include "display/ContourLabels.h"
#include "display/SceneSteps.h"
#include "display/contour/ContourOptionSlots.h"
#include "geom/tin/Tin.h"
#include "geom/tin/TinDisplayOptions.h"
#include "wingui/draw/Text.h"

namespace {

// A TIN's labels; freed with the TIN's display caches.
struct TinLabelCache : ETinDisplayCache {
  contourlabelrec* head = nullptr;
  ContourLabelList sink{head};
  ~TinLabelCache() override { cnFreeLinkedList(head); }
};

TinLabelCache& labelCache(tinrec& tin) {
  auto* cache = dynamic_cast<TinLabelCache*>(tin.contourLabels.get());
  if (cache) return *cache;
  auto made = std::make_unique<TinLabelCache>();
  cache = made.get();
  tin.contourLabels = std::move(made);
  return *cache;
}

void drawTinLabels(unsigned char) {
  const EDispAttFontKVX& attribute = cnGetLabelOptions().attributes;
  if (!attribute.IsOn() || !tnGetDisplayOptions().contours.IsOn()) return;
  drSetFont(attribute.font);
  for (tinrec* tin : tnGetTins()) {
    auto* cache = dynamic_cast<TinLabelCache*>(tin->contourLabels.get());
    if (!cache || !(tin->flags & TIN_VISIBLE)) continue;
    bool stop = false;
    cnDrawContourLabels(cache->head, stop);
  }
}

}  // namespace

ContourLabelSink& tnContourLabelSink(tinrec& tin) { return labelCache(tin).sink; }

void cnFreeAllTinContourLabels() {
  for (tinrec* tin : tnGetTins()) {
    tin->contourLabels.reset();
    tin->rebuildFlags |= TIN_REBUILD_CONTOUR_LINES | TIN_REBUILD_CONTOUR_LABELS;
  }
}

void tnInstallTinContourLabels() { dpAddSceneStep(dpSceneStep::TinLabels, drawTinLabels); }
