/*
 * Keeps a chart's contents and look behind numbered properties and packs them into byte blocks.
 * Setters put a property into a named member, into the series or into a map keyed by its number,
 * and the getters look there again. Values that exist in two places, such as scale switches or
 * line and point codes, stay in step because the setters update both. StoreSettings packs the look
 * alone; StoreChart wraps that block and adds the data, and the matching loaders read the fields
 * in the same order.
 */
#include "plots/widget/ChartModel.h"

#include <algorithm>
#include <cstring>

namespace {

// Properties that are data, not look: left out of the stored settings.
bool isData(int property) {
  // Both saving and loading ask this, so a data property found in a settings block is ignored as
  // well.
  switch (property) {
    case PLOT_TITLE:
    case PLOT_SUBTITLE:
    case PLOT_X_TITLE:
    case PLOT_Y_TITLE:
    case PLOT_NUM_SUBSETS:
    case PLOT_NUM_POINTS:
    case PLOT_SUBSET_LABELS:
    case PLOT_POINT_LABELS:
    case PLOT_X_VALUES:
    case PLOT_Y_VALUES:
    case PLOT_HOT_SPOT:
    case PLOT_MOUSE:
      return true;
    default:
      return false;
  }
}

std::size_t index(int i) { return static_cast<std::size_t>(i); }

// Grows the array as needed and fills the gap with default values: setting cell 3 of an empty
// array makes four cells. A negative index changes nothing.
template <typename T>
void setCell(std::vector<T>& array, int i, const T& value) {
  if (i < 0) return;
  if (array.size() <= index(i)) array.resize(index(i) + 1);
  array[index(i)] = value;
}

// The settings block: "ZPLS", a version, then integers, reals and texts, each as a count followed
// by (property, value) pairs; every field little-endian with an explicit size.
constexpr unsigned char kMagic[4] = {'Z', 'P', 'L', 'S'};
// Whole charts carry their own mark, so LoadSettings turns down a chart block and RestoreChart a
// settings block.
constexpr unsigned char kChartMagic[4] = {'Z', 'P', 'L', 'C'};
constexpr uint32_t kVersion = 1;

// Shifting makes the byte order the same on every machine: 0x01020304 is written as 04 03 02 01.
void putU32(std::vector<unsigned char>& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<unsigned char>(v >> (8 * i)));
}
// The bit pattern is copied rather than the value converted, so a real comes back exactly, NaN
// included.
void putF64(std::vector<unsigned char>& out, double v) {
  uint64_t bits = 0;
  std::memcpy(&bits, &v, sizeof bits);
  for (int i = 0; i < 8; ++i) out.push_back(static_cast<unsigned char>(bits >> (8 * i)));
}

// The length goes first and no end mark follows, so a text may contain zero bytes.
void putText(std::vector<unsigned char>& out, const std::string& s) {
  putU32(out, static_cast<uint32_t>(s.size()));
  out.insert(out.end(), s.begin(), s.end());
}

void putReals(std::vector<unsigned char>& out, const std::vector<double>& values) {
  putU32(out, static_cast<uint32_t>(values.size()));
  for (double v : values) putF64(out, v);
}

// Reads a block front to back without going past its end. A read that does not fit returns zero or
// an empty value and clears ok, which is not set again, so callers can read a run of fields and
// test ok once at the end.
struct Reader {
  const unsigned char* at;
  std::size_t left;
  bool ok = true;
  uint32_t u32() {
    if (left < 4) return ok = false, 0;
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v |= uint32_t(at[i]) << (8 * i);
    at += 4, left -= 4;
    return v;
  }
  double f64() {
    if (left < 8) return ok = false, 0.0;
    uint64_t bits = 0;
    for (int i = 0; i < 8; ++i) bits |= uint64_t(at[i]) << (8 * i);
    at += 8, left -= 8;
    double v = 0.0;
    std::memcpy(&v, &bits, sizeof v);
    return v;
  }
  std::string text() {
    const uint32_t n = u32();
    // The length is checked against the bytes left before the string is built from them.
    if (!ok || n > left) return ok = false, std::string();
    std::string s(reinterpret_cast<const char*>(at), n);
    at += n, left -= n;
    return s;
  }
  std::vector<double> reals() {
    std::vector<double> v(count(8));
    for (double& d : v) d = f64();
    return v;
  }
  // A count of entries, each at least `entrySize` bytes: more than the block holds is damage.
  uint32_t count(std::size_t entrySize) {
    // Dividing the bytes left avoids the overflow that n * entrySize could cause. With 20 bytes
    // left and entries of 8, at most 2 are accepted. Damage gives 0, so the caller neither loops
    // nor allocates for a false count.
    const uint32_t n = u32();
    if (ok && n > left / entrySize) ok = false;
    return ok ? n : 0;
  }
};

}  // namespace

// Cuts or extends both axes of the existing series, with zeros for new points. The count is also
// kept as a property, because SetSubsets needs it when there are no series yet.
void EPlotChart::SetNumPoints(int n) {
  const std::size_t count = n > 0 ? index(n) : 0;
  for (plSeries& s : series) {
    s.x.resize(count, 0.0);
    s.y.resize(count, 0.0);
  }
  m_ints[PLOT_NUM_POINTS] = n > 0 ? n : 0;
}

// Takes over texts, series, legend switch and scales from another chart. Properties outside this
// list, such as the legend location, stay as they are.
void EPlotChart::SetContents(const EPlotChart& contents) {
  title = contents.title, subtitle = contents.subtitle;
  xTitle = contents.xTitle, yTitle = contents.yTitle;
  series = contents.series;
  showLegend = contents.showLegend;
  // Going through SetIntProperty keeps the stored property and the scale flags in agreement. A
  // fixed scale wins over one that starts at the minimum.
  SetIntProperty(PLOT_X_SCALE, contents.fixedX ? PLOT_MANUAL_SCALE : contents.fromXMin ? PLOT_MINIMUM_SCALE : 0);
  SetIntProperty(PLOT_Y_SCALE, contents.fixedY ? PLOT_MANUAL_SCALE : 0);
  xMin = contents.xMin, xMax = contents.xMax, yMin = contents.yMin, yMax = contents.yMax;
}

// The first series speaks for the chart, and its longer axis counts, so a series with y values
// alone still has points. Without series the stored count is used; GetIntProperty calls back here
// only when there are series, so the two cannot loop.
int EPlotChart::Points() const {
  if (series.empty()) return GetIntProperty(PLOT_NUM_POINTS);
  return static_cast<int>(std::max(series.front().x.size(), series.front().y.size()));
}

void EPlotChart::SetSubsets(int n) {
  // The count is read before the resize, which may put an empty series in front or remove the last
  // one.
  const int points = series.empty() ? m_ints[PLOT_NUM_POINTS] : Points();
  series.resize(n > 0 ? index(n) : 0);
  for (plSeries& s : series) {
    // Series without values get zeros up to the point count; those with values on either axis are
    // left alone. Setting 5 points and then 2 subsets on an empty chart gives two series of five
    // zero points.
    if (s.x.empty() && s.y.empty()) s.x.resize(index(points)), s.y.resize(index(points));
  }
}

// The two counts change the series and return early. Other properties are stored in the map, and
// those with a member of their own update that too.
void EPlotChart::SetIntProperty(int property, int value) {
  switch (property) {
    case PLOT_NUM_POINTS:
      return SetNumPoints(value);
    case PLOT_NUM_SUBSETS:
      return SetSubsets(value);
    case PLOT_X_SCALE:
      // A value that is neither of the two scale modes clears both flags, which brings back
      // automatic scaling.
      fixedX = value == PLOT_MANUAL_SCALE;
      fromXMin = value == PLOT_MINIMUM_SCALE;
      break;
    case PLOT_Y_SCALE:
      fixedY = value == PLOT_MANUAL_SCALE;
      break;
    case PLOT_LEGEND_LOCATION:
      legendLocation = value;
      break;
    default:
      break;
  }
  m_ints[property] = value;
}

// Counts come from the series themselves, because Append and SetContents change those without
// touching the stored numbers.
int EPlotChart::GetIntProperty(int property) const {
  if (property == PLOT_NUM_POINTS && !series.empty()) return Points();
  if (property == PLOT_NUM_SUBSETS) return static_cast<int>(series.size());
  if (property == PLOT_LEGEND_LOCATION) return legendLocation;
  const auto it = m_ints.find(property);
  return it == m_ints.end() ? 0 : it->second;
}

void EPlotChart::SetRealProperty(int property, double value) {
  switch (property) {
    case PLOT_X_MIN:
      xMin = value;
      break;
    case PLOT_X_MAX:
      xMax = value;
      break;
    case PLOT_Y_MIN:
      yMin = value;
      break;
    case PLOT_Y_MAX:
      yMax = value;
      break;
    // Both properties share one missing value, so the one set last applies.
    case PLOT_MISSING:
    case PLOT_MISSING_X:
      m_missing = value;
      break;
    default:
      break;
  }
  m_reals[property] = value;
}

double EPlotChart::GetRealProperty(int property) const {
  // The limits are read from the members, since SetContents and RestoreChart assign those directly
  // and not through the map.
  switch (property) {
    case PLOT_X_MIN:
      return xMin;
    case PLOT_X_MAX:
      return xMax;
    case PLOT_Y_MIN:
      return yMin;
    case PLOT_Y_MAX:
      return yMax;
    default:
      break;
  }
  const auto it = m_reals.find(property);
  return it == m_reals.end() ? 0.0 : it->second;
}

// The four titles live in members and return early, so they do not enter the text map that the
// settings are written from.
void EPlotChart::SetStringProperty(int property, const std::string& text) {
  switch (property) {
    case PLOT_TITLE:
      title = text;
      return;
    case PLOT_SUBTITLE:
      subtitle = text;
      return;
    case PLOT_X_TITLE:
      xTitle = text;
      return;
    case PLOT_Y_TITLE:
      yTitle = text;
      return;
    default:
      m_strings[property] = text;
  }
}

std::string EPlotChart::GetStringProperty(int property) const {
  switch (property) {
    case PLOT_TITLE:
      return title;
    case PLOT_SUBTITLE:
      return subtitle;
    case PLOT_X_TITLE:
      return xTitle;
    case PLOT_Y_TITLE:
      return yTitle;
    default:
      break;
  }
  // A text array is returned as one string with a tab after each entry, the last included: "a" and
  // "b" give "a", tab, "b", tab. An array takes precedence over a plain text with the same
  // property.
  if (m_stringArrays.count(property) || property == PLOT_SUBSET_LABELS) {
    std::string joined;
    for (const std::string& s : GetStringArray(property)) joined += s + '\t';
    return joined;
  }
  const auto it = m_strings.find(property);
  return it == m_strings.end() ? std::string() : it->second;
}

// The value is stored as the series' point type, and SetIntCell then updates the look. The range
// check keeps the code array from growing past the series.
void EPlotChart::SetSeriesProperty(int seriesIndex, int value) {
  if (seriesIndex < 0 || seriesIndex >= static_cast<int>(series.size())) return;
  SetIntCell(PLOT_SERIES_POINT_TYPE, seriesIndex, value);
}

void EPlotChart::ApplySubsetCodes(std::size_t i) {
  // This also stops a negative index from SetIntCell, which has become a huge unsigned number by
  // now.
  if (i >= series.size()) return;
  // Empty when the property has no array or the array ends before this series, which is different
  // from a code of 0.
  const auto code = [this, i](int property) -> std::optional<int> {
    const auto it = m_intArrays.find(property);
    if (it == m_intArrays.end() || i >= it->second.size()) return std::nullopt;
    return it->second[i];
  };
  const std::optional<int> line = code(PLOT_SERIES_LINE_TYPE), point = code(PLOT_SERIES_POINT_TYPE);
  // Without a code for the series, its present look stays.
  if (!line && !point) return;
  plSeries& s = series[i];
  // A line code decides alone: 0 and above draws lines, below 0 does not. Without one, point code
  // 0 means lines.
  s.lines = line ? *line >= 0 : *point == 0;
  // Codes past the last style start again from the first, so a large code still gives a valid
  // style.
  s.lineStyle = line && *line >= 0 ? *line % kPlotLineStyles : kPlotSolid;
  // Point code 0 hides the points. Symbols count from code 1, so code 1 is symbol 0, and codes
  // beyond the last symbol wrap round. A negative or absent code draws squares.
  s.points = !point || *point != 0;
  s.symbol = point && *point > 0 ? (*point - 1) % kPlotSymbols : kPlotSquare;
}

void EPlotChart::ApplySubsetCodes() {
  for (std::size_t i = 0; i < series.size(); ++i) ApplySubsetCodes(i);
}

// Spreads one array over the series, one series after another: with 3 points each, value 4 goes to
// series 1, point 1. An empty array clears the axis. A short one leaves the earlier values of the
// points it does not reach.
void EPlotChart::SetFlat(bool x, const std::vector<double>& values) {
  const int points = Points();
  for (std::size_t i = 0; i < series.size(); ++i) {
    std::vector<double>& v = x ? series[i].x : series[i].y;
    if (values.empty()) {
      v.clear();
      continue;
    }
    v.resize(index(points), 0.0);
    for (std::size_t j = 0; j < v.size() && i * index(points) + j < values.size(); ++j)
      v[j] = values[i * index(points) + j];
  }
}

// The reverse of SetFlat: shorter series are filled up with zeros to the common point count, so
// value i * points + j still belongs to series i, point j.
std::vector<double> EPlotChart::Flat(bool x) const {
  std::vector<double> flat;
  const std::size_t points = index(Points());
  bool any = false;
  for (const plSeries& s : series) {
    const std::vector<double>& v = x ? s.x : s.y;
    any = any || !v.empty();
    for (std::size_t j = 0; j < points; ++j) flat.push_back(j < v.size() ? v[j] : 0.0);
  }
  // An axis without values in the whole chart gives an empty array and not a row of zeros, so
  // callers can tell the two apart.
  return any ? flat : std::vector<double>();
}

// New points go to the first series, which is made if needed. The axes are appended in separate
// calls, so their lengths may differ in between.
void EPlotChart::Append(bool x, const std::vector<double>& values) {
  if (series.empty()) series.resize(1);
  std::vector<double>& v = x ? series.front().x : series.front().y;
  v.insert(v.end(), values.begin(), values.end());
}

void EPlotChart::SetRealArray(int property, const std::vector<double>& values) {
  if (property == PLOT_APPEND_X || property == PLOT_APPEND_Y) return Append(property == PLOT_APPEND_X, values);
  if (property == PLOT_X_VALUES || property == PLOT_Y_VALUES) return SetFlat(property == PLOT_X_VALUES, values);
  // An empty array removes the property, so it reads as unset and takes no bytes in GetArrayBytes.
  if (values.empty()) m_realArrays.erase(property);
  else m_realArrays[property] = values;
}

std::vector<double> EPlotChart::GetRealArray(int property) const {
  if (property == PLOT_X_VALUES || property == PLOT_Y_VALUES) return Flat(property == PLOT_X_VALUES);
  const auto it = m_realArrays.find(property);
  return it == m_realArrays.end() ? std::vector<double>() : it->second;
}

void EPlotChart::SetIntArray(int property, const std::vector<int>& values) {
  if (property == PLOT_SUBSET_COLOURS) {
    // Colours are kept in the low 24 bits; the mask drops the top byte. Values beyond the last
    // series colour nothing.
    for (std::size_t i = 0; i < values.size() && i < series.size(); ++i)
      series[i].colour = static_cast<uint32_t>(values[i]) & 0xFFFFFF;
  }
  if (values.empty()) m_intArrays.erase(property);
  else m_intArrays[property] = values;
  // The line and point codes decide the look together, so a change to either array works out every
  // series again.
  if (property == PLOT_SERIES_LINE_TYPE || property == PLOT_SERIES_POINT_TYPE) ApplySubsetCodes();
}

std::vector<int> EPlotChart::GetIntArray(int property) const {
  if (property == PLOT_SUBSET_COLOURS) {
    std::vector<int> colours;
    for (const plSeries& s : series) colours.push_back(static_cast<int>(s.colour));
    return colours;
  }
  const auto it = m_intArrays.find(property);
  return it == m_intArrays.end() ? std::vector<int>() : it->second;
}

void EPlotChart::SetStringArray(int property, const std::vector<std::string>& texts) {
  if (property == PLOT_SUBSET_LABELS) {
    // Labels replace the names of all series; a series beyond the end of the list loses its name.
    for (std::size_t i = 0; i < series.size(); ++i) series[i].name = i < texts.size() ? texts[i] : std::string();
    return;
  }
  if (texts.empty()) m_stringArrays.erase(property);
  else m_stringArrays[property] = texts;
}

std::vector<std::string> EPlotChart::GetStringArray(int property) const {
  if (property == PLOT_SUBSET_LABELS) {
    std::vector<std::string> names;
    for (const plSeries& s : series) names.push_back(s.name);
    return names;
  }
  const auto it = m_stringArrays.find(property);
  return it == m_stringArrays.end() ? std::vector<std::string>() : it->second;
}

void EPlotChart::SetRealCell(int property, int i, double value) {
  if (property == PLOT_X_VALUES || property == PLOT_Y_VALUES) {
    const int points = Points();
    // A flat index is split into series and point: with 4 points, index 6 is series 1, point 2.
    // The test for points also prevents a division by zero.
    if (points > 0 && i >= 0) SetRealCell2D(property, i / points, i % points, value);
    return;
  }
  setCell(m_realArrays[property], i, value);
}

void EPlotChart::SetIntCell(int property, int i, int value) {
  if (property == PLOT_SUBSET_COLOURS) {
    if (i >= 0 && index(i) < series.size()) series[index(i)].colour = static_cast<uint32_t>(value) & 0xFFFFFF;
    return;
  }
  setCell(m_intArrays[property], i, value);
  // One cell concerns one series, so the others need no update.
  if (property == PLOT_SERIES_LINE_TYPE || property == PLOT_SERIES_POINT_TYPE) ApplySubsetCodes(index(i));
}

void EPlotChart::SetStringCell(int property, int i, const std::string& text) {
  if (property == PLOT_SUBSET_LABELS) {
    if (i >= 0 && index(i) < series.size()) series[index(i)].name = text;
    return;
  }
  setCell(m_stringArrays[property], i, text);
}

// Other properties are addressed by a flat index. SetRealCell calls back here for x and y values
// alone, so the two do not call each other endlessly.
void EPlotChart::SetRealCell2D(int property, int subset, int point, double value) {
  if (property != PLOT_X_VALUES && property != PLOT_Y_VALUES) {
    SetRealCell(property, subset * Points() + point, value);
    return;
  }
  // A cell cannot add points to the chart. Within the point count, setCell may still lengthen an
  // axis that is shorter than the other or empty.
  if (subset < 0 || index(subset) >= series.size() || point < 0 || point >= Points()) return;
  std::vector<double>& v = property == PLOT_X_VALUES ? series[index(subset)].x : series[index(subset)].y;
  setCell(v, point, value);
}

// Gives the size a caller needs for the array: 8 bytes per real, 4 per integer, and for texts the
// joined string plus its closing zero.
std::size_t EPlotChart::GetArrayBytes(int property) const {
  if (property == PLOT_X_VALUES || property == PLOT_Y_VALUES) return Flat(property == PLOT_X_VALUES).size() * 8;
  if (property == PLOT_SUBSET_LABELS || m_stringArrays.count(property)) return GetStringProperty(property).size() + 1;
  if (property == PLOT_SUBSET_COLOURS) return series.size() * 4;
  if (const auto it = m_realArrays.find(property); it != m_realArrays.end()) return it->second.size() * 8;
  if (const auto it = m_intArrays.find(property); it != m_intArrays.end()) return it->second.size() * 4;
  return 0;
}

std::vector<unsigned char> EPlotChart::StoreSettings() const {
  std::vector<unsigned char> out(std::begin(kMagic), std::end(kMagic));
  putU32(out, kVersion);
  // Collected in a map first, because the count is written before the entries and the legend
  // location must appear once.
  std::map<int, int> ints;
  for (const auto& [p, v] : m_ints)
    if (!isData(p)) ints[p] = v;
  // Written from the member, so the location is saved even if the property was not set.
  ints[PLOT_LEGEND_LOCATION] = legendLocation;
  putU32(out, static_cast<uint32_t>(ints.size()));
  for (const auto& [p, v] : ints) putU32(out, static_cast<uint32_t>(p)), putU32(out, static_cast<uint32_t>(v));
  std::vector<std::pair<int, double>> reals;
  for (const auto& [p, v] : m_reals)
    if (!isData(p)) reals.emplace_back(p, v);
  putU32(out, static_cast<uint32_t>(reals.size()));
  for (const auto& [p, v] : reals) putU32(out, static_cast<uint32_t>(p)), putF64(out, v);
  putU32(out, static_cast<uint32_t>(m_strings.size()));
  for (const auto& [p, s] : m_strings) {
    putU32(out, static_cast<uint32_t>(p));
    putU32(out, static_cast<uint32_t>(s.size()));
    out.insert(out.end(), s.begin(), s.end());
  }
  return out;
}

// Reads the whole block into lists and applies them at the end, so a damaged block leaves the
// chart unchanged. Properties the block does not mention keep their values.
bool EPlotChart::LoadSettings(const unsigned char* block, std::size_t size) {
  if (!block || size < 8 || std::memcmp(block, kMagic, 4) != 0) return false;
  Reader in{block + 4, size - 4};
  if (in.u32() != kVersion) return false;
  std::vector<std::pair<int, int>> ints;
  // 8 bytes is the size of an integer entry, property and value.
  for (uint32_t n = in.count(8); in.ok && n > 0; --n) {
    const int p = static_cast<int>(in.u32());
    ints.emplace_back(p, static_cast<int>(in.u32()));
  }
  std::vector<std::pair<int, double>> reals;
  // A real entry takes 4 bytes for the property and 8 for the value.
  for (uint32_t n = in.count(12); in.ok && n > 0; --n) {
    const int p = static_cast<int>(in.u32());
    reals.emplace_back(p, in.f64());
  }
  std::vector<std::pair<int, std::string>> texts;
  // A text entry takes at least 8 bytes: the property and the length of an empty text.
  for (uint32_t n = in.count(8); in.ok && n > 0; --n) {
    const int p = static_cast<int>(in.u32());
    texts.emplace_back(p, in.text());
  }
  if (!in.ok) return false;
  // The setters are used instead of the maps, so scale flags, limits and the missing value follow
  // the loaded properties.
  for (const auto& [p, v] : ints)
    if (!isData(p)) SetIntProperty(p, v);
  for (const auto& [p, v] : reals)
    if (!isData(p)) SetRealProperty(p, v);
  for (const auto& [p, s] : texts)
    if (!isData(p)) SetStringProperty(p, s);
  return true;
}

// Writes the chart without names for its fields, so RestoreChart must read them in exactly this
// order; a change to one needs the same change in the other.
std::vector<unsigned char> EPlotChart::StoreChart() const {
  std::vector<unsigned char> out(std::begin(kChartMagic), std::end(kChartMagic));
  putU32(out, kVersion);
  const std::vector<unsigned char> settings = StoreSettings();
  // The size lets the reader hand over just this part to LoadSettings and step over it.
  putU32(out, static_cast<uint32_t>(settings.size()));
  out.insert(out.end(), settings.begin(), settings.end());
  for (const std::string* t : {&title, &subtitle, &xTitle, &yTitle}) putText(out, *t);
  // The switches share one number, one bit each: a legend and a fixed y scale give 1 + 4 = 5.
  putU32(out, (showLegend ? 1u : 0u) | (fixedX ? 2u : 0u) | (fixedY ? 4u : 0u) | (fromXMin ? 8u : 0u));
  for (double v : {xMin, xMax, yMin, yMax}) putF64(out, v);
  // The value is written even when none is set, so the layout stays the same; this flag tells 0
  // from unset.
  putU32(out, m_missing ? 1u : 0u);
  putF64(out, m_missing.value_or(0.0));
  putU32(out, static_cast<uint32_t>(series.size()));
  for (const plSeries& s : series) {
    putText(out, s.name);
    putU32(out, s.colour);
    putU32(out, (s.lines ? 1u : 0u) | (s.points ? 2u : 0u) | (s.bars ? 4u : 0u));
    putU32(out, static_cast<uint32_t>(s.pointSize));
    putF64(out, s.barWidth);
    putReals(out, s.x);
    putReals(out, s.y);
  }
  putU32(out, static_cast<uint32_t>(m_realArrays.size()));
  for (const auto& [p, v] : m_realArrays) putU32(out, static_cast<uint32_t>(p)), putReals(out, v);
  putU32(out, static_cast<uint32_t>(m_intArrays.size()));
  for (const auto& [p, v] : m_intArrays) {
    putU32(out, static_cast<uint32_t>(p));
    putU32(out, static_cast<uint32_t>(v.size()));
    for (int i : v) putU32(out, static_cast<uint32_t>(i));
  }
  putU32(out, static_cast<uint32_t>(m_stringArrays.size()));
  for (const auto& [p, v] : m_stringArrays) {
    putU32(out, static_cast<uint32_t>(p));
    putU32(out, static_cast<uint32_t>(v.size()));
    for (const std::string& t : v) putText(out, t);
  }
  return out;
}

// Builds a separate chart from the block and copies it over at the end, so a failure at any point
// leaves this one as it was.
bool EPlotChart::RestoreChart(const unsigned char* block, std::size_t size) {
  if (!block || size < 8 || std::memcmp(block, kChartMagic, 4) != 0) return false;
  Reader in{block + 4, size - 4};
  if (in.u32() != kVersion) return false;
  const uint32_t settingsSize = in.u32();
  // Checked here because LoadSettings trusts the size it is given.
  if (!in.ok || settingsSize > in.left) return false;
  EPlotChart chart;
  if (!chart.LoadSettings(in.at, settingsSize)) return false;
  in.at += settingsSize, in.left -= settingsSize;
  for (std::string* t : {&chart.title, &chart.subtitle, &chart.xTitle, &chart.yTitle}) *t = in.text();
  const uint32_t switches = in.u32();
  // These come after the settings and replace the scale flags that loading them has set.
  chart.showLegend = switches & 1u, chart.fixedX = switches & 2u, chart.fixedY = switches & 4u;
  chart.fromXMin = switches & 8u;
  for (double* v : {&chart.xMin, &chart.xMax, &chart.yMin, &chart.yMax}) *v = in.f64();
  const bool hasMissing = in.u32() != 0;
  const double missing = in.f64();
  if (hasMissing) chart.m_missing = missing;
  // The count is checked against the bytes left before the series are allocated.
  chart.series.resize(in.count(28));
  for (plSeries& s : chart.series) {
    s.name = in.text();
    s.colour = in.u32();
    const uint32_t flags = in.u32();
    s.lines = flags & 1u, s.points = flags & 2u, s.bars = flags & 4u;
    s.pointSize = static_cast<int>(in.u32());
    s.barWidth = in.f64();
    s.x = in.reals();
    s.y = in.reals();
  }
  // 8 bytes is the smallest entry, a property with the count of an empty array; the same holds for
  // the integer and text arrays below.
  for (uint32_t n = in.count(8); in.ok && n > 0; --n) {
    const int p = static_cast<int>(in.u32());
    chart.m_realArrays[p] = in.reals();
  }
  for (uint32_t n = in.count(8); in.ok && n > 0; --n) {
    std::vector<int>& v = chart.m_intArrays[static_cast<int>(in.u32())];
    v.resize(in.count(4));
    for (int& i : v) i = static_cast<int>(in.u32());
  }
  for (uint32_t n = in.count(8); in.ok && n > 0; --n) {
    std::vector<std::string>& v = chart.m_stringArrays[static_cast<int>(in.u32())];
    // An empty text still takes 4 bytes for its length, which limits the number of texts.
    v.resize(in.count(4));
    for (std::string& t : v) t = in.text();
  }
  if (!in.ok) return false;
  // Line style and symbol are not among the series fields. They are worked out again from the line
  // and point codes, so the integer arrays must have been read by now.
  chart.ApplySubsetCodes();
  *this = chart;  // the chart keeps its window
  return true;
}

void EPlotChart::Redraw() const {
  // The setters do not repaint, so several changes can share one call. Without a view this does
  // nothing.
  if (m_view.view) m_view.view->RepaintPlot();
}
