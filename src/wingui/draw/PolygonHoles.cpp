/*
 * Cuts a polygon with holes into triangles or outlines through the GLU tessellator and passes the
 * result to a sink. Each point goes in twice: flattened to a common height for the tessellation,
 * and as a drTessVertex with its own height and normal, which is what comes out. GLU calls the
 * callbacks with a pointer to the TessRun, which leads them to the sink and owns the points until
 * the polygon is ended. drPolygonWithHoles3D runs this on the GUI thread with a sink that issues
 * OpenGL calls.
 */
#include "wingui/draw/PolygonHoles.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <array>
#include <cmath>
#include <deque>
#include <memory>

#include "wingui/draw/DrawState.h"
#include "wingui/draw/Primitive.h"
#include "wingui/draw/Textures.h"
#include "wingui/draw/ViewLink.h"
#include "wingui/os/GuiThreadCall.h"

namespace {

struct TessDeleter {
  void operator()(GLUtesselator* tess) const { gluDeleteTess(tess); }
};

// Everything the callbacks see; deques keep the addresses handed to GLU valid until the end.
struct TessRun {
  drTessSink* sink = nullptr;
  // The flattened positions GLU computes with; the sink never sees them.
  drPointList coords;
  // The vertices the sink receives, both the ring points and those made at crossings.
  std::deque<drTessVertex> vertices;
  GLenum error = 0;
};

void GLAPIENTRY onBegin(GLenum type, void* run) { static_cast<TessRun*>(run)->sink->begin(type); }

void GLAPIENTRY onVertex(void* vertex, void* run) {
  static_cast<TessRun*>(run)->sink->vertex(*static_cast<const drTessVertex*>(vertex));
}

void GLAPIENTRY onEnd(void* run) { static_cast<TessRun*>(run)->sink->end(); }

// Only stores the code, since a callback cannot return a failure; drTessellateRings looks at it
// after the polygon has ended.
void GLAPIENTRY onError(GLenum error, void* run) { static_cast<TessRun*>(run)->error = error; }

// Registering it makes GLU hand out plain triangles instead of fans and strips.
void GLAPIENTRY onEdgeFlag(GLboolean, void*) {}

// Makes the vertex GLU needs where edges cross or points merge, as a weighted mean of up to four
// neighbours. Weights of 0.25 on heights 10, 20, 30 and 30 give 22.5.
void GLAPIENTRY onCombine(GLdouble coords[3], void* data[4], GLfloat weight[4], void** out, void* run) {
  TessRun& r = *static_cast<TessRun*>(run);
  drTessVertex made;
  for (int i = 0; i < 4; ++i) {
    // Unused neighbour slots are null.
    if (!data[i]) continue;
    const drTessVertex& v = *static_cast<const drTessVertex*>(data[i]);
    const double w = weight[i];
    made.point = {made.point.x + w * v.point.x, made.point.y + w * v.point.y, made.point.z + w * v.point.z};
    made.normal = {made.normal.x + w * v.normal.x, made.normal.y + w * v.normal.y, made.normal.z + w * v.normal.z};
  }
  // Crossings lie in the plane; x and y come from the tessellator exactly.
  made.point.x = coords[0];
  made.point.y = coords[1];
  const double length = std::sqrt(made.normal.x * made.normal.x + made.normal.y * made.normal.y +
                                   made.normal.z * made.normal.z);
  // A mean of unit normals is shorter than one, so it is scaled back; without normals the length
  // is 0 and the zero vector stays.
  if (length > 0.0) made.normal = {made.normal.x / length, made.normal.y / length, made.normal.z / length};
  r.vertices.push_back(made);
  *out = &r.vertices.back();
}

template <typename F>
_GLUfuncptr callback(F* f) {
  // GLU takes every callback as one generic function type, so the compiler cannot check that a
  // signature fits the code it is registered under.
  return reinterpret_cast<_GLUfuncptr>(f);
}

void contour(GLUtesselator* tess, TessRun& run, const drRing& ring, const drRing* normals, double planeZ) {
  // A normal list shorter than the ring is ignored as a whole, and its vertices get zero normals.
  const bool withNormals = normals && normals->size() >= ring.size();
  gluTessBeginContour(tess);
  for (size_t i = 0; i < ring.size(); ++i) {
    const Point3d& p = ring[i];
    // The height is replaced by the common plane's here; the vertex stored below keeps p.z.
    const Point3d plane = drViewToOffsetSpace(p.x, p.y, planeZ);
    const double point[3] = {plane.x, plane.y, plane.z};
    double* added = drAddPoint3(run.coords, point);
    run.vertices.push_back({drViewToOffsetSpace(p.x, p.y, p.z), withNormals ? (*normals)[i] : Point3d{}});
    gluTessVertex(tess, added, &run.vertices.back());
  }
  gluTessEndContour(tess);
}

class GLSink : public drTessSink {
 public:
  GLSink(bool normals, bool textured, double texCoord) : normals_(normals), textured_(textured), texCoord_(texCoord) {}
  void begin(unsigned type) override { glBegin(type); }
  void vertex(const drTessVertex& v) override {
    // Normal and texture coordinate must come before glVertex3d, which takes over the values
    // current at that moment.
    if (normals_) glNormal3d(v.normal.x, v.normal.y, v.normal.z);
    if (textured_) glTexCoord1d(texCoord_);
    glVertex3d(v.point.x, v.point.y, v.point.z);
  }
  void end() override { glEnd(); }

 private:
  bool normals_, textured_;
  double texCoord_;
};

}  // namespace

double* drAddPoint3(drPointList& list, const double point[3]) {
  list.push_back({point[0], point[1], point[2]});
  return list.back().data();
}

bool drTessellateRings(const drRing& outer, const drRing* outerNormals, const std::vector<drRing>* holes,
                       const std::vector<drRing>* holeNormals, bool outlines, drTessSink& sink) {
  if (outer.size() < 2) return false;
  double meanZ = 0.0;
  for (const Point3d& p : outer) meanZ += p.z;
  // Heights 10, 20 and 30 put the plane at 20; the size check above also rules out a division by
  // zero.
  meanZ /= static_cast<double>(outer.size());

  std::unique_ptr<GLUtesselator, TessDeleter> tess(gluNewTess());
  if (!tess) return false;
  TessRun run;
  run.sink = &sink;
  GLUtesselator* t = tess.get();
  gluTessProperty(t, GLU_TESS_BOUNDARY_ONLY, outlines ? GL_TRUE : GL_FALSE);
  // The rings are tessellated in a horizontal plane; a normal taken from the vertices' lighting
  // normals could project them edge-on and lose the polygon.
  gluTessNormal(t, 0.0, 0.0, 1.0);
  // The _DATA variants pass on the pointer given to gluTessBeginPolygon, so no global state is
  // needed.
  gluTessCallback(t, GLU_TESS_BEGIN_DATA, callback(onBegin));
  gluTessCallback(t, GLU_TESS_VERTEX_DATA, callback(onVertex));
  gluTessCallback(t, GLU_TESS_END_DATA, callback(onEnd));
  gluTessCallback(t, GLU_TESS_ERROR_DATA, callback(onError));
  gluTessCallback(t, GLU_TESS_COMBINE_DATA, callback(onCombine));
  if (!outlines) gluTessCallback(t, GLU_TESS_EDGE_FLAG_DATA, callback(onEdgeFlag));

  gluTessBeginPolygon(t, &run);
  contour(t, run, outer, outerNormals, meanZ);
  // The winding rule stays at GLU's default, odd: a spot inside the outer ring and one hole counts
  // two and is left out, whichever way the rings turn.
  if (holes) {
    for (size_t h = 0; h < holes->size(); ++h) {
      // The normals list may be shorter than the list of holes; the remaining holes go without.
      const drRing* normals = holeNormals && h < holeNormals->size() ? &(*holeNormals)[h] : nullptr;
      if ((*holes)[h].size() >= 2) contour(t, run, (*holes)[h], normals, meanZ);
    }
  }
  gluTessEndPolygon(t);
  // False here may come after output has already reached the sink, unlike the early returns.
  return run.error == 0;
}

int drPolygonWithHoles3D(const drRing& outer, const drRing* outerNormals, const std::vector<drRing>* holes,
                         const std::vector<drRing>* holeNormals, int filled, double value) {
  return ouCallInGuiThread([&] {
    if (outer.size() < 2) return 0;
    // An open glBegin block must end first, as glPushAttrib and glPolygonMode are not allowed
    // inside one.
    drClosePrimitive();
    if (!drCurrentGLRecord()) return 0;
    glPushAttrib(GL_POLYGON_BIT);
    // Earlier outlined primitives set GL_LINE and leave it so; filled triangles would then show as
    // wire.
    glPolygonMode(GL_FRONT_AND_BACK, filled ? GL_FILL : GL_LINE);
    // One value serves the whole polygon, so each vertex gets the same ramp coordinate.
    GLSink sink(outerNormals != nullptr, drIsColorTextureOn() != 0, drValueToRampCoordinate(value));
    drTessellateRings(outer, outerNormals, holes, holeNormals, !filled, sink);
    glPopAttrib();
    return 0;
  });
}
