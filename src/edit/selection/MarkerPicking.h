#pragma once
// Picking whole objects by the marker drawn at their centre: TINs, scatter point sets and solids. A marker
// is caught when the click lies within 20 pixels of it in x and in y (a box, not a circle); the
// closest wins and, on equal distances, the earlier in its list. Markers falling on the same pixel
// as the chosen one are offered to the user one by one, latest in the list first.
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "base/geom/Point3d.h"

struct tinrec;
struct scatterrec;
struct scatterlisttype;
struct solidrec;

// The search over markers given in list order, caught within pixels each way. With ask, markers on
// the chosen one's pixel are offered with the question, whose "%s" takes name(index); the first Yes
// is picked and marks the project changed. The index picked, or -1 (also when every offer is declined).
int seiFindClosestMarker(int x, int y, const std::vector<Point3d>& markers, double pixels, bool ask,
                         const std::string& question, const std::function<std::string(std::size_t)>& name);

// The TIN whose centre is closest to the click (x, y in window pixels); asks among coincident TINs
// only with ask. found false (and the TIN null) when nothing was picked.
void seiFindClosestTin(int x, int y, tinrec*& tin, bool& found, bool ask);
// Adds the picked TIN to the selection (never removes it) and, when asked, makes it active.
void sePickTin(int x, int y, bool makeActive);

// The same over one list of scatter sets; always asks among coincident sets.
void seFindClosestScatteredDataSet(int x, int y, const scatterlisttype& list, scatterrec*& set, bool& found);
// With "Select Scatter Point Set(s)" current: flips the picked set of that tool's list and, when
// asked, makes it the list's active set.
void sePickScatteredDataSet(int x, int y, bool makeActive);

// The solid whose centre is closest to the click; always asks among coincident solids.
void seFindClosestSolid(int x, int y, solidrec*& solid, bool& found);
