#pragma once
// The window side of a control in a legacy dialog, as the value bindings see it: its class and its
// content (text, check state, chosen item, checked radio button). Implemented by the Qt controls
// and, in tests, by plain objects.
#include <string>
#include <vector>

class LegacySheet;

enum class LegacyClass {
  Static,
  Edit,
  PushButton,
  CheckBox,
  RadioButton,
  ComboBox,
  ListBox,
  ScrollBar,
  RadioGroup,
  SpreadSheet,
  Canvas,      // "CanvasWndCls"
  IconButton,  // "IconButtonCls"
  Frame,       // the frame rectangle of custom dialogs
  Other,
};

class LegacyControl {
 public:
  virtual ~LegacyControl() = default;
  virtual LegacyClass controlClass() const = 0;
  virtual std::string text() const { return {}; }
  virtual void setText(const std::string&) {}
  // Check boxes and radio buttons: 0 clear, 1 checked.
  virtual int check() const { return 0; }
  virtual void setCheck(int) {}
  // Lists and combo boxes: the item data of the chosen item (-1 none); choosing by item data.
  virtual int chosenData() const { return -1; }
  virtual void chooseData(int) {}
  // Lists and combo boxes: the items' texts; replacing them all, each with its position as data.
  virtual std::vector<std::string> itemTexts() const { return {}; }
  virtual void setItems(const std::vector<std::string>&) {}
  // Lists and combo boxes: selects the item at the position, none for -1; false (nothing changed)
  // for a position that names no item.
  virtual bool selectPosition(int) { return false; }
  // List boxes: the caret on the item at the position, the selection left alone.
  virtual void setCaret(int) {}
  // Combo boxes: the drop-down list at least this many average characters of its font wide.
  virtual void setDropDownWidth(int) {}
  // Edits: the selected characters (start, count), and selecting characters start .. start + count.
  virtual void selection(int& start, int& count) const { start = count = 0; }
  virtual void selectText(int, int) {}
  // Radio groups: the position of the checked button (-1 none); checking one by position.
  virtual int checkedButton() const { return -1; }
  // False, changing nothing, for a position outside the group.
  virtual bool checkButton(int) { return false; }
  // The item id of the next control of this control's dialog group (wrapping round to the group's
  // first), as the dialog's tab order groups them; the control's own id when it is alone.
  virtual int nextInGroup() const = 0;
  // Spreadsheets: the cells; null for every other control.
  virtual LegacySheet* sheet() { return nullptr; }
  virtual void redraw() {}
  // Gives the control the keyboard focus, selecting all its text when asked (edits).
  virtual void takeFocus(bool /*selectAll*/) {}
  // Scroll bars: the thumb position (0..65535) and whether the bar stands upright.
  virtual int thumb() const { return 0; }
  virtual void setThumb(int) {}
  virtual bool vertical() const { return false; }
  // Scroll bars bound to a text: shows it in the control before the bar in its dialog group.
  virtual void setLabelText(const std::string&) {}
  // Icon buttons: 0 up, 1 pressed, 2 latched.
  virtual int look() const { return 0; }
  virtual void setLook(int) {}
  // Shows or hides the control; lets it take input or not (the Qt controls get both from
  // LegacyWidget).
  virtual void setShown(bool) {}
  virtual void setUsable(bool) {}
  // The background in a grey of the level (0 black to 255 white).
  virtual void setGrey(int) {}
  // A fixed-pitch font 12 pixels high; and back to the dialog's font.
  virtual void setFixedFont() {}
  virtual void resetFont() {}
  // Spreadsheets: the first column and row shown.
  virtual void setSheetOrigin(int, int) {}
};
