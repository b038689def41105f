#pragma once
// The MODAEM name file "modaem.nam" and script "modaem.aem", written from the coverages of a MODAEM
// conceptual model into the per-process temporary folder. Every failed model check raises ioError
// with the message the user is shown; the files written so far stay.
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "base/geom/Point3d.h"

class ETreeItem;
class coveragerec;
struct farcrec;
struct fpointrec;
struct fpolyrec;

// What the result readers need to tie MODAEM's elements back to the map.
struct AemElementMaps {
  std::map<int, farcrec*> boundaryArcs;  // boundary element number -> its specified-head arc
  std::map<int, farcrec*> lineSinkArcs;  // line-sink string id (ls1 and ls2) -> its arc
};

using AemWellIds = std::map<const fpointrec*, int>;

// The location of every well by its id, as the last Solve wrote them; the result reader empties it.
std::map<int, Point3d>& aemWellLocations();

// folder is set to the working folder. flowMode: flow extraction instead of traces and dry wells.
void aemWriteInputFiles(std::string& folder, const std::vector<ETreeItem*>& items, bool flowMode, AemElementMaps& maps);

// The sections, for the writer above; coverages in list order.
void aemWriteAquiferSection(std::FILE* file, const std::vector<coveragerec*>& coverages,
                            std::map<int, farcrec*>& boundaryArcs);
void aemWriteAreaSinks(std::FILE* file, const std::vector<coveragerec*>& coverages);
void aemWriteSourcesAndSinks(std::FILE* file, const std::vector<coveragerec*>& coverages, AemWellIds& wellIds,
                             std::map<int, farcrec*>& lineSinkArcs);
// False when no trace line results (nothing is written then).
bool aemWriteTraceSection(std::FILE* file, const std::vector<coveragerec*>& coverages, const AemWellIds& wellIds);
void aemWriteDryWellInquiry(const std::vector<coveragerec*>& coverages, std::FILE* file, const AemWellIds& wellIds);

// Saved positions of the points an outer-edge shift moved.
using AemSavedPositions = std::vector<std::pair<fpointrec*, Point3d>>;
// With saved positions: puts them back (and empties the list). Otherwise moves the points of every
// arc on a coverage's outer polygon by d along the mean right-hand normal, saving each first.
void aemShiftOuterVertices(const std::vector<coveragerec*>& coverages, AemSavedPositions& saved, double d);
// Equal ends: every value becomes the first; otherwise the inner values follow the plan length
// linearly from the first to the last.
void aemInterpolateAlongPolyline(const std::vector<Point3d>& points, std::vector<double>& values);
