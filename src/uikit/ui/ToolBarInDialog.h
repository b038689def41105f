#pragma once
// The flat tool bar of the kit: buttons from a tool-bar resource (ToolBarResources.h), pictures for
// the normal, hot and disabled looks from bitmap strips whose key colour becomes the button face,
// and the first line of each command string as status-bar prompt and tool tip.
#include <QColor>
#include <QPixmap>
#include <QToolBar>
#include <vector>

// The strip with every pixel of the key colour turned into the face colour.
QImage kitKeyToFace(QImage strip, QColor key, QColor face);
// The pictures of a strip, left to right, each of the given size; none for a null strip.
std::vector<QPixmap> kitToolBarPictures(const QImage& strip, QSize size);

class CToolBarInDialog : public QToolBar {
 public:
  explicit CToolBarInDialog(QWidget* parent);

  // Replaces the buttons by those of the resource; false when there is no such resource.
  bool LoadToolBar(int resourceId);
  // Gives the buttons the pictures of three bitmap strips (one picture per button, separators
  // skipped): the normal look, the look under the mouse and the disabled look.
  void SetImages(int normalId, int hotId, int disabledId, QColor key, int imageWidth, int imageHeight);
  // The command id of a button (by index, separators counted); 0 for a separator or no button.
  int CommandOf(int index) const;
  // Gives a button the command of another: its id, prompt and tip (not its picture).
  static void CopyCommand(const QAction& from, QAction& to);

 protected:
  void mouseMoveEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  void ShowPrompt(QAction* action);
};
