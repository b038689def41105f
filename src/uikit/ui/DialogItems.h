#pragma once
// Helpers every dialog uses to enable, show, fill, move and link its controls by id, and the data
// exchange functions that go through the kit's numeric edits when the control is one. Those that
// act on one control return false, doing nothing, when the parent has no control with that id.
#include <QString>
#include <initializer_list>
#include <string>

#include "uikit/ui/DataExchange.h"

class QWidget;
struct BuddyValue;

bool dlgEnableItem(QWidget* dialog, int id, bool enable);
bool dlgSetItemEnabled(QWidget* dialog, int id, int enable);
bool dlgEnableItemOn(QWidget* dialog, int id);
bool dlgDisableItem(QWidget* dialog, int id, unsigned char disable);
// Every id of [first, last]; the number of controls found.
int dlgEnableItemRange(QWidget* parent, int first, int last, unsigned char enable);
int dlgDisableItemRange(QWidget* parent, int first, int last, unsigned char disable);
// Whether the check box or radio button with that id is checked; false when there is none.
bool dlgIsChecked(QWidget* dialog, int id);
bool dlgShowItem(QWidget* dialog, int id, int show);
bool dlgShowItemOn(QWidget* dialog, int id);
int dlgShowItemRange(QWidget* parent, int first, int last, unsigned char show);

bool dlgSetItemText(QWidget* parent, int id, const QString& text);
// A kit numeric edit gets SetDouble/SetInt; any other control the formatted text.
bool dlgSetItemDouble(QWidget* dialog, int id, double value, int decimals);
bool dlgSetItemInt(QWidget* dialog, int id, int value);
// Links two numeric controls (edit and slider, or two edits) so each shows the other's value.
bool dlgPairControls(QWidget* dialog, int firstId, int secondId);
// Hands a linked control's value to the parent's control buddyId: a kit buddy takes it, any other
// control shows the number as text. Nothing without a parent or for an id of 0 or less.
void dlgPushBuddyValue(QWidget* parent, int buddyId, const BuddyValue& value);

// Moves the control's left and top by (dx, dy) and its right and bottom by (dx + dw, dy + dh).
bool dlgMoveControl(QWidget* parent, QWidget* control, int dx, int dy, int dw, int dh);
void dlgMoveItem(QWidget* parent, int id, int dx, int dy, int dw, int dh);

void dlgDDXDouble(CDataExchange& dx, int id, double& value, int decimals);
void dlgDDXInt(CDataExchange& dx, int id, int& value);
void dlgDDXText(CDataExchange& dx, int id, std::string& value);
// Check boxes: saving stores 0, 1 or 2 (indeterminate); the byte form stores 1 for any check.
void dlgDDXBoolCheck(CDataExchange& dx, int id, unsigned char& value);
void dlgDDXCheckByte(CDataExchange& dx, int id, unsigned char& value);
// A radio group given by its first button's id: the group is that button and the radio buttons with
// the ids after it that Qt makes exclusive with it (one button group, or one parent), so that a group
// whose ids follow on is left alone; value is the index of the checked one, -1 when none.
void dlgDDXRadio(CDataExchange& dx, int firstId, int& value);
// A radio group given by its buttons' ids, for a group whose ids do not follow on: value is the
// position in ids of the checked one, -1 when none.
void dlgDDXRadio(CDataExchange& dx, std::initializer_list<int> ids, int& value);
// A colour button: loading sets red | green << 8 | blue << 16, saving stores its colour's bytes.
void dlgDDXColor(CDataExchange& dx, int id, unsigned char& red, unsigned char& green, unsigned char& blue);
