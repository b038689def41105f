/*
 * Turns each solid into a faces list and an edges list, and keeps the one set of display options
 * they share. Both kinds pass through buildSolidList, which describes the list to dpBuildList and
 * supplies the drawing as a callback. soInstallSolidDisplay hooks this into the scene, the
 * settings exchange and the deletion of solids.
 */
#include "geom/solid/records/SolidDisplay.h"

#include "base/text/GuidText.h"
#include "core/drawing/DrawCallbacks.h"
#include "core/geometry/TriList.h"
#include "core/settings/SettingsExchange.h"
#include "data/materials/Material.h"
#include "data/materials/MaterialList.h"
#include "data/materials/MaterialSettings.h"
#include "display/DisplayListBuild.h"
#include "display/DisplaySettingsExchange.h"
#include "display/SceneSteps.h"
#include "display/TriListDrawing.h"
#include "display/TriListEdges.h"
#include "geom/solid/records/Solid.h"
#include "geom/solid/records/SolidStorage.h"
#include "wingui/draw/Attributes.h"
#include "wingui/draw/Colors.h"
#include "wingui/draw/Lighting.h"
#include "wingui/draw/Textures.h"

namespace {

constexpr const char* kSection = "Solids";

solidDisplayOptions options;

void setDefaults() {
  // Resets the whole set, including edgeColorMode, which exchangeStored does not handle; reading
  // the settings therefore also puts the edge colour back to Auto.
  options = solidDisplayOptions{};
  options.edges.SetAll(1, drGetStandardColorPacked(1), 1, 0);
  options.faces.SetAll(0, drGetStandardColorPacked(1));
}

void exchangeStored(int mode) {
  const auto write = static_cast<unsigned char>(mode);
  options.edges.Exchange(kSection, "Solid Edges", mode);
  options.faces.Exchange(kSection, "Solid Faces", mode);
  stExchangeInt(kSection, "Num Divisions Cylinder", &options.cylinderDivisions, write, 0);
  stExchangeInt(kSection, "Num Divisions Sphere", &options.sphereDivisions, write, 0);
}

drColor materialColor(const solidrec& solid) {
  const materialrec* material = mlFindMaterialById(solid.material);
  // A solid whose material is not found is drawn in the edge option's colour.
  return material ? material->color : options.edges.GetColor();
}

// The list without normals gets them here while lighting is on; with lighting off it draws flat.
trilistrec* listForDrawing(solidrec& solid) {
  trilistrec* list = soGetSolidTriList(&solid);
  if (!list) return nullptr;
  if (!drGetLightingState().lighting) {
    list->numNormals = 0;
    list->normals.clear();
  } else if (list->numNormals == 0) {
    // The normals are stored in the solid's own list, so the edges pass that follows the faces
    // pass finds numNormals above 0 and reuses them.
    list->normals = soAveragePartNormals(list->triangles, list->points, list->numTriangles, list->numPoints,
                                         list->numNormals);
  }
  return list;
}

void buildSolidList(solidrec& solid, unsigned char force, const char* kind, unsigned bit, const EDispAtt& option,
                    std::function<bool()> body) {
  dpListBuild b;
  // The GUID keeps the lists of two solids with the same name apart; the layer below uses the
  // readable name.
  b.name = std::string("SOL_") + kind + "_" + utGuidToText(solid.guid);
  b.layer = "SOL_" + solid.name + "_" + kind;
  // The stale test runs first, so a hidden solid hides its list without its triangles being loaded.
  b.needsRebuild = soTestSolidDisplayFlag(&solid, bit);
  b.optionOn = option.IsOn() != 0;
  b.objectShown = solid.visible != 0;
  b.body = std::move(body);
  // Clears only this list's bit, so building the faces leaves stale edges marked as stale.
  b.markBuilt = [&solid, bit] { soSetSolidDisplayFlags(&solid, bit, false); };
  dpBuildList(b, force);
}

void displaySolids(unsigned char force) {
  for (solidrec* solid : soGetSolids()) soBuildSolidDisplayLists(*solid, force);
}

}  // namespace

solidDisplayOptions& soGetDisplayOptions() { return options; }

void soSolidDisplaySettings(int mode) {
  // Writing must skip the defaults, or mode 1 would store them over the user's current options.
  // Reading sets them first, as the values to start from.
  if (mode != 1) setDefaults();
  if (mode == 0 || mode == 1) exchangeStored(mode);
}

void soBuildSolidFacesList(solidrec& solid, unsigned char force) {
  buildSolidList(solid, force, "faces", SOLID_FACES_LIST, options.faces, [&solid] {
    const drColor color = materialColor(solid);
    const materialrec* material = mlFindMaterialById(solid.material);
    const bool patterned = material && material->pattern > 0;
    if (patterned) drDrawBitmap(material->pattern, color, mlGetMaterialPatternScale());
    dpSetColor(color);
    dpDisplayTrilist(listForDrawing(solid), 0.0);
    // Ends the texture only when one was begun above, under the same condition.
    if (patterned) drEndTexture2D();
    return false;
  });
}

drColor soGetSolidEdgeColor(const solidrec& solid) {
  if (options.edgeColorMode == kSolidEdgeSpecified) return options.edges.GetColor();
  const drColor material = materialColor(solid);
  // Contrast is needed only against visible faces. In Auto mode with faces on, a light material
  // takes standard colour 1 and another takes 0; with faces off, the edges show the material's own
  // colour.
  if (options.edgeColorMode != kSolidEdgeAuto || !options.faces.IsOn()) return material;
  // Black or white, whichever stands out against the faces' material.
  drColor contrast;
  drGetStandardColor(dpIsLightColor(material) ? 1 : 0, &contrast);
  return contrast;
}

void soBuildSolidEdgesList(solidrec& solid, unsigned char force) {
  buildSolidList(solid, force, "edges", SOLID_EDGES_LIST, options.edges, [&solid] {
    dpSetColor(soGetSolidEdgeColor(solid));
    dpSetLineStyle(options.edges.style, options.edges.width);
    dpDisplayMtriListEdges(listForDrawing(solid), 0.0);
    return false;
  });
}

void soBuildSolidDisplayLists(solidrec& solid, unsigned char force) {
  soBuildSolidFacesList(solid, force);
  soBuildSolidEdgesList(solid, force);
  // Paging out waits for both lists; done between them, it could force the edges pass to load the
  // triangles a second time.
  soPageOutSolidTriList(&solid, false);
}

void soInstallSolidDisplay() {
  // The static's initializer runs once, so repeated calls do not add the scene step again.
  // Defaults come first, so the options are filled before a drawing step can use them.
  static const bool installed = [] {
    soSolidDisplaySettings(2);
    dpSetDisplaySettingsExchange(DisplayCategory::Solids, soSolidDisplaySettings);
    dpAddSceneStep(dpSceneStep::Solids, displaySolids);
    // Forced, because a solid being deleted may have no stale bits set. soDeleteSolid has already
    // dropped its triangles, so nothing is paged out here.
    soSetDisplayListRebuild([](solidrec& solid) {
      soBuildSolidFacesList(solid, 1);
      soBuildSolidEdgesList(solid, 1);
    });
    return true;
  }();
  (void)installed;
}
