#pragma once
// Named display lists of the current window. Recording a name again recompiles its list and moves
// it to the end of the drawing order; a repaint replays the shown lists in order, with the list
// "selections" always last. At most one list is recorded at a time, for the whole layer.
#include <string>

// 1 when recording started; 0 without a current OpenGL record or when no list could be made.
int drBeginDisplayList(const std::string& name, unsigned char shown);
int drBeginDisplayList(const std::string& name);  // hidden
int drEndDisplayList();
bool drIsRecordingDisplayList();
void drDrawDisplayLists();
void drCallDisplayList(const std::string& name);
// 0 found, 1 not found or no current record.
int drShowDisplayList(const std::string& name, unsigned char moveToEnd);
// 0 when it was shown, 1 when already hidden, not found or no current record.
int drHideDisplayList(const std::string& name);
// 1 deleted, 0 not found, no current record, or the list is being recorded.
int drDeleteDisplayList(const std::string& name);
// Switches depth writes off (on = 1) or back on; while a list is recorded, only marks the list to be
// replayed without depth writes. Returns 1 when depth writes were off before the call.
int drSetDepthWriteOff(unsigned char on);
void drResetDisplayListState();
