#pragma once
// A window's picture taken to the clipboard: copied as it stands, or recorded while the program
// draws it again. The recorded picture is this desktop's metafile: the drawing goes into a fresh
// off-screen picture of the window's size on white, which lands on the clipboard at the end with
// its physical size (and, for the enhanced form, its description "TORB Product") carried in the
// image. Every routine runs on the UI thread, called from either thread.
#include <utility>

// Copies the picture of the window (item -1) or canvas to the clipboard as an image. 0, or 1 when
// there is no such window or picture.
int drCopyImageToClipboard(int number, int item);

// Makes the window current and sends its drawing into a fresh picture until drEndMetafile;
// meanwhile the current window cannot change and clearing does nothing. 0, or 1 when there is no
// such window or a recording is already running.
int drBeginMetafile(int number, int item, bool enhanced);
// Puts the recorded picture on the clipboard; the window is current again as before the recording.
// 0, or 1 without a recording.
int drEndMetafile(int number, int ignored, bool enhanced);
// True from drBeginMetafile to drEndMetafile.
bool drIsRecordingMetafile();

// The size of an old-style picture of width x height pixels in hundredths of a millimetre: 15
// per pixel.
std::pair<int, int> drMetafilePictureExtents(int width, int height);
