#pragma once
// The recorded frame file: captured frames kept in one binary file with an index of their offsets,
// read back one by one for the film loop. Record: a 32-bit tag (the frame format code); for
// 0x08000000 the ramp in force (kind, start, span, base colour); then width, height, bytes per row
// and data length (32-bit each) and the rows of 32-bit pixels, top row first; 0x30000000 codes
// the data as (byte, count) runs of at most 255. All numbers little-endian.
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "wingui/draw/WindowTargets.h"

constexpr uint32_t kFramePaletteCode = 0x08000000;
constexpr uint32_t kFrameRunLengthCode = 0x30000000;
constexpr uint32_t kFrameRawCode = 0xA0000000;

// The code new frames are written with (kFramePaletteCode at start).
void drSetFrameFormatCode(uint32_t code);
// Whether drShowStoredFrame stretches a frame over the whole window (off at start: centred).
void drSetFrameStretch(bool stretch);

// Opens the file for reading and writing and indexes its records (a file that does not exist yet is
// made), or makes a new temporary file named "tmp..." in the temporary folder when the name is
// empty (deleted again on close). An open frame file is closed first. Returns the number of
// records, -1 when it cannot be opened.
int drOpenFrameFile(const std::string& name);
// Appends a frame of width x height pixels (colour-record order, rows from the top). Returns the
// new frame's number, -1 without an open frame file, a wrong pixel count or a failed write.
int drWriteFrameImage(int width, int height, const std::vector<uint32_t>& pixels);
// Appends the picture of the graphics window (item -1) or canvas; the new frame count, -1 without
// a frame file, 1 for a missing window.
int drCaptureFrame(int number, int item);
// Behind a palette frame's tag: reads the ramp stored with the frame and sets it when it differs
// from the ramp in force. False when the read fails.
bool drReadFramePalette();
// The picture of frame index with its ramp restored; none for an index beyond the count or a
// damaged record.
std::optional<drBitmap> drReadStoredFrame(int index);
// Stretches the source rectangle of stored frame index into the destination rectangle of the
// picture of the window (item -1) or canvas. 0; 1 for a missing frame or window.
int drDrawStoredFrame(int index, int number, int item, drPixelRect source, drPixelRect destination);
// Draws stored frame index into the window or canvas, stretched over it when the stretch option is
// on, else centred; nothing while a print or export job runs. 0; 1 for a missing frame or window.
int drShowStoredFrame(int index, int number, int item);
// Draws frame index of the frame file centred into the window (item -1) or canvas, then writes it
// to the open film loop as frame index (placed at the loop frame's top-left). The film-loop frame
// counter, or -1 when the frame or the film loop is missing; a missing window only goes undrawn.
int drWriteStoredFrame(int index, int number, int item);
// Closes the file (deleting the temporary file the layer made); 0 on success, -1 otherwise.
int drCloseFrameFile();
int drGetFrameCount();

// The frame the film-loop player shows.
void drSetCurrentFrame(int number);
int drGetCurrentFrame();

// Counts the records of a packed frame file (tags 43 and 44, either byte order). Values are 8
// bytes for size kind 3, else 4. -1 when the file cannot be opened.
int drCountBinaryRecords(const std::string& name, int sizeKind);

// The next n (1..32) bits, most significant first, of a stream of 32-bit words (each byte-swapped
// first when bigEndian); wordIndex and bitOffset are advanced. 0 past the end of the words.
uint32_t ouReadBits(int n, const std::vector<uint32_t>& words, int* wordIndex, int* bitOffset, bool bigEndian);
uint32_t ouSwapInt(uint32_t value);
double ouSwapDouble(double value);

// Reads the next packed frame of the open frame file (from its start for frame 0), sets the ramp
// a "," record carries, draws the picture at the top-left of graphics window number and writes it
// to the film loop as frame frameIndex. The film-loop
// frame counter, or -1 when the record cannot be read or no film loop is open. The swapped form
// packs colours and code words without the unused words, carries a grey in place of the colour
// and is read in the other byte order when its marker is neither "+" nor ",".
int drWritePackedFrame(int frameIndex, int number);
int drWritePackedFrameSwapped(int frameIndex, int number);
// The picture of one packed record read from the stream; none when it is damaged.
std::optional<drBitmap> drReadPackedFrame(std::istream& in, bool swappedForm);
