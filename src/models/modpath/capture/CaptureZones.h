#pragma once
// Capture zones: the area swept by the pathlines of a group of particles (those started in the cells
// of equally named wells, or in one IBOUND zone) becomes a polygon of a coverage that belongs to the
// particle set. One TIN per group is built from the pathline points, trimmed to the swept area and
// turned into the polygon. The coverages stay in a list of their own until Capture Zone -> Arcs
// hands them to the map.
#include <map>
#include <utility>
#include <vector>

#include "map/features/CoverageList.h"

class EParticle;
class EParticleSet;
class coveragerec;
struct tinrec;
struct vertexrec;

// The group being built: its TIN (null until the first particle), the pathlines as chains of TIN
// vertices, and the vertex of every distinct (x, y) so that shared points become one vertex.
struct mpCaptureGroup {
  tinrec* tin = nullptr;
  std::vector<std::vector<vertexrec*>> polylines;
  std::map<std::pair<double, double>, vertexrec*> vertices;
};

// Grouping options of the particle display ("Delineate by well", "Delineate by zone code").
enum : int { kDelineateByWell = 0, kDelineateByZoneCode = 1 };

// The particles of one capture zone, in set order, and its zone code (0 when grouped by well).
struct mpCaptureZoneGroup {
  int zone = 0;
  std::vector<const EParticle*> particles;
};
// The zones of a set. By well: one per well name, names in text order, with the particles started
// in the cells of the name's wells (in well order); in a steady flow field a forward set uses only
// wells of rate 0 or more and a backward set only pumping wells, by their first-period rates. By
// zone code: one per start-cell IBOUND value, in the order the particles first reach it.
std::vector<mpCaptureZoneGroup> mpGroupCaptureZoneParticles(const EParticleSet& set, int delineation);

// Adds the particle's pathline to the group, making the group's TIN "tin (1)" (the active TIN, with
// no active dataset) on the first call. Each new vertex carries the particle id and the point's
// 0-based index as its tags, so that trimming keeps the edges along a pathline.
void mpiAddSlocToTin(mpCaptureGroup& group, const EParticle& particle);
// Triangulates the group's TIN, forces its pathlines in as edges, peels thin boundary triangles off
// (edges along a pathline stop the peeling), adds the boundary as arcs and a polygon to the coverage
// (the arcs carry the zone) and deletes the TIN. Nothing for a group without a TIN.
void mpiFinishCaptureGroup(mpCaptureGroup& group, coveragerec* coverage, int zone, double thinTriangleRatio);

// Rebuilds the coverages of every MODFLOW particle set with particles, grouping as the particle
// display options say; the active TIN is kept.
void mpBuildCaptureZones();
// Capture Zone -> Arcs: builds the zones and moves their coverages, with tree nodes under the map
// root, to the end of the program's coverage list.
void mpCaptureZonesToArcs();

// The capture-zone coverages not yet handed to the map.
fcoveragelist& mpCaptureZoneCoverages();
// The index of the particle set a capture-zone coverage was built from; -1 for none.
int mpCaptureZoneSet(const coveragerec* coverage);
// True once after a hand-over: the display then shows no zones rather than building them again.
bool mpTakeCaptureZonesHandedOver();
