#pragma once
// The highlight of one entity: its shape drawn once more over the scene in the selection colour with
// the exclusive-or raster operation, so that drawing the same highlight twice takes it off again. The
// routines of each entity kind live with the kind; this file holds the state they share and the point
// highlight that every kind with points uses.
#include <functional>

class EDispAttLine;

// The highlight state: the selection colour, exclusive-or, no depth writes and the polygon offset on;
// the scope puts back the raster operation, depth writes and the offset. With enter false it does
// nothing, for callers that set the state up themselves.
class dpHighlightScope {
 public:
  explicit dpHighlightScope(bool enter);
  ~dpHighlightScope();
  dpHighlightScope(const dpHighlightScope&) = delete;
  dpHighlightScope& operator=(const dpHighlightScope&) = delete;

 private:
  bool entered_;
  int previousMode_ = 0;
};

// The highlight pen of a line kind: the line two pixels wider in the background colour, points one
// pixel narrower than that, so that it stands out over the drawn line whatever the selection colour.
// False, setting nothing, while the line is off.
bool dpSetBackgroundHighlightLine(EDispAttLine line);

// Module kinds 0..11 as the current module numbers them.
// The point-display size of a module's points (pixels); each module that has points installs its
// source. A kind without one takes the size of the map's feature points (kind 9) and, while the map
// installed none, the selection point size.
void dpSetModulePointSize(int kind, std::function<int()> size);
int dpGetModulePointSize(int kind);
// A point marker of twice the module's point size at the point; kind 12 stands for the current
// module.
void dpHighlightPoint(double x, double y, double z, bool xorFlag, int kind);

// The size of every highlighted point marker of the selection drawing.
constexpr int kSelectionPointSize = 3;

// Forgets the installed point sizes; for tests and a new session.
void dpResetHighlightDrawing();
