/*
 * Fills polygons by value through a colour ramp texture. Beginning a fill merges the contour
 * values with the range limits and checks whether one texture can resolve the thinnest interval.
 * If it can, the texture is loaded at once and polygons are drawn as they are added. If not, the
 * range is split into bands, polygons are stored, and ending the fill draws them band by band,
 * each with its own texture. All of this shares one state, so only one fill can be open, and
 * polygons added outside a fill are ignored.
 */
#include "display/ColorFill.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "base/geom/Vectors.h"
#include "core/drawing/DrawCallbacks.h"
#include "core/prefs/Preferences.h"
#include "display/ColorRampSettings.h"
#include "display/contour/ContourOptionSlots.h"
#include "wingui/draw/Attributes.h"
#include "wingui/draw/DrawingRecord.h"
#include "wingui/draw/Textures.h"

namespace {

// How far past one texel step a cut side widens the texture range, so the cut texel lies just
// outside the drawn range.
constexpr double kCutMargin = 1.01;

// Holds the one open fill. The bands and polygons are valid while prepared is true; no bands then
// means a single pass. The line contourer is independent of the fill and outlives it.
struct FillState {
  cnFillRequest request;
  int textureSize = 0;
  bool prepared = false;
  std::vector<cnFillBand> bands;
  std::vector<cnFillPolygon> polygons;
  cnTriangleLineContourer lineContourer = nullptr;
};

FillState fill;

// Expects 0 to 1 and rounds down, so 0.5 gives 127. The byte grows with transparency: 0 is opaque.
unsigned char transparencyByte(double transparency) {
  return static_cast<unsigned char>(static_cast<int>(transparency * 255.0));
}

// True when no interval of v[first..last] is too thin for the texels spread over that span.
bool resolvable(const std::vector<double>& v, size_t first, size_t last, int texels, double tolerance) {
  const double texel = (v[last] - v[first]) / texels;
  for (size_t k = first; k < last; ++k)
    if ((v[k + 1] - v[k]) * tolerance < texel) return false;
  return true;
}

// Neighbouring groups may share a boundary; skipping the repeat avoids a band of no width.
void addBoundary(std::vector<double>& boundaries, double value) {
  if (boundaries.empty() || boundaries.back() != value) boundaries.push_back(value);
}

// The band holding the value by its start; values below the first band fall into it.
size_t bandOf(double value) {
  // Finds the first band that starts past the value and steps back one. With bands 0 to 1 and 1 to
  // 5, the value 1 belongs to the second, and 9 also falls into it as the last.
  auto after = std::upper_bound(fill.bands.begin(), fill.bands.end(), value,
                                [](double v, const cnFillBand& band) { return v < band.start; });
  return after == fill.bands.begin() ? 0 : static_cast<size_t>(after - fill.bands.begin()) - 1;
}

// Loads the texture of one pass over [low, high]: the colours, the end texels that fill beyond a
// range whose side is not cut, blending by the texels' fourth byte.
void loadPassTexture(int flags, double low, double high) {
  const cnFillRequest& r = fill.request;
  const int count = fill.textureSize;
  // Low and high are widened here for the cut texels, and the ramp below must get the widened
  // range to match the colours. They are this routine's own copies, so the band's limits stay as
  // they are.
  std::vector<drColor> texels = cnGetFillColors(flags, count, low, high);
  if (r.cutAtRange) {
    const unsigned char end = static_cast<unsigned char>(std::lround(r.transparency * 255.0));
    // The inner sides of bands carry a cut flag, so only the outer ends of the whole range can get
    // the fill colour for values beyond it.
    if (r.fillBelow && !(flags & kFillCutBelow)) {
      drRampColor(0.0, &texels.front());
      texels.front().alpha = end;
    }
    if (r.fillAbove && !(flags & kFillCutAbove)) {
      drRampColor(1.0, &texels.back());
      texels.back().alpha = end;
    }
  }
  drClearIntervalRamp();
  drSetColorRampSize(count);
  // Every texel's fourth byte is kept, and the layer makes cut end texels fully transparent.
  drSetColorRamp(texels.data(), count, low, high, flags | kFillTransparent);
  drBeginColorTexture(0);
  drSetTransparency(1, 1.0);
}

int transparencyFlag() { return fill.request.transparency > 0.0 ? kFillTransparent : 0; }

// Without a cut at the range neither outer side is cut; otherwise a side is cut unless it is to be
// filled beyond the range.
int rangeCutFlags() {
  const cnFillRequest& r = fill.request;
  if (!r.cutAtRange) return 0;
  return (r.fillBelow ? 0 : kFillCutBelow) | (r.fillAbove ? 0 : kFillCutAbove);
}

// vertices: count x (x, y, z, value); normals: one per vertex or null.
void drawVertices(int count, const double* vertices, const Point3d* normals) {
  // Two vertices make a line coloured by value, not a polygon.
  if (count == 2) {
    drMoveTo3DValue({vertices[0], vertices[1], vertices[2], vertices[3]});
    drLineTo3DValue(vertices[4], vertices[5], vertices[6], vertices[7]);
    return;
  }
  if (!normals) {
    dpDrawPolygon(count, vertices, nullptr, 0, nullptr, 0, 1);
    return;
  }
  // The polygon routine takes the face normal after the corners'.
  Point3d withFace[5];
  // The array above has room for four corners and the face normal, which relies on
  // cnAddFillPolygon refusing more than four vertices.
  Point3d sum;
  for (int i = 0; i < count; ++i) {
    withFace[i] = normals[i];
    sum = {sum.x + normals[i].x, sum.y + normals[i].y, sum.z + normals[i].z};
  }
  // The face normal is the direction of the sum of the corner normals.
  gmNormalizeVector(sum, withFace[count]);
  dpDrawPolygon(count, vertices, withFace, 0, nullptr, 1, 1);
}

void drawPolygon(const cnFillPolygon& p) { drawVertices(p.count, &p.vertices[0][0], p.hasNormals ? p.normals : nullptr); }

// Copies the corners and normals, since a stored polygon is drawn only when the fill ends and the
// caller's arrays may be gone by then.
cnFillPolygon makePolygon(int count, const double* vertices, const Point3d* normals, int flag) {
  cnFillPolygon p;
  p.count = count;
  for (int i = 0; i < p.count; ++i) {
    for (int c = 0; c < 4; ++c) p.vertices[i][c] = vertices[4 * i + c];
    if (normals) p.normals[i] = normals[i];
  }
  p.hasNormals = normals != nullptr;
  p.flag = flag;
  return p;
}

}  // namespace

// Values outside low and high are kept, so the result can reach beyond the range. {4, 2, 4} with 0
// and 5 gives {0, 2, 4, 5}.
std::vector<double> cnGetFillBandValues(const std::vector<double>& values, double low, double high) {
  std::vector<double> result(values);
  result.push_back(low);
  result.push_back(high);
  std::sort(result.begin(), result.end());
  result.erase(std::unique(result.begin(), result.end()), result.end());
  return result;
}

// Needs v sorted and without repeats. Empty means one texture resolves every interval. For 0, 1,
// 1.001, 1.002, 10 with 100 texels and tolerance 1, a texel first spans 0.1, so 1 to 1.001 is too
// thin. The group grows to 1.002 but not to 10, where a texel would span 0.09. The result is 0, 1,
// 1.002, 10.
std::vector<double> cnGroupFillBands(const std::vector<double>& v, int textureSize, double tolerance) {
  std::vector<double> boundaries;
  const size_t n = v.size();
  if (n < 2 || textureSize < 1) return boundaries;
  size_t start = 0;
  size_t i = 0;
  while (i + 1 < n) {
    // Measured over the span from the end of the last group to the last value, so an interval that
    // is thin at first may be wide enough once a group has been split off.
    const bool thin = (v[i + 1] - v[i]) * tolerance < (v[n - 1] - v[start]) / textureSize;
    if (!thin) {
      ++i;
      continue;
    }
    // A group starts at the thin interval and takes values while its texels resolve them all.
    addBoundary(boundaries, v[i]);
    size_t j = i + 1;
    while (j + 1 < n && resolvable(v, i, j + 1, textureSize, tolerance)) ++j;
    addBoundary(boundaries, v[j]);
    // The search goes on from the group's end, which lies at least one value further, so the loop
    // finishes.
    start = i = j;
  }
  if (boundaries.empty()) return boundaries;
  // The groups cover only the thin parts; the first and last values are added so that the bands
  // span the whole range without gaps.
  if (boundaries.front() != v.front()) boundaries.insert(boundaries.begin(), v.front());
  addBoundary(boundaries, v.back());
  return boundaries;
}

void cnBuildFillBands(const std::vector<double>& values, int textureSize) {
  const std::vector<double> boundaries =
      cnGroupFillBands(values, textureSize, prefsrec().general.filledContourTolerance);
  fill.bands.clear();
  fill.polygons.clear();
  // Each band ends where the next starts, so n boundaries give n - 1 bands and none give no bands,
  // which selects the single pass.
  for (size_t i = 0; i + 1 < boundaries.size(); ++i) fill.bands.push_back({boundaries[i], boundaries[i + 1], {}});
}

const std::vector<cnFillBand>& cnGetFillBands() { return fill.bands; }
const std::vector<cnFillPolygon>& cnGetFillPolygons() { return fill.polygons; }

void cnBeginColorFill(const cnFillRequest& request, int textureSize) {
  cnFreeColorFill();
  fill.request = request;
  fill.textureSize = textureSize;
  const std::vector<double> values = cnGetFillBandValues(request.values, request.rangeLow, request.rangeHigh);
  // A single value spans no range and a ramp needs two texels. The fill then stays unprepared and
  // polygons added to it are dropped.
  if (values.size() < 2 || textureSize < 2) return;
  cnBuildFillBands(values, textureSize);
  fill.prepared = true;
  // In a single pass polygons are drawn as they are added, so the texture must be in place before
  // the first one.
  if (fill.bands.empty()) loadPassTexture(transparencyFlag() | rangeCutFlags(), values.front(), values.back());
}

cnFillRequest cnGetFillRequest(const EContourOptions& options) {
  cnFillRequest r;
  const int n = options.GetNumValues(kValuesInUse);
  for (int i = 0; i < n; ++i) r.values.push_back(options.GetValue(i, kValuesInUse));
  // The colours span the same limits as the range, so the lowest colour falls on the minimum and
  // the highest on the maximum.
  r.rangeLow = r.colorLow = options.GetMinValue();
  r.rangeHigh = r.colorHigh = options.GetMaxValue();
  r.cutAtRange = options.useSpecifiedRange || options.intervalOption == kContourBySpecified;
  r.fillBelow = options.fillBelow;
  r.fillAbove = options.fillAbove;
  r.transparency = options.transparency;
  return r;
}

void cnBeginColorFill() { cnBeginColorFill(cnGetFillRequest(cnGetCurrentContourOptions()), drGetMaxTextureSize()); }

bool cnIsColorFillPrepared() { return fill.prepared; }

// Stopping discards the stored polygons, but those of a single pass are already drawn. The drawing
// state is restored either way, since loading a texture switched it on.
void cnEndColorFill(bool stopped) {
  if (!stopped) cnDrawColorFill();
  cnFreeColorFill();
  drSetTransparency(0, 1.0);
  drEndColorTexture();
  dpSetColorRamp(0);
}

// Changes low and high to the values of the first and last texel, which lie outside the given
// range on a cut side; the caller must use the changed limits.
std::vector<drColor> cnGetFillColors(int flags, int count, double& low, double& high) {
  std::vector<drColor> colors(static_cast<size_t>(std::max(count, 0)));
  // Fewer than two texels would divide by zero below.
  if (count < 2) return colors;
  const bool both = (flags & kFillCutBelow) && (flags & kFillCutAbove);
  // The step is taken before either side is widened, so both move by the same amount. For 0 to 100
  // with 102 texels cut on both sides it is 1, and the range becomes -1.01 to 101.01. The texels
  // then lie about 1.0101 apart: the first is outside at -1.01 and the second just inside at about
  // 0.0001.
  const double step = (high - low) / std::max(both ? count - 2 : count - 1, 1);
  if (flags & kFillCutBelow) low -= kCutMargin * step;
  if (flags & kFillCutAbove) high += kCutMargin * step;
  const cnFillRequest& r = fill.request;
  const double colorSpan = r.colorHigh - r.colorLow;
  const unsigned char alpha = (flags & kFillTransparent) ? transparencyByte(r.transparency) : 0;
  for (int i = 0; i < count; ++i) {
    const double value = low + (high - low) * i / (count - 1);
    // The colour depends on the request's colour range and not on this pass's limits, so a value
    // has the same colour in every band. A range of no width takes the ramp's start.
    drRampColor(colorSpan != 0.0 ? (value - r.colorLow) / colorSpan : 0.0, &colors[static_cast<size_t>(i)]);
    colors[static_cast<size_t>(i)].alpha = alpha;
  }
  return colors;
}

void cnAddFillPolygon(int count, const double* vertices, const Point3d* normals, int flag) {
  if (!fill.prepared || count < 2 || count > 4) return;
  // A single pass stores nothing: the polygon goes to the drawing as it comes.
  if (fill.bands.empty()) {
    drawVertices(count, vertices, normals);
    return;
  }
  const cnFillPolygon polygon = makePolygon(count, vertices, normals, flag);
  double low = polygon.vertices[0][3], high = low;
  for (int i = 1; i < polygon.count; ++i) {
    low = std::min(low, polygon.vertices[i][3]);
    high = std::max(high, polygon.vertices[i][3]);
  }
  // Bands refer to polygons by index, which stays valid while the list grows.
  const int index = static_cast<int>(fill.polygons.size());
  fill.polygons.push_back(polygon);
  const size_t last = bandOf(high);
  // A polygon is listed in every band its values reach, and the cut sides trim it to each. With
  // bands 0 to 1, 1 to 1.002 and 1.002 to 10, values from 0.5 to 1.001 put it in the first two.
  for (size_t b = bandOf(low); b <= last; ++b) fill.bands[b].polygons.push_back(index);
}

// Only loads the band's texture; cnDrawColorFill draws the polygons afterwards. An index outside
// the bands throws.
void cnDrawFillBand(int index) {
  const cnFillBand& band = fill.bands.at(static_cast<size_t>(index));
  const bool first = index == 0;
  const bool last = index + 1 == static_cast<int>(fill.bands.size());
  int flags = transparencyFlag();
  if (!first) flags |= kFillCutBelow;
  if (!last) flags |= kFillCutAbove;
  // Sides between two bands are always cut, so that neighbours do not paint over each other. The
  // outer sides of the first and last band follow the request.
  flags |= rangeCutFlags() & ((first ? kFillCutBelow : 0) | (last ? kFillCutAbove : 0));
  loadPassTexture(flags, band.start, band.end);
}

void cnDrawColorFill() {
  for (size_t b = 0; b < fill.bands.size(); ++b) {
    // A band without polygons is passed over, which saves loading its texture.
    if (fill.bands[b].polygons.empty()) continue;
    cnDrawFillBand(static_cast<int>(b));
    for (int p : fill.bands[b].polygons) drawPolygon(fill.polygons.at(static_cast<size_t>(p)));
  }
}

// Leaves the request, the texture size and the line contourer alone; clearing prepared is what
// makes later polygons be ignored.
void cnFreeColorFill() {
  fill.bands.clear();
  fill.polygons.clear();
  fill.prepared = false;
}

void cnSetTriangleLineContourer(cnTriangleLineContourer contourer) { fill.lineContourer = contourer; }

void cnContourFillOrLineTriangle(const Point3d& p1, const Point3d& p2, const Point3d& p3, double value1,
                                 double value2, double value3, bool fillPass) {
  if (!fillPass) {
    const Point3d corners[3] = {p1, p2, p3};
    const double values[3] = {value1, value2, value3};
    // Without an installed contourer the triangle's lines are silently left out.
    if (fill.lineContourer) fill.lineContourer(corners, values);
    return;
  }
  const double vertices[12] = {p1.x, p1.y, p1.z, value1, p2.x, p2.y, p2.z, value2, p3.x, p3.y, p3.z, value3};
  cnAddFillPolygon(3, vertices, nullptr, 0);
}

void cnContourFillOrLineTriangleFloat(const Point3d& p1, const Point3d& p2, const Point3d& p3, float value1,
                                      float value2, float value3, bool fillPass) {
  cnContourFillOrLineTriangle(p1, p2, p3, value1, value2, value3, fillPass);
}

// A triangle goes through as it is and its centre value is ignored. An element with more nodes
// becomes a fan of one triangle per side around the mean of its nodes, so a quadrilateral gives
// four. Fewer than three nodes give nothing.
void cnContourMeshElement(int nodeCount, const Point3d* nodes, const double* values, const double* centreValue,
                          bool fillPass) {
  if (nodeCount == 3) {
    cnContourFillOrLineTriangle(nodes[0], nodes[1], nodes[2], values[0], values[1], values[2], fillPass);
    return;
  }
  if (nodeCount < 3) return;
  Point3d centre;
  double mean = 0.0;
  for (int i = 0; i < nodeCount; ++i) {
    centre = {centre.x + nodes[i].x, centre.y + nodes[i].y, centre.z + nodes[i].z};
    mean += values[i];
  }
  centre = {centre.x / nodeCount, centre.y / nodeCount, centre.z / nodeCount};
  mean /= nodeCount;
  // Without a given centre value the mean of the nodes is used: 1, 2, 3 and 4 give 2.5.
  const double middle = centreValue ? *centreValue : mean;
  for (int i = 0; i < nodeCount; ++i) {
    // Wraps round, so the last triangle closes the fan at the first node.
    const int next = (i + 1) % nodeCount;
    cnContourFillOrLineTriangle(nodes[i], nodes[next], centre, values[i], values[next], middle, fillPass);
  }
}
