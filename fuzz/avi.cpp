// The AVI reader: header, frame index and every frame, and the merged size of two such inputs.
#include "FuzzInput.h"
#include "wingui/output/AviMerge.h"
#include "wingui/output/AviReader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  AviReader reader;
  if (!reader.open(fuzzInputFile(data, size))) return 0;
  drBitmap picture;
  for (int frame = 0; frame < reader.frameCount() && frame < 64; ++frame) reader.readFrame(frame, &picture);
  for (int layout : {kMergeStacked, kMergeSideBySide})
    avMergedFrameSize(reader.width(), reader.height(), reader.width(), reader.height(), layout);
  return 0;
}
