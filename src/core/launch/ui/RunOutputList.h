#pragma once
// The output list of a run dialog: a new line goes at the end, and once it lies more than a page
// (and less than two) below the top line the list pages forward to keep it in sight. The list keeps
// the last kRunOutputLines lines, each cut to kRunOutputLineLength characters, so that a program
// printing without end (or binary output) neither slows the dialog nor fills the memory.
class QListWidget;
class QString;

constexpr int kRunOutputLines = 2000;
constexpr int kRunOutputLineLength = 500;

// farBack: what a list scrolled back two pages or more does with a new line: jump to it (Follow),
// or stay where the user looks (Stay).
enum class RunOutputFarBack { Follow, Stay };

void lnAddRunOutputLine(QListWidget* list, const QString& text, int pageLines,
                        RunOutputFarBack farBack = RunOutputFarBack::Follow);
