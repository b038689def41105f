#pragma once
// The program's main graphics window (window 0): the graphics surface over a status bar that shows
// the coordinates under the cursor. A refresh request redraws at once instead of posting a repaint.
#include <QWidget>

#include <array>
#include <functional>
#include <optional>

#include "app/ui/graphics/GraphicsWindow.h"
#include "base/geom/Point3d.h"

class QLabel;
class QStatusBar;

// What the status bar shows of the point under the cursor; unknown values show "?".
struct GraphicsPointInfo {
  std::optional<Point3d> world;
  std::optional<double> function;
  std::optional<int> id;
  std::optional<int> i, j, k;
};

// Files dropped on it are opened one after another, up to the first that cannot be read.
class CMainGraphicsSurface final : public CGraphicsWindow {
 public:
  explicit CMainGraphicsSurface(QWidget* parent);

 protected:
  bool IsRefreshPaused() override;
  int HandleDroppedFiles() override;
};

class CMainGraphicsWindow final : public QWidget {
 public:
  explicit CMainGraphicsWindow(QWidget* parent = nullptr);

  CGraphicsWindow& graphics() { return *surface_; }
  // The coordinates under a window point; the default converts the point with the view.
  void setPointInfoSource(std::function<GraphicsPointInfo(int x, int y)> source) { pointInfo_ = std::move(source); }
  // Writes panes 0 to 5 for a window point.
  void UpdateCoordinatePanes(int x, int y);
  QString paneText(int pane) const;
  QStatusBar* statusBar() const { return statusBar_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  CMainGraphicsSurface* surface_;
  QStatusBar* statusBar_;
  std::array<QLabel*, 6> panes_{};
  std::function<GraphicsPointInfo(int, int)> pointInfo_;
};
