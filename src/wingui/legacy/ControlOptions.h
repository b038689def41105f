#pragma once
// Settings of single controls of legacy dialogs by dialog number and item id: colour, font, the
// program's own flag bits, the picture, the scroll step and the caption, and the kind of an item.
// Each returns 0 when done and 1 when the dialog or the control is missing, unless said otherwise.
#include <string>

struct controlrec;

// The control's background in a grey of the level (0 black to 255 white). wnSetControlGreyLevel
// does the same and answers 0 whatever happened.
int wnSetControlGrey(int number, int item, int level);
int wnSetControlGreyLevel(int number, int item, int level);
// With bit 0x80 of flags set the control gets its mark (CONTROL_MARK).
int wnMarkControl(int number, int item, int flags);
// Sets or clears the control's option bit (CONTROL_OPTION).
int wnSetControlFlag(int number, int item, bool flag);
// Drops the control's picture and its bound kind; nothing for item -1.
int wnClearControlImage(int number, int item);
// A fixed-pitch font 12 pixels high for the control; the control is not redrawn.
int wnSetControlFixedFont(int number, int item);
// Takes the control's own font away: it shows its dialog's font again.
int wnDeleteControlFont(int number, int item);
// The scroll step of a scroll bar (0 = computed); the dialog and the control record are made when
// absent, so a step may be set before the dialog shows.
int wnSetStep(int number, int item, double step);
// The caption shown by the control.
int wnSetItemText(int number, int item, const std::string& text);

// Draws the frame of the control's look round it again, or with erase paints it over in the face
// colour until it is drawn again; 1 for a null record or one without control.
int wnDrawControlFrame(controlrec* control, bool erase);

// The kind of an item: for item -1 a dialog 7 and a graphics window 8; static texts 6, edits 4,
// push and icon buttons 1, check boxes 5, radio buttons 12, combo and list boxes 9, scroll bars 17
// when upright and 2 when lying, frame rectangles 11, canvases 3, radio groups 13; -1 for anything
// else and for a missing window or control.
int wnGetItemKind(int number, int item);
// The same into kind; 0, or 1 when the kind is -1.
int wnGetItemKindTo(int number, int item, int* kind);
