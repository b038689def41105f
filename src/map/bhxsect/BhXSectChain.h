#pragma once
// Creating cross sections by clicking a chain of boreholes in the graphics window: each click on
// another borehole adds the section from the current one; a double click ends the chain, Backspace or
// Delete take the last section back, Escape (or an invalid borehole) discards them all. A chain holds
// at most 100 boreholes. The picked boreholes show as selected while the chain runs.
#include <functional>
#include <vector>

#include "map/bhxsect/BhXSect.h"
#include "wingui/draw/PolyLineXor2D.h"

// What the chain needs of the window: the borehole under a screen point, and a world point on screen.
struct bxChainView {
  std::function<boreholerec*(int x, int y)> boreholeAt;
  std::function<IntPoint2d(const Point3d& world)> toScreen;
};
// The graphics window's picking and projection.
bxChainView bxGraphicsChainView();

class EXSectChainBuilder : public EPolyLineXor2D {
 public:
  static constexpr int kMaxBoreholes = 100;

  // Starts at the borehole, which is selected.
  EXSectChainBuilder(boreholerec* first, bxChainView view);

  void OnLButtonDown(int x, int y, bool shift, bool ctrl) override;
  void OnLButtonDblClk(int x, int y, bool shift, bool ctrl) override;
  void RemoveLastPoint() override;
  void OnEnter() override {}

  bhxsectlist& pending() { return m_pending; }
  boreholerec* current() const { return m_current; }

 private:
  // Toggles the borehole under the point in the selected boreholes, as a pick does.
  boreholerec* pickAt(int x, int y);
  bool validOrAbort(boreholerec* borehole);

  bxChainView m_view;
  std::vector<Guid> m_guids;  // one per borehole of the chain
  boreholerec* m_current;
  bhxsectlist m_pending;
};

// Selects the borehole when it is not selected yet.
void bxHighlightBorehole(boreholerec* borehole);
// The cross-section tool's click: runs a chain from the borehole there and commits or discards it.
void bxGetPolygon(int x, int y);
// Runs the chain's loop; the window layer installs its tracker, tests a scripted one.
void bxSetChainTracker(std::function<int(EXSectChainBuilder& chain)> tracker);
