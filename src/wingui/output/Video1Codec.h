#pragma once
// Microsoft Video 1 ("MSVC", also tagged "CRAM") in its 16-bit form: the picture is cut into 4 x 4
// blocks, coded from the bottom-left block row by row upwards, each block as one colour, two colours
// or two colours per 2 x 2 quadrant, over 15-bit RGB (5 bits a channel). Every frame this encoder
// writes is a key frame; the decoder also takes the skip codes of delta frames written by others.
#include <cstdint>
#include <vector>

#include "wingui/draw/WindowImage.h"

// The coded frame. Width and height must be multiples of 4 (the AVI writer pads its frames).
std::vector<unsigned char> avEncodeVideo1(const drBitmap& frame);
// Decodes a frame over the previous picture (skipped blocks keep their pixels). frame must already
// have the stream's size; false when the data end before every block is coded.
bool avDecodeVideo1(const unsigned char* data, size_t size, drBitmap* frame);
// A screen pixel (0x00RRGGBB) as Video 1 stores it and back.
uint16_t avToRGB555(uint32_t pixel);
uint32_t avFromRGB555(uint16_t colour);
