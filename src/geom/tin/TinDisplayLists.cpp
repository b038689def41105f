/*
 * Compiles the named display lists of each TIN in two scene steps, dpDisplayTins for faces, edges,
 * contour lines, symbols and texts and dpDisplayTranslucentTins for the draped image and filled
 * contours. A list is described by tinListBuild from its rebuild bit, its option and the TIN's
 * visibility, and its body draws the content and returns true when Escape stopped it. Contour
 * segments are kept in tin.contours apart from the compiled list, so changed values call for
 * dropping that cache as well as setting the bit. tnInstallTinDisplay connects all this to the
 * scene and the contour options.
 */
#include "geom/tin/TinDisplayLists.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "base/geom/DisplayNormals.h"
#include "base/progress/Progress.h"
#include "base/text/GuidText.h"
#include "core/drawing/DispAtt.h"
#include "core/drawing/DrawCallbacks.h"
#include "core/view/ViewRecord.h"
#include "data/materials/MaterialSettings.h"
#include "display/ColorFill.h"
#include "display/ColorRampSettings.h"
#include "display/DispException.h"
#include "display/DisplayListBuild.h"
#include "display/DisplaySettingsExchange.h"
#include "display/NumberFormat.h"
#include "display/SceneSteps.h"
#include "display/VectorArrows.h"
#include "display/VectorLegend.h"
#include "display/contour/ContourLines.h"
#include "display/contour/ContourListOwners.h"
#include "display/contour/ContourOptionSlots.h"
#include "display/contour/ContourOptions.h"
#include "display/contour/DataSetContourSource.h"
#include "geom/tin/Tin.h"
#include "geom/tin/TinArrows.h"
#include "geom/tin/TinContourLabels.h"
#include "geom/tin/TinDisplayOptions.h"
#include "geom/tin/TinDrawing.h"
#include "geom/tin/TinLinks.h"
#include "geom/tin/VertexDataSets.h"
#include "gis/images/ImageList.h"
#include "gis/images/ImageTextures.h"
#include "gis/images/TexturedDrawing.h"
#include "platform/BusyState.h"
#include "wingui/draw/Attributes.h"
#include "wingui/draw/DrawState.h"
#include "wingui/draw/Text.h"
#include "wingui/draw/Textures.h"

namespace {

constexpr int kPlanView = 2;
// The same slot as in TinContourLabels.cpp; the two must agree so that lines and labels follow the
// same contour options.
constexpr int kTinDisplayListsTinContourSlot = 0;
constexpr int kProgressTriangles = 1000;

// Null until tnSetMaterialLookup is called; until then TINs take the colour of the triangle option
// and no pattern.
TinMaterialLookup materialLookup = nullptr;
// Whether the last pass drew in plan view: the circumcircles and Thiessen polygons exist only there.
bool lastPassInPlan = false;

// The contour lines of a TIN's scalar values, kept between drawings.
struct TinContourCache : ETinDisplayCache {
  ContourListPtr list;
};

bool hasVertices(const tinrec& tin) { return tin.vertices.count > 0 && tin.vertices.head; }
bool hasTriangles(const tinrec& tin) { return tin.triangles.count > 0 && tin.triangles.head; }
bool isVisible(const tinrec& tin) { return (tin.flags & TIN_VISIBLE) != 0; }

// Puts the text in place of "%s": "TIN_%s_tri" with "7" gives "TIN_7_tri". The format must contain
// "%s", since replace throws when find has no match.
std::string listName(const char* format, const std::string& text) {
  std::string name(format);
  return name.replace(name.find("%s"), 2, text);
}

int contourMethod() { return cnGetContourOptions(kTinDisplayListsTinContourSlot).method; }

// One TIN list of the common pattern: the rebuild bit, the option, the TIN's visibility.
dpListBuild tinListBuild(tinrec& tin, const char* format, unsigned bit, const EDispAtt& option,
                         std::function<bool()> body) {
  dpListBuild b;
  // The list is named by GUID and only its layer by the TIN's name, so renaming a TIN does not
  // separate it from its compiled lists.
  b.name = listName(format, utGuidToText(tin.guid));
  b.layer = listName(format, tin.name);
  b.needsRebuild = dpTestRebuildFlag(tin.rebuildFlags, bit);
  b.optionOn = option.IsOn() != 0;
  b.objectShown = isVisible(tin);
  // The bodies passed in and markBuilt below hold the TIN by reference, so the description must be
  // used up before the TIN is deleted.
  b.body = std::move(body);
  // A pass that compiles every list builds a hidden TIN's lists too, its contour lines empty: the bit
  // stays set, so the lists are built again once the TIN is shown.
  b.markBuilt = [&tin, bit] {
    if (isVisible(tin)) tin.rebuildFlags &= ~bit;
  };
  return b;
}

void buildTinList(tinrec& tin, unsigned char force, const char* format, unsigned bit, const EDispAtt& option,
                  std::function<bool()> body, std::function<void()> onShown = {}) {
  dpListBuild b = tinListBuild(tin, format, bit, option, std::move(body));
  b.onShown = std::move(onShown);
  dpBuildList(b, force);
}

bool drawFaces(tinrec& tin) {
  if (!hasVertices(tin) || !hasTriangles(tin)) return false;
  const TinVertexNormals normals = dpTinVertexNormals(tin.triangles);
  // The option's colour and pattern 0 are set first, so they remain in force when there is no
  // lookup.
  drColor color = tnGetDisplayOptions().triangles.GetColor();
  int pattern = 0;
  if (materialLookup) materialLookup(tin.materialId, &color, &pattern);
  // A material with a fill pattern lays it over the faces in the material's colour.
  if (pattern > 0) drDrawBitmap(pattern, color, mlGetMaterialPatternScale());
  dpSetColor(color);
  // These two calls are matched by the two with 0 after the loop. Escape ends the loop without
  // returning, so the offset and the pattern are put back in that case too.
  drIncrementPolygonOffset(1);
  drIncrementPolygonOffset(1);
  bool stopped = false;
  for (const tintrianglerec* t = tin.triangles.head; t && !stopped; t = t->next) {
    Point3d corners[3], cornerNormals[4];
    double triangle[9];
    for (int i = 0; i < 3; ++i) {
      corners[i] = {t->corner[i]->x, t->corner[i]->y, t->corner[i]->z};
      cornerNormals[i] = normals.at(t->corner[i]);
      // Flattens the corners to x, y, z triples for maPlaneNormal; the y of corner 2 lands at 3 *
      // 2 + 1 = 7.
      triangle[3 * i] = corners[i].x, triangle[3 * i + 1] = corners[i].y, triangle[3 * i + 2] = corners[i].z;
    }
    // The fourth entry is the normal of the triangle's own plane, beside the three vertex normals.
    maPlaneNormal(triangle, cornerNormals[3]);
    dpDrawFacet(3, corners, cornerNormals, 1, &color, 1, 1);
    stopped = ouEscapePressed() != 0;
  }
  drIncrementPolygonOffset(0);
  drIncrementPolygonOffset(0);
  if (pattern > 0) drEndTexture2D();
  return stopped;
}

// The x-y box of the TIN's triangles, which the image is laid over.
struct TinTextureBox {
  // Starts inside out so that the first corner sets all four limits. Without triangles it would
  // stay that way, so callers test hasTriangles first.
  double minX = HUGE_VAL, minY = HUGE_VAL, maxX = -HUGE_VAL, maxY = -HUGE_VAL;
};

TinTextureBox textureBox(const tinrec& tin) {
  TinTextureBox box;
  for (const tintrianglerec* t = tin.triangles.head; t; t = t->next)
    for (const auto* corner : t->corner) {
      box.minX = std::min(box.minX, corner->x), box.maxX = std::max(box.maxX, corner->x);
      box.minY = std::min(box.minY, corner->y), box.maxY = std::max(box.maxY, corner->y);
    }
  return box;
}

bool drawTexture(tinrec& tin) {
  if (!hasTriangles(tin) || &tin != tnGetActiveTin() || !txDrapedImageId()) return false;
  std::vector<Point3d> corners;
  for (const tintrianglerec* t = tin.triangles.head; t; t = t->next)
    for (const auto* corner : t->corner) corners.push_back({corner->x, corner->y, corner->z});
  // One entry of 3 per triangle: 12 corners make 4 entries.
  const std::vector<int> counts(corners.size() / 3, 3);
  // Must be the box that prepareTexture used, because the textures were prepared for that extent.
  const TinTextureBox box = textureBox(tin);
  // The image keeps its transparency on the TIN as it does on the grids and meshes.
  drSetTransparency(1, imGetImageTransparency());
  txDrawTexturedPolygons(TextureSurface::Tin, static_cast<int>(counts.size()), corners.data(), nullptr, counts.data(),
                         box.minX, box.minY, box.maxX, box.maxY, txDrapedImageId(), nullptr);
  drSetTransparency(0, 1.0);
  return false;
}

// Textures made now (none yet, or made over another box) rebuild the TIN's textured list with them.
void prepareTexture(tinrec& tin, const EDispAtt& option) {
  if (!option.IsOn() || !isVisible(tin) || !hasTriangles(tin) || &tin != tnGetActiveTin()) return;
  const TinTextureBox box = textureBox(tin);
  if (txPrepareSurfaceTextures(TextureSurface::Tin, box.minX, box.minY, box.maxX, box.maxY))
    tin.rebuildFlags |= TIN_REBUILD_TEXTURE;
}

bool drawEdges(tinrec& tin) {
  if (!hasVertices(tin) || !hasTriangles(tin)) return false;
  tnSetTinEdgeAttributes(tin);
  bool stopped = false;
  dpDisplayAllTriangles(tin.triangles, &stopped);
  return stopped;
}

bool drawContours(tinrec& tin) {
  const int method = contourMethod();
  // One option switches both the line list and the fill list, and the method decides which gets
  // content: with colour fill alone this list is compiled empty, with lines and fill both are
  // filled.
  if (!hasTriangles(tin) || (method != kContourLinear && method != kContourLinearAndFill)) return false;
  cnSelectContourOptions(kTinDisplayListsTinContourSlot);
  return tnDrawTinContourLines(tin);
}

// The colour-filled contours of the TIN's scalar values with contour-option slot 0, one texture
// pass or several; the drawing layer's texture, blending and ramp are put back afterwards.
bool drawFilledContours(tinrec& tin) {
  const int method = contourMethod();
  if (!hasTriangles(tin) || (method != kContourColorFill && method != kContourLinearAndFill)) return false;
  std::vector<const tintrianglerec*> triangles;
  triangles.reserve(tin.triangles.count);
  for (const tintrianglerec* t = tin.triangles.head; t; t = t->next) triangles.push_back(t);
  return tnFillTinTriangles(triangles, true);
}

// Escape aside, the segments of every triangle go into the list; progress shows for large TINs.
bool buildContourSegments(tinrec& tin, contourlistrec& list) {
  EProgress progress;
  // Exactly 1000 triangles still run without the progress display; 1001 bring it up.
  const bool withProgress = tin.triangles.count > kProgressTriangles;
  if (withProgress) progress.Begin("Creating contours", 0.01);
  int done = 0;
  for (const tintrianglerec* t = tin.triangles.head; t; t = t->next) {
    cnContourTinTriangle(&list, *t, false);
    // True tells the caller that the segments are incomplete and must not be kept.
    if (ouEscapePressed()) return true;
    // The cast prevents integer division, which would give 0 until the last triangle: 500 of 2000
    // reports 0.25.
    if (withProgress) progress.Update(static_cast<double>(++done) / tin.triangles.count);
  }
  return false;
}

bool drawScalarLabels(tinrec& tin) {
  if (!hasVertices(tin)) return false;
  const tinDisplayOptions& o = tnGetDisplayOptions();
  dpSetColor(o.scalarValues.GetColor());
  // The offset follows the output scale: at a scale of 2 in both directions dx is 2, and dy is 12
  // while vertex numbers are shown.
  const int dx = static_cast<int>(std::round(drGetOutputScaleX()));
  // With the numbers on the value stands 6 pixels below the number; the text routine's offset runs
  // down the screen.
  const int dy = o.vertexNumbers.IsOn() ? static_cast<int>(std::round(6.0 * drGetOutputScaleY())) : 0;
  for (const vertexrec* v = tin.vertices.head; v; v = v->next) {
    dpDrawTextRotated(dpFormatNumberText(v->scalarValue, o.scalarValues), {v->x, v->y, v->z}, nullptr, nullptr, o.scalarValues.font, dx, dy);
  }
  return false;
}

bool inPlanView() { return maGetViewMode() == kPlanView; }

// The contour options of TINs span the active TIN's active dataset; a TIN without one is contoured
// by its vertices' current values, under the TIN's name.
bool activeTinContourData(ContourDataInfo& info) {
  tinrec* tin = tnGetActiveTin();
  if (!tin || !hasVertices(*tin)) return false;
  const bool contoursOn = tnGetDisplayOptions().contours.IsOn() != 0;
  if (cnFillDataSetContourInfo(tin->vertices.scalars.GetActive(true), contoursOn, info)) return true;
  // Starting from the first vertex needs no artificial limits, and hasVertices has made sure there
  // is one. Values 2, 7 and 4 give the range 2 to 7.
  double lo = tin->vertices.head->scalarValue, hi = lo;
  for (const vertexrec* v = tin->vertices.head; v; v = v->next) {
    lo = std::min<double>(lo, v->scalarValue);
    hi = std::max<double>(hi, v->scalarValue);
  }
  info.name = tin->name;
  info.contoursOn = contoursOn;
  // Plain vertex values have no time steps, so the range of the step and that of the whole data
  // are the same.
  info.dataMin = info.stepMin = lo;
  info.dataMax = info.stepMax = hi;
  return true;
}

bool drawArrows(tinrec& tin) {
  if (!hasVertices(tin)) return false;
  // Gathers the arrows afresh at each compilation, so a changed step or option needs just the
  // vector rebuild bit.
  arCreateTinArrows(tin);
  if (!tin.arrowGeometry) return false;
  // Plain thin lines, whatever the list before this one left set.
  dpSetLineStyle(0, 1);
  arDrawArrows(tin.arrowGeometry, tnGetDisplayOptions().vectors.GetColor());
  return false;
}

// Drops the stored segments so that the next drawing computes them again. The labels can stay for
// now, as tnDrawTinContourLines discards them when it has made new lines.
void freeTinContourLists() {
  for (tinrec* tin : tnGetTins()) {
    tin->contours.reset();
    tin->rebuildFlags |= TIN_REBUILD_FILLED_CONTOURS | TIN_REBUILD_CONTOUR_LINES;
  }
}

// Keeps the stored segments, unlike freeTinContourLists: the lists are compiled again from the
// same lines, which suits changes that do not move a contour.
void markTinContoursForRebuild() {
  for (tinrec* tin : tnGetTins())
    tin->rebuildFlags |= TIN_REBUILD_FILLED_CONTOURS | TIN_REBUILD_CONTOUR_LINES | TIN_REBUILD_CONTOUR_LABELS;
}

// A TIN whose data is gone: every builder forced leaves its list empty. Escape held ends it early;
// the lists not reached keep their rebuild bits, which freeing the data set.
void releaseTinLists(tinrec& tin) {
  try {
    tnDisplayTinLists(tin, 1);
    // An exception is swallowed here so that a list that cannot be built does not break off the
    // freeing of the TIN.
    tnDisplayTinTranslucentLists(tin, 1);
  } catch (const DispException&) {
  }
}

}  // namespace

void tnSetMaterialLookup(TinMaterialLookup lookup) { materialLookup = lookup; }

drColor tnGetTinMaterialColor(const tinrec& tin) {
  drColor color = tnGetDisplayOptions().triangles.GetColor();
  int pattern = 0;
  if (materialLookup) materialLookup(tin.materialId, &color, &pattern);
  return color;
}

void tnSetTinEdgeAttributes(const tinrec& tin) {
  const tinDisplayOptions& o = tnGetDisplayOptions();
  const drColor material = tnGetTinMaterialColor(tin);
  // The first match wins. With faces and colour-filled contours both on, the edges take the
  // triangle colour, because the contour test comes before the faces. Over plain faces a contrast
  // colour is needed, since edges in the material's own colour would not stand out.
  if (o.edgeWhichColor == kTinEdgeTriangle)
    dpSetColor(o.triangles.GetColor());
  else if (o.edgeWhichColor == kTinEdgeMaterialAlways)
    dpSetColor(material);
  else if (o.contours.IsOn() && contourMethod() == kContourColorFill)
    dpSetColor(o.triangles.GetColor());
  else if (o.faces.IsOn())
    dpSetContrastColor(material, true);
  else
    dpSetColor(material);
  dpSetLineStyle(o.triangles.style, o.triangles.width);
}

void cnContourTinTriangle(contourlistrec* lines, const tintrianglerec& triangle, bool fillPass) {
  const vertexrec *a = triangle.corner[0], *b = triangle.corner[1], *c = triangle.corner[2];
  const Point3d pa{a->x, a->y, a->z}, pb{b->x, b->y, b->z}, pc{c->x, c->y, c->z};
  // The fill pass leaves lines unused, which is why tnFillTinTriangles can pass null; the line
  // pass needs a list.
  if (fillPass)
    cnContourFillOrLineTriangleFloat(pa, pb, pc, a->scalarValue, b->scalarValue, c->scalarValue, true);
  else
    cnContourTriangle(lines, pa, pb, pc, a->scalarValue, b->scalarValue, c->scalarValue);
}

bool tnFillTinTriangles(const std::vector<const tintrianglerec*>& triangles, bool pollEscape) {
  cnSelectContourOptions(kTinDisplayListsTinContourSlot);
  cnBeginColorFill();
  bool stopped = false;
  for (size_t i = 0; i < triangles.size() && !stopped; ++i) {
    cnContourTinTriangle(nullptr, *triangles[i], true);
    // With pollEscape false the key is not asked for and the loop runs through to the last
    // triangle.
    stopped = pollEscape && ouEscapePressed() != 0;
  }
  // Reached after Escape as well, so the colour fill that was begun is ended in either case.
  cnEndColorFill(stopped);
  return stopped;
}

// Null until the contour lines have been drawn once. The list belongs to the TIN's cache, so the
// pointer is good only until tin.contours is reset or replaced.
contourlistrec* tnGetTinContourList(tinrec& tin) {
  auto* cache = dynamic_cast<TinContourCache*>(tin.contours.get());
  return cache ? cache->list.get() : nullptr;
}

bool tnDrawTinContourLines(tinrec& tin) {
  auto* cache = dynamic_cast<TinContourCache*>(tin.contours.get());
  // A hidden TIN gets no new cache, which saves contouring it in a pass that compiles its lists
  // anyway.
  if (!cache && hasVertices(tin) && isVisible(tin) && hasTriangles(tin)) {
    auto made = std::make_unique<TinContourCache>();
    if (!cnNewContourListRecord(made->list)) return false;
    // On Escape the unfinished record is destroyed with made and the TIN stays without a cache, so
    // the next drawing starts from the first triangle.
    if (buildContourSegments(tin, *made->list)) return true;
    cnSortContours(made->list.get(), 0.0, 0.0);
    // Taken before the move; the object stays at the same address when its ownership passes to the
    // TIN.
    cache = made.get();
    tin.contours = std::move(made);
    tin.contourLabels.reset();  // new lines get fresh labels
  }
  // The sink is fetched after the labels were reset, because the reset destroys the cache that an
  // earlier sink belonged to.
  if (cache) cnDrawContourLines(cache->list.get(), &tnContourLabelSink(tin));
  return false;
}

void tnDisplayTinLists(tinrec& tin, unsigned char force) {
  tinDisplayOptions& o = tnGetDisplayOptions();
  buildTinList(tin, force, "TIN_%s_faces", TIN_REBUILD_FACES, o.faces, [&tin] { return drawFaces(tin); });
  buildTinList(tin, force, "TIN_%s_tri", TIN_REBUILD_TRIANGLES, o.triangles, [&tin] { return drawEdges(tin); });
  buildTinList(tin, force, "TIN_%s_vert", TIN_REBUILD_VERTICES, o.vertices, [&tin, &o] {
    if (hasVertices(tin)) dpDisplayVertices(tin.vertices, o.vertices);
    return false;
  });
  buildTinList(tin, force, "TIN_%s_lcontour", TIN_REBUILD_CONTOUR_LINES, o.contours,
               [&tin] { return drawContours(tin); }, [] { dpSetContourLegendFlag(1); });
  buildTinList(tin, force, "TIN_%s_bound", TIN_REBUILD_BOUNDARY, o.boundary, [&tin, &o] {
    if (!hasTriangles(tin)) return false;
    dpSetDispAtt(o.boundary);
    dpiDrawTinBoundaryEdges(tin.triangles);
    return false;
  });
  buildTinList(tin, force, "TIN_%s_circs", TIN_REBUILD_CIRCUMCIRCLES, o.circumcircles, [&tin, &o] {
    // Outside plan view the list is compiled empty and counts as built, so dpDisplayTins has to
    // set its bit again when the view turns to plan.
    if (!inPlanView() || !hasTriangles(tin)) return false;
    dpSetDispAtt(o.circumcircles);
    dpiDrawCircumcircles(tin.triangles);
    return false;
  });
  buildTinList(tin, force, "TIN_%s_polyg", TIN_REBUILD_POLYGONS, o.thiessen, [&tin, &o] {
    if (!inPlanView() || !hasTriangles(tin)) return false;
    dpSetDispAtt(o.thiessen);
    dpiDrawVoronoiEdges(tin.triangles);
    return false;
  });
  buildTinList(tin, force, "TIN_%s_vect_aro", TIN_REBUILD_VECTORS, o.vectors, [&tin] { return drawArrows(tin); },
               [] { dpSetVectorLegendFlag(1); });
  // Text lists select their font before compiling, so its glyph lists are not made inside the list.
  drSetFont(o.vertexNumbers.font);
  buildTinList(tin, force, "TIN_%s_vert_num", TIN_REBUILD_VERTEX_NUMBERS, o.vertexNumbers, [&tin, &o] {
    drSetFont(o.vertexNumbers.font);
    if (!hasVertices(tin)) return false;
    dpSetColor(o.vertexNumbers.GetColor());
    dpDrawVertexNumbers(tin);
    return false;
  });
  drSetFont(o.scalarValues.font);
  buildTinList(tin, force, "TIN_%s_scal", TIN_REBUILD_SCALARS, o.scalarValues, [&tin, &o] {
    drSetFont(o.scalarValues.font);
    return drawScalarLabels(tin);
  });
}

void tnRefreshVertexElevation(tinrec& tin) {
  // The flag is cleared only after the elevation dataset has been rebuilt, so an exception on the
  // way leaves the work marked as still to do.
  if (!tin.vertices.changed) return;
  vrBuildVertexElevationFunction(tin.vertices, tin.treeItem);
  tin.vertices.changed = false;
}

void dpDisplayTins(unsigned char force) {
  // A turn into or out of plan view, by whatever command or drag, compiles the plan-view lists again.
  const bool inPlan = inPlanView();
  // Set only on a change between plan and another view; while the view mode stays the same, these
  // lists are not compiled again for its sake.
  const unsigned planLists = inPlan != lastPassInPlan ? TIN_REBUILD_CIRCUMCIRCLES | TIN_REBUILD_POLYGONS : 0;
  lastPassInPlan = inPlan;
  for (tinrec* tin : tnGetTins()) {
    tin->rebuildFlags |= planLists;
    // Runs before the lists are built so that they draw from the renewed elevation dataset.
    tnRefreshVertexElevation(*tin);
    tnDisplayTinLists(*tin, force);
  }
}

dpListBuild tnTextureMapListBuild(tinrec& tin) {
  dpListBuild b = tinListBuild(tin, "tin_%s_TextureMap", TIN_REBUILD_TEXTURE, tnGetDisplayOptions().textureMap,
                               [&tin] { return drawTexture(tin); });
  // With the last image deleted the list still holds the old drape until it is built again.
  b.shownExtra = txDrapedImageId() != 0;
  return b;
}

void tnDisplayTinTranslucentLists(tinrec& tin, unsigned char force) {
  tinDisplayOptions& o = tnGetDisplayOptions();
  // Must come before the list is described: tnTextureMapListBuild reads the rebuild bit at once,
  // so a bit set later would have no effect in this pass.
  prepareTexture(tin, o.textureMap);
  dpBuildList(tnTextureMapListBuild(tin), force);
  buildTinList(tin, force, "TIN_%s_fcontour", TIN_REBUILD_FILLED_CONTOURS, o.contours,
               [&tin] { return drawFilledContours(tin); }, [] { dpSetContourLegendFlag(1); });
}

// TINs without vertices are passed over. Emptying the lists of a freed TIN is the work of
// releaseTinLists, which calls tnDisplayTinTranslucentLists directly.
void dpDisplayTranslucentTins(unsigned char force) {
  for (tinrec* tin : tnGetTins())
    if (hasVertices(*tin)) tnDisplayTinTranslucentLists(*tin, force);
}

void tnInstallTinDisplay() {
  // The initialiser of a static runs once, so repeated installation does not add the scene steps
  // and the vector source a second time. The settings after it replace a single entry each and may
  // be repeated.
  static const bool stepAdded = [] {
    tnExchangeDisplayOptions(2);
    dpSetDisplaySettingsExchange(DisplayCategory::Tins, tnExchangeDisplayOptions);
    dpAddSceneStep(dpSceneStep::Tins, dpDisplayTins);
    dpAddSceneStep(dpSceneStep::TinTranslucent, dpDisplayTranslucentTins);
    tnInstallTinContourLabels();
    arAddShownVectorSource([](arShownVectors& shown) {
      tinrec* tin = tnGetActiveTin();
      // Reports the active TIN's vectors; without a TIN the result is false.
      return tin && arFillShownVectors(tin->vertices.vectors.GetActive(true), tnGetDisplayOptions().vectors.IsOn() != 0,
                                       shown);
    });
    return true;
  }();
  (void)stepAdded;
  tnSetDisplayListRelease(releaseTinLists);
  cnSetContourDataSource(kTinDisplayListsTinContourSlot, activeTinContourData);
  // The three actions differ in what they discard: the segments, the labels, or just the compiled
  // lists.
  cnSetContourOwnerAction(ContourListOwner::Tins, ContourOwnerAction::FreeLists, freeTinContourLists);
  cnSetContourOwnerAction(ContourListOwner::Tins, ContourOwnerAction::FreeLabels, cnFreeAllTinContourLabels);
  cnSetContourOwnerAction(ContourListOwner::Tins, ContourOwnerAction::MarkForRebuild, markTinContoursForRebuild);
}
