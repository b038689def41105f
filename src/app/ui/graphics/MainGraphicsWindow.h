#pragma once
// The program's main graphics window (window 0): the graphics surface over a status bar that shows
// the coordinates under the cursor. A refresh request redraws at once instead of posting a repaint.
// Closing it asks the application thread whether to quit; it never goes away on its own.
#include <QWidget>

#include <array>
#include <functional>
#include <optional>

#include "app/ui/graphics/MainGraphicsSurface.h"
#include "base/geom/Point3d.h"
#include "core/shell/GraphicsStatus.h"

class CPathlineAnimation;
class QLabel;
class QStatusBar;

// What the status bar shows of the point under the cursor; unknown values show "?".
struct GraphicsPointInfo {
  std::optional<double> x, y, z;
  std::optional<double> function;
  std::optional<int> id;
  std::optional<int> i, j, k;
};

class CMainGraphicsWindow final : public QWidget, public GraphicsStatusTarget {
 public:
  explicit CMainGraphicsWindow(QWidget* parent = nullptr);
  ~CMainGraphicsWindow() override;

  CGraphicsWindow& graphics() { return *surface_; }
  // The coordinates under a window point; the default converts the point with the view.
  void setPointInfoSource(std::function<GraphicsPointInfo(int x, int y)> source) { pointInfo_ = std::move(source); }
  // Writes panes 0 to 5 for a window point.
  void UpdateCoordinatePanes(int x, int y);
  QString paneText(int pane) const;
  QStatusBar* statusBar() const { return statusBar_; }
  const QString& infoText() const { return infoText_; }
  // The tool tip over the status bar's animation pane.
  QString tipText() const;
  CPathlineAnimation& pathlineIndicator() { return *pathlines_; }

  // GraphicsStatusTarget
  void ShowStatusText(const std::string& text) override;
  void KeepInfoText(const std::string& text) override;
  void SetTipText(const std::string& text) override;

  // Room for the scene in any arrangement of the frame's windows.
  QSize sizeHint() const override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  CMainGraphicsSurface* surface_;
  QStatusBar* statusBar_;
  std::array<QLabel*, 6> panes_{};
  QLabel* animationPane_;
  CPathlineAnimation* pathlines_;  // inside the animation pane
  QString infoText_;
  std::function<GraphicsPointInfo(int, int)> pointInfo_;
};
