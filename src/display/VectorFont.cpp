/*
 * Turns text into line segments in space, using a stroke font read from a stream of numbers. One
 * font record is shared by the functions here: a read first replaces it, then fills it through
 * FontStream and GlyphReader, and a failed read leaves none loaded. ftGenerateFont loads the
 * built-in font when needed, places each character as its own triangle list at a running pen
 * position, and hands the chain of lists to prCombineTriangleLists. A pointer from ftGetFont is
 * therefore valid only until the next read or release.
 */
#include "display/VectorFont.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>
#include <new>
#include <stdexcept>

#include "base/Messages.h"
#include "base/geom/Vectors.h"
#include "base/numerics/HashTables.h"
#include "core/geometry/CombineTriLists.h"
#include "core/geometry/TriList.h"
#include "display/BuiltInFont.h"

namespace {

constexpr int kSegmentType = 4;
constexpr int kSpace = 32;
constexpr int kFirstOutsideCode = 128;

std::unique_ptr<ftFontRecord> font;

// Where a font's numbers come from: false when the source ran out before count numbers.
using FontNumberSource = std::function<bool(int count, double* values)>;

// Running out of numbers throws, which ends the read as a failure.
class FontStream {
 public:
  explicit FontStream(FontNumberSource source) : source_(std::move(source)) {}
  void Read(int count, double* values) {
    if (!source_(count, values)) throw std::out_of_range("font stream ended");
  }
  double Next() {
    double value = 0.0;
    Read(1, &value);
    return value;
  }

 private:
  FontNumberSource source_;
};

// Maps design coordinates to 0..1. The divisions need a positive width and height, which readFont
// checks before it reads a glyph. With minX -10 and width 50, 15 maps to 0.5 and 60 is clamped to
// 1.
struct DesignBox {
  double minX, minY, width, height;
  double x(double v) const { return std::clamp((v - minX) / width, 0.0, 1.0); }
  double y(double v) const { return std::clamp((v - minY) / height, 0.0, 1.0); }
};

// Reads the character blocks into the fresh font; false on a bad code or count.
class GlyphReader {
 public:
  GlyphReader(FontStream& in, const DesignBox& box, int subdivision, utHashTable& table)
      : in_(in), box_(box), s_(subdivision), table_(table) {}

  bool ReadCharacter() {
    const double code = in_.Next();
    if (code < 0 || code >= kFontCharacters) return false;
    const int c = static_cast<int>(code);
    font->advance[static_cast<size_t>(c)] = box_.x(in_.Next());
    const int k = static_cast<int>(in_.Next());
    const int m = static_cast<int>(in_.Next());
    // A negative count ends the block after its advance is stored, so the character still moves
    // the pen. Zero counts go on and store an empty stroke record instead of null.
    if (k < 0 || m < 0) return true;
    auto strokes = std::make_unique<ftStrokeRecord>();
    // Each curve adds s_ segments: 3 strokes and 2 curves at 10 segments per curve make 23.
    strokes->starts.reserve(static_cast<size_t>(k + s_ * m));
    strokes->ends.reserve(static_cast<size_t>(k + s_ * m));
    for (int i = 0; i < k; ++i) {
      const Point3d a = point(), b = point();
      if (!addSegment(*strokes, a, b)) return false;
    }
    for (int i = 0; i < m; ++i) {
      Point3d p[4];
      for (Point3d& q : p) q = point();
      Point3d previous = p[0];
      for (int j = 1; j <= s_; ++j) {
        const Point3d next = j == s_ ? p[3] : bezier(p, static_cast<double>(j) / s_);
        if (!addSegment(*strokes, previous, next)) return false;
        // Each chord starts where the last one ended, so a curve is an unbroken run from p[0] to
        // p[3].
        previous = next;
      }
    }
    strokes->count = static_cast<int>(strokes->starts.size());
    font->strokes[static_cast<size_t>(c)] = std::move(strokes);
    return true;
  }

 private:
  Point3d point() {
    double xy[2];
    in_.Read(2, xy);
    return {box_.x(xy[0]), box_.y(xy[1]), 0.0};
  }
  // The four weights sum to 1, and the control points are already clamped, so the curve stays in
  // the unit box. At t = 0.5 they are 1/8, 3/8, 3/8 and 1/8.
  static Point3d bezier(const Point3d p[4], double t) {
    const double u = 1 - t, a = u * u * u, b = 3 * t * u * u, c = 3 * t * t * u, d = t * t * t;
    return {a * p[0].x + b * p[1].x + c * p[2].x + d * p[3].x, a * p[0].y + b * p[1].y + c * p[2].y + d * p[3].y, 0.0};
  }
  // Returns the point's index in font->points, negative on failure. The size and minimum passed
  // are those of the unit box that point() clamps to, and a position already stored gives its old
  // index.
  int store(const Point3d& p) {
    int found = 0;
    return utHashStoreNode(table_, font->points, p, {1, 1, 1}, {0, 0, 0}, found);
  }
  bool addSegment(ftStrokeRecord& strokes, const Point3d& a, const Point3d& b) {
    const int first = store(a), second = store(b);
    if (first < 0 || second < 0) return false;
    strokes.starts.push_back(first);
    strokes.ends.push_back(second);
    return true;
  }

  FontStream& in_;
  DesignBox box_;
  int s_;
  utHashTable& table_;
};

bool readFont(FontStream& in, int subdivision) {
  const double n = in.Next();
  if (n < 1 || n > kFontCharacters) return false;
  // The unused number must still be consumed, or the box corners would be read one place off.
  in.Next();
  double corners[4];
  in.Read(4, corners);
  DesignBox box{corners[0], corners[1], corners[2] - corners[0], corners[3] - corners[1]};
  // Written as negated comparisons so that a NaN size is rejected too.
  if (!(box.width > 0) || !(box.height > 0)) return false;
  font->baseline = -box.minY / box.height;
  const int characters = static_cast<int>(n);
  // A size estimate of four points per curve segment and character, 5200 for 130 characters at 10
  // segments. The lower bound of 1 keeps it positive when subdivision is 0.
  const int wanted = std::max(subdivision, 1) * characters * 4;
  std::unique_ptr<utHashTable> table = utHashTableInit(wanted);
  if (!table) return false;
  font->points.reserve(static_cast<size_t>(wanted));
  GlyphReader reader(in, box, subdivision, *table);
  for (int i = 0; i < characters; ++i)
    if (!reader.ReadCharacter()) return false;
  return true;
}

void fillCharacter(trilistrec& list, int code, double pen, const Point3d& direction, const Point3d& up,
                   const Point3d& origin, const double anchor[2], double height) {
  list.normals = {{0, 0, 1}};
  list.numNormals = 1;
  const ftStrokeRecord* strokes = font->strokes[static_cast<size_t>(code)].get();
  // A character without strokes, such as one the font never defined, skips the loop and yields a
  // list without points.
  for (int i = 0; strokes && i < strokes->count; ++i) {
    trianglerec segment;
    for (int end = 0; end < 2; ++end) {
      const Point3d& q = font->points[static_cast<size_t>(end == 0 ? strokes->starts[i] : strokes->ends[i])];
      // The pen and q.x are in text heights, the anchor in scaled units, so the anchor comes off
      // after scaling: height 2, pen 1.5, q.x 0.5 and anchor 1 give 2 * 2 - 1 = 3.
      const double u = height * (pen + q.x) - anchor[0];
      const double v = height * (q.y + font->baseline) - anchor[1];
      list.points.push_back({origin.x + v * up.x + u * direction.x, origin.y + v * up.y + u * direction.y,
                             origin.z + v * up.z + u * direction.z});
      segment.corner[end] = list.numPoints++;
    }
    // A segment has two ends but the record three corners, so the last corner repeats the second
    // and the type marks it as a segment.
    segment.corner[2] = segment.corner[1];
    segment.type = kSegmentType;
    list.triangles.push_back(segment);
    ++list.numTriangles;
  }
  soComputeTriListExtents(&list);
}

// One character's segments placed in space, as a list of its own.
trilistrec* placeCharacter(int code, double pen, const Point3d& direction, const Point3d& up,
                           const Point3d& origin, const double anchor[2], double height) {
  trilistrec* list = soInitTriList();
  if (!list) return nullptr;
  try {
    fillCharacter(*list, code, pen, direction, up, origin, anchor, height);
  } catch (const std::bad_alloc&) {
    // The list is not yet linked into the caller's chain, so it has to be freed here;
    // ftGenerateFont catches the rethrown exception, reports it and frees the rest.
    soFreeTriList(list);
    throw;
  }
  return list;
}

}  // namespace

int ftiReadFontNumbers(int count, double* values) {
  static int cursor = 0;
  const std::vector<double>& table = ftBuiltInFont();
  const int size = static_cast<int>(table.size());
  // The wrap comes before the count is checked, so at the end even a request for no numbers
  // rewinds. In a table of 100 with the cursor at 98, asking for 5 copies 2, returns -1 and leaves
  // the cursor at 100; the next call starts from 0.
  if (cursor >= size) cursor = 0;
  if (count < 0) return -1;
  const int copied = std::min(count, size - cursor);
  std::copy_n(table.begin() + cursor, copied, values);
  // A request past the end leaves the cursor at the end, from where the next request wraps.
  const bool within = count <= size - cursor;
  cursor = within ? cursor + count : size;
  return within ? 1 : -1;
}

void ftiFreeCharacterBase() { font.reset(); }

int ftiInitializeCharacterBase() {
  ftiFreeCharacterBase();
  font.reset(new (std::nothrow) ftFontRecord);
  if (font) return 0;
  utOutOfMemory("ftiInitializeCharacterBase");
  return 1;
}

namespace {

int readFontFrom(FontNumberSource source, int subdivision) {
  if (ftiInitializeCharacterBase() != 0) return 1;
  // Remembered so that ftGenerateFont can tell whether the loaded font fits the subdivision asked
  // for.
  font->subdivision = subdivision;
  bool ok = false;
  try {
    FontStream in(std::move(source));
    ok = readFont(in, subdivision);
  } catch (const std::out_of_range&) {
    ok = false;
  } catch (const std::bad_alloc&) {
    utOutOfMemory("ftReadFontFile");
  }
  if (ok) return 0;
  // Drops the partly filled record, so that a later ftGenerateFont reads again instead of using
  // half a font.
  ftiFreeCharacterBase();
  utMessage(MSG_ERROR, "Error reading font file");
  return 1;
}

}  // namespace

int ftReadFontStream(const std::vector<double>& stream, int subdivision) {
  size_t at = 0;
  return readFontFrom(
      [&stream, &at](int count, double* values) {
        // The sign is tested before the cast, which would turn a negative count into a huge one.
        // The subtraction cannot wrap, because at never passes the stream's size. Unlike
        // ftiReadFontNumbers, a request that is too long copies nothing.
        if (count < 0 || static_cast<size_t>(count) > stream.size() - at) return false;
        std::copy_n(stream.begin() + static_cast<std::ptrdiff_t>(at), count, values);
        at += static_cast<size_t>(count);
        return true;
      },
      subdivision);
}

// The built-in font is read from its first number each time, wherever the shared number cursor stands.
int ftReadFontFile(int subdivision) { return ftReadFontStream(ftBuiltInFont(), subdivision); }

const ftFontRecord* ftGetFont() { return font.get(); }

trilistrec* ftGenerateFont(const std::string& text, int subdivision, const Point3d& direction,
                           const Point3d& upHint, const Point3d& origin, const double anchor[2], double height) {
  if (text.empty()) return nullptr;
  // A font loaded through ftReadFontStream stays in use as long as its subdivision matches;
  // otherwise the built-in font replaces it.
  if ((!font || font->subdivision != subdivision) && ftReadFontFile(subdivision) != 0) return nullptr;
  Point3d normal, up;
  // Two cross products make up perpendicular to direction, so the hint need only not be parallel
  // to it. Direction (2,0,0) with hint (0,1,0) gives normal (0,0,1) and up (0,1,0). Direction
  // itself is not normalised, since its length stretches the text.
  gmCrossProduct(direction, upHint, normal);
  gmNormalizeVector(normal, normal);
  gmCrossProduct(normal, direction, up);
  gmNormalizeVector(up, up);

  trilistrec* head = nullptr;
  trilistrec* tail = nullptr;
  double pen = 0.0;
  try {
    // Reading bytes as unsigned keeps codes above 127 from becoming negative array indices.
    for (unsigned char c : text) {
      const int code = c >= kFirstOutsideCode ? kSpace : c;
      trilistrec* list = placeCharacter(code, pen, direction, up, origin, anchor, height);
      if (!list) {
        soFreeTriListChain(head);
        return nullptr;
      }
      (tail ? tail->next : head) = list;
      tail = list;
      pen += font->advance[static_cast<size_t>(code)];
    }
  } catch (const std::bad_alloc&) {
    utOutOfMemory("ftGenerateFont");
    soFreeTriListChain(head);
    return nullptr;
  }
  return prCombineTriangleLists(head);
}
