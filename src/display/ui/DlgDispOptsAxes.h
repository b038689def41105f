#pragma once
// The "Plot Axes" page of the display options: the plot-axes switch, origin, coordinate system,
// bounding volume and number notation, the table of scales per direction, and a preview of the
// axes in which an axis is shown, hidden or edited by clicking it. Edits the options in place.
#include <array>
#include <optional>

#include "core/view/ViewFit.h"
#include "display/PlotAxes.h"
#include "uikit/sheet/ui/GridNotifyHandler.h"
#include "uikit/ui/PropertyPageZELT.h"

class CSpreadSheetZELT;
class CGLCanvasZELT;
class QPoint;

class CDlgDispOptsAxes : public CPropertyPageZELT, public GridNotifyHandler {
 public:
  explicit CDlgDispOptsAxes(plotaxesrec& options, QWidget* parent = nullptr);

  // After any change: reads the controls back, rebuilds the axes for the graphics window's view,
  // repaints the preview and fills the table again.
  void Refresh();
  // A table edit: stores the cell; a tick interval of 0 or below is refused (the old text returns).
  int OnGridNotify(QWidget* grid, int code, int row, int column) override;
  void OnCanvasDraw(int controlId, int width, int height, QPainter* painter, CCanvasWindowZELT* canvas) override;

  // The last axis of the drawn set whose picture in the preview lies within 5 pixels; -1 if none.
  int PickAxis(int x, int y) const;
  // 1 shows or hides the axis, 2 edits it in the "Axes Display" dialog; then the page refreshes.
  void RunAxisCommand(int axis, int command);
  // The axis under the mouse is the picked one, drawn highlighted.
  void OnPreviewMove(const QPoint& at);
  int PickedAxis() const { return m_picked; }
  // A right click opens the axis's menu, a double click its dialog, when an axis is picked.
  void OnPreviewClick(const QPoint& at, const QPoint& global, bool doubleClick);

  CSpreadSheetZELT* Grid() const { return m_grid; }
  CGLCanvasZELT* Preview() const { return m_preview; }

 protected:
  bool OnInitDialog() override;
  void DoDataExchange(CDataExchange& dx) override;

 private:
  void fillGrid();
  void enableControls();

  plotaxesrec& m_options;
  CSpreadSheetZELT* m_grid;
  CGLCanvasZELT* m_preview;
  viewparamsrec m_view;  // the graphics window's view, which the preview follows
  struct ScreenSegment {
    double x1, y1, x2, y2;
  };
  std::array<std::optional<ScreenSegment>, 12> m_onScreen;
  int m_picked = -1;
  bool m_filling = false;
};
