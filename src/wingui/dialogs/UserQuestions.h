#pragma once
// The program-wide forms of the layer's value questions, for code that speaks to the user through
// the ut routines. Each forwards unchanged; true when the user confirmed, the value replaced only then.
#include <string>

// Callers pass digits -1, an ignored 0 and edit flags 4.
bool utAskReal(double& value, int digits, double minimum, double maximum, const std::string& prompt,
               const std::string& title, int unused, int editFlags);
// The same question with automatic digits and the usual edit flags.
bool utAskDouble(double& value, double minimum, double maximum, const std::string& prompt, const std::string& title);
bool utAskInt(int& value, int minimum, int maximum, const std::string& prompt, const std::string& title, int unused);
// buffer holds at least 1024 bytes; cancelled (may be null) tells whether the user cancelled.
bool utAskText(const std::string& title, const std::string& prompt, char* buffer, bool* cancelled);
bool utAskString(const std::string& title, const std::string& prompt, std::string& text, bool* cancelled);
