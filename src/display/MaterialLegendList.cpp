/*
 * Gives the legend layout a width function and a list builder for the material legend. Both ask
 * mlIsLegendOn, so a legend that is off takes no label width and draws nothing.
 */
#include "display/MaterialLegendList.h"

#include <algorithm>

#include "data/materials/Material.h"
#include "data/materials/MaterialLegend.h"
#include "data/materials/MaterialList.h"
#include "data/materials/MaterialSettings.h"
#include "display/LegendLayout.h"
#include "display/LegendLists.h"
#include "wingui/draw/TextExtent.h"

namespace {

constexpr FontHandle kLegendFont = 2;

int labelWidth() {
  if (!mlIsLegendOn()) return 0;
  // The title may also cover the sample column, so just its excess counts: a 70 pixel title over a
  // 50 pixel column asks for 20.
  int widest = std::max(0, drGetTextWidth("Materials", kLegendFont) - dpLegendSampleColumnWidth());
  for (int i = 0; i < mlGetNumMaterials(); ++i)
    widest = std::max(widest, drGetTextWidth(mlGetMaterialByIndex(i)->name, kLegendFont));
  return widest;
}

void buildList(dpLegendPosition& position, unsigned char force) {
  dpListBuild b;
  b.name = "Legend_Material";
  b.needsRebuild = mlIsLegendDirty();
  b.optionOn = mlIsLegendOn();
  b.objectShown = true;
  // The position is captured by reference, so the body draws at the values it holds when the body
  // runs.
  b.body = [&position] {
    if (mlIsLegendOn()) mlDrawMaterialLegend(position.x, position.y);
    return false;
  };
  dpBuildLegendList(std::move(b), kLegendFont, force);
}

}  // namespace

void mlInstallMaterialLegendList() { dpSetModelLegend(dpModelLegend::Material, {labelWidth, buildList}); }
