#pragma once
// The drop-down list that edits a list cell in place: it opens dropped down on the cell's options
// with the current text chosen, and in drop-down-list style a choice or closing the drop-down ends
// the edit.
#include <QComboBox>
#include <string>
#include <vector>

class CInPlaceList : public QComboBox {
  Q_OBJECT
 public:
  // editable: drop-down style, where free text may be typed into the list's edit field.
  CInPlaceList(QWidget* parent, const std::vector<std::string>& options, bool editable);

  // The first option that begins with the text is chosen; without one an editable list shows the
  // text in its edit field.
  void SetInitialText(const QString& text);
  // An editable list's edit field as the key that opened it wants it: the mouse, Enter and Backspace
  // put the caret after the text (Backspace then takes its last character), any other key selects
  // the whole text, which a typed character then replaces.
  void SelectForFirstKey(int key);
  QString initialText() const { return m_initialText; }
  // The widest option plus a scroll bar and a "0", at most 200 pixels.
  int GetCorrectDropWidth() const;
  // The text the edit ends with: the box's text, or in drop-down-list style with no option chosen
  // the cell's own text, so that closing the list never blanks the cell.
  QString EndEditText() const;

 signals:
  // Drop-down-list style: a choice was made or the drop-down closed without one; sent once.
  void editEnded();
  // Ctrl with Page Up, Page Down or an arrow, or in the open drop-down Tab, Shift+Tab or Enter: the
  // edit ends and the grid moves on with the key.
  void navigated(int key);

 protected:
  void showEvent(QShowEvent* event) override;
  void showPopup() override;
  void keyPressEvent(QKeyEvent* event) override;
  // Watches the drop-down: its close-up and the Ctrl-navigation keys pressed while it is open.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void EndEdit();
  void Navigate(int key);
  int EndingKey(const QKeyEvent& event) const;

  QString m_initialText;
  bool m_droppedOnce = false;
  bool m_ended = false;
  int m_highlighted = -1;  // the option the user moved to in the open drop-down
};
