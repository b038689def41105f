#pragma once
// The program-wide way of speaking to the user: messages, questions, out-of-memory reports and the
// busy state. Message types: 0 information, 1 question, 2 warning, 3 error; any other shows no icon.
#include <string>

class ProgressControl;

enum MessageType { MSG_INFO = 0, MSG_QUESTION = 1, MSG_WARNING = 2, MSG_ERROR = 3 };

void utMessage(int type, const std::string& text);
// Stores 1 in the flag when OK was pressed, else 0.
void utMessageOkCancel(int type, const std::string& text, unsigned char* flag);
void utMessageOkCancel(int type, const std::string& text, bool* flag);
// 1 yes, 0 no, -1 cancel. Null captions keep the standard button labels.
int utMessageYesNoCancel(int type, const std::string& text, const char* yesCaption = nullptr,
                         const char* noCaption = nullptr, const char* cancelCaption = nullptr);
// Shows a list of errors in one box titled title: the header line, then the text (one message a
// line), as the project reader and writer report what the data-format library collected.
void utShowErrorList(const std::string& text, const std::string& title, const std::string& header);
// Reports an allocation failure in the named routine; the caller decides what to do next.
void utOutOfMemory(const char* routine);
// 1 begin busy, 0 end busy once, 2 clear all busy levels then begin, -1 clear all busy levels.
void utWaitCursor(int mode);
int utEscapePressed();
void utSetProgressWindow(ProgressControl* control);
ProgressControl* utGetProgressWindow();

// The exact text of the out-of-memory report for a routine.
std::string utOutOfMemoryText(const char* routine);
