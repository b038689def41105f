#pragma once
// The plot axes: up to twelve axis lines along the edges of a box around the data, each with ticks,
// tick numbers and a text label, all built as vector-font strokes in the scene. One set of options
// for the whole program; the geometry is derived data, rebuilt on demand after any change.
#include <array>
#include <set>
#include <string>

#include "base/geom/Point3d.h"
#include "core/drawing/DispAtt.h"

struct trilistrec;

enum EAxisTickStyle { kTicksOutside = 0, kTicksInside = 1, kTicksCross = 2 };
enum EAxesOrigin { kAxesWorldOrigin = 0, kAxes3dGridOrigin = 1, kAxes2dGridOrigin = 2 };
enum EAxesScaling { kAxesAutoScale = 0, kAxesManualScale = 1 };

// One axis. Axes 0 to 3 run along x, 4 to 7 along y, 8 to 11 along z.
class plotaxisrec {
 public:
  // The defaults of axis n: on line and ticks in standard colour 1, label and numbers in colour 6,
  // cross ticks, displayed for axes 0, 4 and 8 only, labelled "X", "Y" or "Z" by its direction.
  explicit plotaxisrec(int axis = 0);
  ~plotaxisrec();
  plotaxisrec(const plotaxisrec& other);
  plotaxisrec& operator=(const plotaxisrec& other);

  // Mode 1 writes, 0 reads the keys of axis n (1-based in the keys) in the given section.
  void Exchange(const std::string& section, int axis, int mode);
  // Frees the four chains of built geometry.
  void FreeLists();

  EDispAttLine line;
  EDispAttLine ticks;
  EDispAtt labelAtt;
  EDispAtt numbersAtt;
  Point3d start, end;
  std::string label;
  int labelOrientation = 0;  // 0 parallel to the axis, 1 perpendicular
  int tickStyle = kTicksCross;
  bool labelSizeGiven = false;  // the stored sizes are used unchanged while these are set
  bool tickLengthGiven = false;
  bool numberSizeGiven = false;
  bool displayed = false;
  double labelSize = 5.0;
  double tickLength = 5.0;
  double numberSize = 5.0;
  // Built geometry, chained through the lists' next links and owned here.
  trilistrec* lineLists = nullptr;
  trilistrec* labelLists = nullptr;
  trilistrec* tickLists = nullptr;
  trilistrec* numberLists = nullptr;
};

class plotaxesrec : public EDispAtt {
 public:
  plotaxesrec();
  ~plotaxesrec() override;
  plotaxesrec(const plotaxesrec& other);
  // Copies every option and the axes (not the built geometry nor the drawn set); the target's
  // base attribute becomes dirty and its geometry unbuilt.
  plotaxesrec& operator=(const plotaxesrec& other);

  // Mode 2 sets the defaults, 0 sets them and reads section "Plot Axes Options", 1 writes it.
  void Exchange(int mode);
  // Frees every axis's geometry and clears built; after any change of the options.
  void Invalidate();
  // Rebuilds the box, the ticks and every drawn axis's geometry for the current view.
  void Build();
  // Builds when needed, then draws the displayed axes of the drawn set.
  void Draw();
  // The box of all built geometry; false (extremes at plus and minus the largest double) when the
  // axes are off or nothing is built.
  bool GetExtents(Point3d& min, Point3d& max) const;

  bool exponential = false;
  int origin = kAxesWorldOrigin;
  int coordinateSystem = 0;  // 0 world, 1 local grid coordinates (with a grid origin only)
  int boundingVolume = 0;    // 0 fit to the data, 1 offset from it by 15% each side
  std::array<int, 3> scaling{kAxesAutoScale, kAxesAutoScale, kAxesAutoScale};
  std::array<int, 3> tickCount{0, 0, 0};
  std::array<int, 3> labelEvery{1, 1, 1};
  std::array<double, 3> min{0.0, 0.0, 0.0};
  std::array<double, 3> max{10.0, 10.0, 10.0};
  std::array<double, 3> tickInterval{10.0, 10.0, 10.0};
  std::array<double, 3> firstTick{0.0, 0.0, 0.0};
  std::array<plotaxisrec, 12> axes;
  std::set<int> drawnAxes;  // candidates for drawing in the current view
  bool built = false;

 private:
  using EDispAtt::Exchange;
  void setDefaults();
  void copyOptions(const plotaxesrec& other);
};

// The program's plot-axes options.
plotaxesrec& dpGetPlotAxes();
// Lets the data extents include the built axes (not when annotations are left out).
void dpRegisterPlotAxesExtents();
// Back to the defaults with no geometry (a new start; tests begin clean with it).
void dpResetPlotAxes();

// The world coordinate axis (0 x, 1 y, 2 z) an axis runs along.
inline int axiAxisDirection(int axis) { return axis / 4; }
