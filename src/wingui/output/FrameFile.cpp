/*
 * Stores captured frames in a binary file and brings them back as pictures for windows and the
 * film loop. Opening a file scans it into a list of record offsets; writing appends a record and
 * its offset, and reading seeks by that list, so a frame's number is its place in it. The open
 * file, the offsets and the options sit in one shared state. Packed records are a second format,
 * read one after another from the same open file without the offsets, their pixels decoded from a
 * bit stream.
 */
#include "wingui/output/FrameFile.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "base/io/UniqueFileName.h"
#include "wingui/draw/Colors.h"
#include "wingui/draw/DrawState.h"
#include "wingui/draw/WindowTargets.h"
#include "wingui/os/TempFolder.h"
#include "wingui/output/FilmLoop.h"

namespace {

namespace fs = std::filesystem;

struct FrameFileState {
  std::fstream file;
  // A name here makes closeFile delete that file, so it must stay empty for a file the caller
  // named.
  std::string temporaryName;  // set when the layer made the file
  // Each entry is the position of a record's tag, not of its pixels, so a reader has to go through
  // the tag and any ramp first.
  std::vector<std::streamoff> offsets;
  uint32_t formatCode = kFramePaletteCode;
  bool stretch = false;
  int currentFrame = 0;
};

FrameFileState& frames() {
  static FrameFileState state;
  return state;
}

// Shifting the bytes out low first gives the same file on any host: 0x08000000 is stored as 00 00
// 00 08.
void putU32(std::ostream& out, uint32_t value) {
  const unsigned char bytes[4] = {static_cast<unsigned char>(value), static_cast<unsigned char>(value >> 8),
                                  static_cast<unsigned char>(value >> 16), static_cast<unsigned char>(value >> 24)};
  out.write(reinterpret_cast<const char*>(bytes), 4);
}

void putDouble(std::ostream& out, double value) {
  const uint64_t bits = std::bit_cast<uint64_t>(value);
  // The low half goes first, so the eight bytes together are little-endian too; getDouble relies
  // on this order.
  putU32(out, static_cast<uint32_t>(bits));
  putU32(out, static_cast<uint32_t>(bits >> 32));
}

bool getU32(std::istream& in, uint32_t* value) {
  unsigned char bytes[4];
  if (!in.read(reinterpret_cast<char*>(bytes), 4)) return false;
  *value = bytes[0] | bytes[1] << 8 | bytes[2] << 16 | static_cast<uint32_t>(bytes[3]) << 24;
  return true;
}

bool getDouble(std::istream& in, double* value) {
  uint32_t low, high;
  if (!getU32(in, &low) || !getU32(in, &high)) return false;
  *value = std::bit_cast<double>(static_cast<uint64_t>(high) << 32 | low);
  return true;
}

bool isFrameTag(uint32_t tag) { return tag == kFramePaletteCode || tag == kFrameRunLengthCode || tag == kFrameRawCode; }

struct FrameHeader {
  uint32_t width, height, rowBytes, dataLength;
};

bool readHeader(std::istream& in, FrameHeader* h) {
  return getU32(in, &h->width) && getU32(in, &h->height) && getU32(in, &h->rowBytes) && getU32(in, &h->dataLength);
}

// Offsets of the records from the start; stops at the end or at anything but a record tag.
std::vector<std::streamoff> indexRecords(std::fstream& file) {
  std::vector<std::streamoff> offsets;
  file.seekg(0);
  for (;;) {
    const std::streamoff at = file.tellg();
    uint32_t tag;
    if (!getU32(file, &tag) || !isFrameTag(tag)) break;
    // Skips the stored ramp: kind (4 bytes), start (8), span (8) and base colour (4).
    if (tag == kFramePaletteCode) file.seekg(4 + 8 + 8 + 4, std::ios::cur);
    FrameHeader header;
    if (!readHeader(file, &header)) break;
    file.seekg(header.dataLength, std::ios::cur);
    if (!file) break;
    offsets.push_back(at);
  }
  // Reaching the end of the file leaves the stream in a failed state, in which later seeks, reads
  // and writes would do nothing.
  file.clear();
  return offsets;
}

std::vector<unsigned char> pixelBytes(const std::vector<uint32_t>& pixels) {
  std::vector<unsigned char> bytes(pixels.size() * 4);
  for (size_t i = 0; i < pixels.size(); ++i)
    for (int b = 0; b < 4; ++b) bytes[i * 4 + b] = static_cast<unsigned char>(pixels[i] >> (8 * b));
  return bytes;
}

// Runs count bytes, not pixels: 5 5 5 9 becomes 5 3 9 1, and 300 equal bytes become runs of 255
// and 45. A pixel of four different bytes can therefore double in size.
std::vector<unsigned char> runLengthCoded(const std::vector<unsigned char>& data) {
  std::vector<unsigned char> coded;
  for (size_t i = 0; i < data.size();) {
    size_t run = 1;
    while (i + run < data.size() && run < 255 && data[i + run] == data[i]) ++run;
    coded.push_back(data[i]);
    coded.push_back(static_cast<unsigned char>(run));
    i += run;
  }
  return coded;
}

bool runLengthDecoded(const std::vector<unsigned char>& coded, size_t size, std::vector<unsigned char>* data) {
  data->clear();
  for (size_t i = 0; i + 1 < coded.size(); i += 2) data->insert(data->end(), coded[i + 1], coded[i]);
  // The length is the test for damage: runs that add up to more or less than the picture needs are
  // refused.
  return data->size() == size;
}

// ok can turn from true to false here but not back, so one failed step decides the result. The
// stream is closed before the temporary file is removed, since some systems refuse to delete an
// open file.
void closeFile(FrameFileState& state, bool* ok) {
  if (state.file.is_open()) {
    state.file.close();
    *ok = *ok && !state.file.fail();
  }
  if (!state.temporaryName.empty()) {
    // With an error code, remove reports failure by returning false instead of throwing. A
    // temporary file that has already gone also counts as a failure.
    std::error_code error;
    *ok = fs::remove(state.temporaryName, error) && *ok;
    state.temporaryName.clear();
  }
  state.offsets.clear();
}

}  // namespace

void drSetFrameFormatCode(uint32_t code) { frames().formatCode = code; }
void drSetFrameStretch(bool stretch) { frames().stretch = stretch; }

int drOpenFrameFile(const std::string& name) {
  FrameFileState& state = frames();
  bool ok = true;
  closeFile(state, &ok);
  std::string path = name;
  if (path.empty()) {
    const fs::path folder = ouGetTempDirectory();
    path = (folder / ("tmp" + fs::path(ioUniqueFileName("frm", folder.string())).filename().string())).string();
    // Noted before the file is opened, so that closeFile also cleans up after a failed open.
    state.temporaryName = path;
  }
  // A file opened for update must exist: a new one is made empty, an existing one keeps its frames.
  std::error_code error;
  if (!fs::exists(path, error)) std::ofstream(path, std::ios::binary);
  state.file.open(path, std::ios::in | std::ios::out | std::ios::binary);
  if (!state.file.is_open()) {
    closeFile(state, &ok);
    return -1;
  }
  state.offsets = indexRecords(state.file);
  return static_cast<int>(state.offsets.size());
}

int drWriteFrameImage(int width, int height, const std::vector<uint32_t>& pixels) {
  FrameFileState& state = frames();
  if (!state.file.is_open() || width <= 0 || height <= 0 ||
      pixels.size() != static_cast<size_t>(width) * static_cast<size_t>(height))
    return -1;
  std::vector<unsigned char> data = pixelBytes(pixels);
  if (state.formatCode == kFrameRunLengthCode) data = runLengthCoded(data);
  // An earlier read may have left the stream failed or in the middle of the file. Clearing it and
  // seeking to the end makes every frame an append, and the seek is also what a file stream needs
  // between reading and writing.
  state.file.clear();
  state.file.seekp(0, std::ios::end);
  const std::streamoff at = state.file.tellp();
  putU32(state.file, state.formatCode);
  if (state.formatCode == kFramePaletteCode) {
    int kind;
    double start, span;
    drColor base;
    // The ramp is saved with the frame so that reading it back later can restore the colour scale
    // that was in force when it was written.
    drGetPaletteRamp(&kind, &start, &span, &base);
    putU32(state.file, static_cast<uint32_t>(kind));
    putDouble(state.file, start);
    putDouble(state.file, span);
    // Red takes the lowest byte and alpha the highest, the order in which drReadFramePalette
    // unpacks them.
    putU32(state.file, static_cast<uint32_t>(base.red | base.green << 8 | base.blue << 16 | base.alpha << 24));
  }
  for (uint32_t v : {static_cast<uint32_t>(width), static_cast<uint32_t>(height), static_cast<uint32_t>(width * 4),
                     static_cast<uint32_t>(data.size())})
    putU32(state.file, v);
  state.file.write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
  // Flushing brings a write error out before the check below, so a frame gets a number once its
  // bytes have been handed to the system.
  state.file.flush();
  if (!state.file) return -1;
  state.offsets.push_back(at);
  return static_cast<int>(state.offsets.size()) - 1;
}

int drCaptureFrame(int number, int item) {
  if (!frames().file.is_open()) return -1;
  const std::optional<drBitmap> picture = drCreateMemoryCopy(number, item);
  if (!picture) return 1;
  // The stored pixels are in colour-record order, the picture's are not: the swap is its own inverse.
  const drBitmap stored = drBitmapFromPixels(picture->pixels, picture->width, picture->height);
  return drWriteFrameImage(stored.width, stored.height, stored.pixels) < 0 ? -1 : drGetFrameCount();
}

// The stream must stand just behind the tag. On success it is left at the width, where
// drReadStoredFrame goes on with the header.
bool drReadFramePalette() {
  std::fstream& in = frames().file;
  uint32_t kind, packedBase;
  double start, span;
  if (!getU32(in, &kind) || !getDouble(in, &start) || !getDouble(in, &span) || !getU32(in, &packedBase)) return false;
  drColor stored{static_cast<unsigned char>(packedBase), static_cast<unsigned char>(packedBase >> 8),
                 static_cast<unsigned char>(packedBase >> 16), static_cast<unsigned char>(packedBase >> 24)};
  int currentKind;
  double currentStart, currentSpan;
  drColor currentBase;
  drGetPaletteRamp(&currentKind, &currentStart, &currentSpan, &currentBase);
  // The base colour counts for kind 1 alone, and its alpha is not compared.
  const bool baseDiffers = currentKind == 1 && (stored.red != currentBase.red || stored.green != currentBase.green ||
                                                stored.blue != currentBase.blue);
  // The record holds start and span, while the setter takes start and end: start 2 with span 5 is
  // set as 2 to 7.
  if (static_cast<int>(kind) != currentKind || start != currentStart || span != currentSpan || baseDiffers)
    drSetPaletteRamp(static_cast<int>(kind), &stored, start, start + span);
  return true;
}

// Reading a palette frame has a side effect: the ramp in force becomes the one stored with the
// frame.
std::optional<drBitmap> drReadStoredFrame(int index) {
  FrameFileState& state = frames();
  if (!state.file.is_open() || index < 0 || index >= static_cast<int>(state.offsets.size())) return std::nullopt;
  state.file.clear();
  state.file.seekg(state.offsets[static_cast<size_t>(index)]);
  uint32_t tag;
  FrameHeader header;
  if (!getU32(state.file, &tag)) return std::nullopt;
  if (tag == kFramePaletteCode && !drReadFramePalette()) return std::nullopt;
  // Rows carry no padding, so any other row length marks a record that the pixel loop below could
  // not read correctly.
  if (!readHeader(state.file, &header) || header.rowBytes != header.width * 4) return std::nullopt;
  const size_t size = static_cast<size_t>(header.rowBytes) * header.height;
  std::vector<unsigned char> stored(header.dataLength), data;
  if (!state.file.read(reinterpret_cast<char*>(stored.data()), static_cast<std::streamsize>(stored.size())))
    return std::nullopt;
  if (tag == kFrameRunLengthCode) {
    if (!runLengthDecoded(stored, size, &data)) return std::nullopt;
  } else {
    // Uncoded data must have exactly the picture's size; together with the check on decoded runs,
    // this keeps the copy below inside the buffer.
    if (stored.size() != size) return std::nullopt;
    data = std::move(stored);
  }
  std::vector<uint32_t> pixels(size / 4);
  for (size_t i = 0; i < pixels.size(); ++i) std::memcpy(&pixels[i], &data[i * 4], 4);
  // The file has the low byte first, so the copied values are right on a little-endian host and
  // need a swap on a big-endian one.
  if constexpr (std::endian::native == std::endian::big)
    for (uint32_t& p : pixels) p = ouSwapInt(p);
  return drBitmapFromPixels(pixels, static_cast<int>(header.width), static_cast<int>(header.height));
}

int drDrawStoredFrame(int index, int number, int item, drPixelRect source, drPixelRect destination) {
  const std::optional<drBitmap> frame = drReadStoredFrame(index);
  return frame ? drStretchIntoWindow(*frame, number, item, source, destination) : 1;
}

namespace {

// The frame at its own size in the middle of a picture of the window's size.
drPixelRect centredIn(const drBitmap& window, const drBitmap& frame) {
  // A frame larger than the window gets a negative corner: 140 pixels in a window of 100 start at
  // -20.
  return {(window.width - frame.width) / 2, (window.height - frame.height) / 2, frame.width, frame.height};
}

drPixelRect wholeOf(const drBitmap& frame) { return {0, 0, frame.width, frame.height}; }

}  // namespace

// The frame and the window are looked up before the output job is tested, so a missing one gives 1
// even during a job, and the frame's ramp is set although nothing is drawn.
int drShowStoredFrame(int index, int number, int item) {
  const std::optional<drBitmap> frame = drReadStoredFrame(index);
  const std::optional<drBitmap> picture = drCreateMemoryCopy(number, item);
  if (!frame || !picture) return 1;
  // A print or export job draws the scene itself; a frame has no place in it.
  if (drState().outputKind != 0) return 0;
  const drPixelRect target = frames().stretch ? wholeOf(*picture) : centredIn(*picture, *frame);
  return drStretchIntoWindow(*frame, number, item, wholeOf(*frame), target);
}

int drWriteStoredFrame(int index, int number, int item) {
  const std::optional<drBitmap> frame = drReadStoredFrame(index);
  if (!frame) return -1;
  // The window shows each frame as it goes into the loop.
  if (const std::optional<drBitmap> window = drCreateMemoryCopy(number, item))
    drStretchIntoWindow(*frame, number, item, wholeOf(*frame), centredIn(*window, *frame));
  // The same index is used for both files, and the film loop accepts just its next frame, so
  // stored frames have to be written in order from 0.
  return drAddFilmLoopPicture(index, *frame);
}

int drCloseFrameFile() {
  bool ok = true;
  closeFile(frames(), &ok);
  return ok ? 0 : -1;
}

int drGetFrameCount() { return static_cast<int>(frames().offsets.size()); }
void drSetCurrentFrame(int number) { frames().currentFrame = number; }
int drGetCurrentFrame() { return frames().currentFrame; }

uint32_t ouSwapInt(uint32_t value) { return __builtin_bswap32(value); }
double ouSwapDouble(double value) { return std::bit_cast<double>(__builtin_bswap64(std::bit_cast<uint64_t>(value))); }

int drCountBinaryRecords(const std::string& name, int sizeKind) {
  std::error_code error;
  // The size is needed because a file stream can seek past its end without failing; the position
  // is compared with it after each record.
  const auto fileSize = static_cast<std::streamoff>(fs::file_size(name, error));
  std::ifstream in(name, std::ios::binary);
  if (!in || error) return -1;
  uint32_t first;
  if (!in.read(reinterpret_cast<char*>(&first), 4)) return 0;
  // The first tag settles the byte order for the whole file. If it is no known tag after swapping
  // either, the loop below stops at once and the count is 0.
  const bool swapped = first != 43 && first != 44;
  in.seekg(0);
  auto next = [&](uint32_t* value) {
    if (!in.read(reinterpret_cast<char*>(value), 4)) return false;
    if (swapped) *value = ouSwapInt(*value);
    return true;
  };
  const std::streamoff valueSize = sizeKind == 3 ? 8 : 4;
  int count = 0;
  for (uint32_t tag; next(&tag) && (tag == 43 || tag == 44);) {
    // Skips the ramp: kind (4 bytes), start and span (8 each) and three doubles for the colour
    // (24).
    if (tag == 44) in.seekg(4 + 8 + 8 + 24, std::ios::cur);
    uint32_t width, height, n;
    if (!next(&width) || !next(&height) || !next(&n)) break;
    in.seekg(static_cast<std::streamoff>(n) * valueSize, std::ios::cur);
    if (!next(&n)) break;
    in.seekg(static_cast<std::streamoff>(n) * valueSize, std::ios::cur);
    if (!in || in.tellg() > fileSize) break;  // a record cut short is not counted
    ++count;
  }
  return count;
}

uint32_t ouReadBits(int n, const std::vector<uint32_t>& words, int* wordIndex, int* bitOffset, bool bigEndian) {
  uint32_t result = 0;
  for (int taken = 0; taken < n;) {
    // Running out of words gives 0 even when some bits were already taken, and the position stays
    // advanced. The result alone can't tell this from real zero bits, so callers have to watch
    // wordIndex.
    if (*wordIndex < 0 || static_cast<size_t>(*wordIndex) >= words.size()) return 0;
    const uint32_t word = bigEndian ? ouSwapInt(words[static_cast<size_t>(*wordIndex)]) : words[static_cast<size_t>(*wordIndex)];
    const int available = 32 - *bitOffset;
    const int take = std::min(n - taken, available);
    // The left shift and mask drop the bits already used, and the right shift brings the wanted
    // ones down: 8 bits at offset 4 of 0xABCD0000 give 0xBC.
    const uint32_t bits = static_cast<uint32_t>((static_cast<uint64_t>(word) << *bitOffset & 0xFFFFFFFFu) >> (32 - take));
    // Widened to 64 bits because take can be 32, a shift that is undefined on a 32-bit value.
    // Eight bits from offset 28 are joined here from two pieces of four.
    result = static_cast<uint32_t>(static_cast<uint64_t>(result) << take | bits);
    taken += take;
    *bitOffset += take;
    if (*bitOffset == 32) {
      *bitOffset = 0;
      ++*wordIndex;
    }
  }
  return result;
}

namespace {

// Reads 32-bit values and doubles of a packed record, byte-swapped when the file is of the other order.
struct PackedReader {
  std::istream& in;
  bool swap = false;
  bool u32(uint32_t* value) {
    if (!getU32(in, value)) return false;
    // getU32 puts values together as little-endian on any host, so swapping here means the file is
    // big-endian.
    if (swap) *value = ouSwapInt(*value);
    return true;
  }
  bool real(double* value) {
    if (!getDouble(in, value)) return false;
    if (swap) *value = ouSwapDouble(*value);
    return true;
  }
  // count values, each followed by 4 unused bytes unless packed.
  bool list(std::vector<uint32_t>* values, bool packed) {
    uint32_t count;
    // The limit of 67108864 entries keeps a damaged count from asking for a huge block of memory.
    if (!u32(&count) || count > (1u << 26)) return false;
    values->resize(count);
    for (uint32_t& v : *values)
      if (!u32(&v) || (!packed && !in.ignore(4))) return false;
    return true;
  }
};

std::optional<std::vector<uint32_t>> decodePackedPixels(size_t count, const std::vector<uint32_t>& colours,
                                                        const std::vector<uint32_t>& words) {
  // Bits per colour index for size codes 1 to 3. Code 0 stands for the previous index and reads no
  // bits.
  static constexpr int kIndexBits[4] = {0, 4, 8, 32};
  std::vector<uint32_t> pixels;
  pixels.reserve(count);
  int word = 0, offset = 0;
  uint32_t previous = 0;
  auto colourOf = [&](uint32_t index) -> std::optional<uint32_t> {
    if (index >= colours.size()) return std::nullopt;
    return colours[index] & 0x00FFFFFF;
  };
  // Each step starts with a 2-bit operation. 1 to 3 give one pixel with an index of that size
  // code; 0 is a run: one bit picks an 8- or 16-bit count, then comes a 2-bit size code. The bits
  // 00 0 00000101 01 0011 thus mean five pixels of colour 3. Runs may pass from one row into the
  // next.
  while (pixels.size() < count) {
    if (static_cast<size_t>(word) >= words.size()) return std::nullopt;
    const uint32_t operation = ouReadBits(2, words, &word, &offset, false);
    size_t repeat = 1;
    int indexSize = static_cast<int>(operation);
    if (operation == 0) {
      repeat = ouReadBits(ouReadBits(1, words, &word, &offset, false) ? 16 : 8, words, &word, &offset, false);
      indexSize = static_cast<int>(ouReadBits(2, words, &word, &offset, false));
    }
    const uint32_t index = indexSize == 0 ? previous : ouReadBits(kIndexBits[indexSize], words, &word, &offset, false);
    const std::optional<uint32_t> colour = colourOf(index);
    // A run may not go beyond the picture. A count of 0 adds no pixels but still uses up bits, so
    // the loop ends when the words do.
    if (!colour || repeat > count - pixels.size()) return std::nullopt;
    previous = index;
    pixels.insert(pixels.end(), repeat, *colour);
  }
  return pixels;
}

int writePackedFrame(int frameIndex, int number, bool swappedForm) {
  FrameFileState& state = frames();
  if (!state.file.is_open()) return -1;
  state.file.clear();
  // Just frame 0 rewinds; later frames go on where the last read stopped. They must be taken in
  // order, with no other use of the frame file in between.
  if (frameIndex == 0) state.file.seekg(0);
  const std::optional<drBitmap> picture = drReadPackedFrame(state.file, swappedForm);
  if (!picture) return -1;
  const drPixelRect whole{0, 0, picture->width, picture->height};
  // The result is not looked at, so the frame goes into the film loop even if it could not be
  // drawn.
  drStretchIntoWindow(*picture, number, -1, whole, whole);
  return drAddFilmLoopPicture(frameIndex, *picture);
}

}  // namespace

std::optional<drBitmap> drReadPackedFrame(std::istream& in, bool swappedForm) {
  PackedReader read{in};
  uint32_t marker;
  if (!read.u32(&marker)) return std::nullopt;
  // The marker is first tried as little-endian. In the other order 43 arrives as 0x2B000000, which
  // the swapped form turns back, while the plain form refuses it.
  if (marker != 43 && marker != 44) {
    if (!swappedForm) return std::nullopt;
    read.swap = true;
    marker = ouSwapInt(marker);
    if (marker != 43 && marker != 44) return std::nullopt;
  }
  if (marker == 44) {
    uint32_t kind;
    double start, span, red, green, blue;
    if (!read.u32(&kind) || !read.real(&start) || !read.real(&span) || !read.real(&red)) return std::nullopt;
    if (swappedForm) {
      // The two values are still read, because the width follows directly behind them.
      double unused;  // only the first of the triple is used, as a grey
      if (!read.real(&unused) || !read.real(&unused)) return std::nullopt;
      green = blue = red;
    } else if (!read.real(&green) || !read.real(&blue)) {
      return std::nullopt;
    }
    // Clamping comes before the cast, so values outside 0 to 1 can't wrap round in a byte: 1.2
    // gives 255, and 0.5 gives 127.5, rounded to 128.
    auto byte = [](double c) { return static_cast<unsigned char>(std::lround(std::clamp(c, 0.0, 1.0) * 255.0)); };
    drColor base{byte(red), byte(green), byte(blue), 0};
    drSetPaletteRamp(static_cast<int>(kind), &base, start, start + span);
  }
  uint32_t width, height;
  std::vector<uint32_t> colours, words;
  // The colour table comes before the code words, and both lists must be read in that order. The
  // limits on width and height bound the pixel count, which is multiplied as size_t below.
  if (!read.u32(&width) || !read.u32(&height) || width == 0 || height == 0 || width > 65536 || height > 65536 ||
      !read.list(&colours, swappedForm) || !read.list(&words, swappedForm))
    return std::nullopt;
  const auto pixels = decodePackedPixels(static_cast<size_t>(width) * height, colours, words);
  if (!pixels) return std::nullopt;
  return drBitmapFromPixels(*pixels, static_cast<int>(width), static_cast<int>(height));
}

int drWritePackedFrame(int frameIndex, int number) { return writePackedFrame(frameIndex, number, false); }
int drWritePackedFrameSwapped(int frameIndex, int number) { return writePackedFrame(frameIndex, number, true); }
