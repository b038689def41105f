#pragma once
// Step 1's preview: an arrow at each column break (or aligned column start) above five lines of the
// file in a fixed-pitch font. In fixed-width mode a character ruler lies under the arrows, a click
// adds a break, a double click removes one, a picked break follows the pointer once it leaves the
// break's place, and a break dragged off either side goes.
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

class TextPreviewCanvas : public QWidget {
 public:
  TextPreviewCanvas(int id, QWidget* parent);

  void SetLines(const std::vector<std::string>& lines, const std::vector<int>& arrows);
  // Break editing on (fixed width) or off; the breaks edited and the call after each change.
  void SetBreakEditing(std::vector<int>* breaks, std::function<void()> changed);
  void SetOffset(int characters);
  int CharWidth() const;
  int VisibleCharacters() const;
  int LongestLine() const;

  // The mouse actions, at x pixels from the widget's left.
  void ClickAt(int x);
  void DoubleClickAt(int x);
  // Moves the break picked by the last click to the pointer's column.
  void DragTo(int x);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  int ColumnAt(int x) const;

  std::vector<std::string> m_lines;
  std::vector<int> m_arrows;
  std::vector<int>* m_breaks = nullptr;
  std::function<void()> m_changed;
  int m_offset = 0;
  int m_dragged = -1;
};
