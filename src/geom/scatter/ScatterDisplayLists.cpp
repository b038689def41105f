#include "geom/scatter/ScatterDisplayLists.h"

#include <functional>
#include <string>

#include "base/text/GuidText.h"
#include "core/drawing/DispAtt.h"
#include "core/drawing/DrawCallbacks.h"
#include "display/DispException.h"
#include "display/DisplayListBuild.h"
#include "display/DisplaySettingsExchange.h"
#include "display/SceneSteps.h"
#include "geom/scatter/ScatterDisplayOptions.h"
#include "geom/scatter/ScatterDrawing.h"
#include "geom/scatter/ScatterLegend.h"
#include "geom/scatter/ScatterLinks.h"
#include "geom/scatter/ScatterSet.h"

namespace {

std::string listText(const char* format, const std::string& a, const std::string& b = {}) {
  std::string text(format);
  text.replace(text.find("%s"), 2, a);
  const std::size_t second = text.find("%s");
  if (second != std::string::npos) text.replace(second, 2, b);
  return text;
}

struct ListKind {
  const char* name;
  const char* description;
  unsigned bit;
};

void buildList(scatterrec& set, unsigned char force, const ListKind& list, const EDispAtt& option,
               std::function<bool()> draw, const EDispAttFont* font) {
  dpListBuild b;
  b.name = listText(list.name, utGuidToText(set.guid));
  b.layer = listText(list.description, set.kind == SCATTER_KIND_2D ? "2DS" : "3DS", set.name);
  b.needsRebuild = dpTestRebuildFlag(set.rebuildLists, list.bit);
  b.optionOn = option.IsOn() != 0;
  b.objectShown = set.visible != 0;
  if (font) b.font = font->font;
  b.body = [&set, &list, draw = std::move(draw), font] {
    if (font) dpSetColor(font->GetColor());
    if (draw())
      set.builtLists |= list.bit;
    else
      set.builtLists &= ~list.bit;
    return false;
  };
  b.markBuilt = [&set, &list] { set.rebuildLists &= ~list.bit; };
  dpBuildList(b, force);
}

constexpr ListKind kSymbols{"nodes_%s", "%s_nodes_%s", SCATTER_LIST_SYMBOLS};
constexpr ListKind kLabels{"ids_%s", "%s_ids_%s", SCATTER_LIST_LABELS};
constexpr ListKind kNumbers{"nums_%s", "%s_nums_%s", SCATTER_LIST_NUMBERS};
constexpr ListKind kValues{"scal_%s", "%s_scal_%s", SCATTER_LIST_VALUES};

void displayList(scatterlisttype& list, int kind, unsigned char force) {
  for (scatterrec* set = list.head; set; set = set->next) {
    set->kind = kind;
    scDrawScatterSet(*set, force);
  }
  dpCheckEscape();
}

// A destroyed set's lists are compiled once more from no points, which leaves them empty.
void releaseLists(scatterrec& set) {
  set.rebuildLists = SCATTER_REBUILD_ALL;
  try {
    scDrawScatterSet(set, 1);
  } catch (const DispException&) {
  }
}

}  // namespace

void scDrawScatterSet(scatterrec& set, unsigned char force) {
  scatterdispopts& o = scGetDisplayOptions(set.kind);
  const int kind = set.kind;
  buildList(set, force, kSymbols, set.symbolAtt, [&] { return dpDrawScatterSymbols(set, set.symbolAtt, kind); },
            nullptr);
  buildList(set, force, kLabels, o.pointLabels, [&] { return dpDrawScatterNames(set, o.pointLabels, kind); },
            &o.pointLabels);
  buildList(set, force, kNumbers, o.pointNumbers, [&] { return dpDrawScatterNumbers(set, kind); }, &o.pointNumbers);
  buildList(set, force, kValues, o.pointScalar, [&] { return dpDrawScatterValues(set, o.pointScalar, kind); },
            &o.pointScalar);
}

void dpDisplay2DScatterLists(unsigned char force) { displayList(scGet2DScatterList(), SCATTER_KIND_2D, force); }

void dpDisplay3DScatterLists(unsigned char force) { displayList(scGet3DScatterList(), SCATTER_KIND_3D, force); }

void scInstallScatterDisplay() {
  static const bool installed = [] {
    scExchange2DDisplayOptions(2);
    scExchange3DDisplayOptions(2);
    dpSetDisplaySettingsExchange(DisplayCategory::Scatter2D, scExchange2DDisplayOptions);
    dpSetDisplaySettingsExchange(DisplayCategory::Scatter3D, scExchange3DDisplayOptions);
    dpAddSceneStep(dpSceneStep::Scatter2D, dpDisplay2DScatterLists);
    dpAddSceneStep(dpSceneStep::Scatter3D, dpDisplay3DScatterLists);
    scSetDisplayListRelease(releaseLists);
    scInstallScatterLegend();
    return true;
  }();
  (void)installed;
}
