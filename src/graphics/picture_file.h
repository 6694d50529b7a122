// Picture files of a block of 0x00BBGGRR pixels (row by row from the top), for builds whose
// toolkit brings no image encoders.
#pragma once

#include <span>
#include <string>

#include "graphics/canvas.h"

namespace vesk {

// A PNG file: 8-bit RGB, deflated with the fixed Huffman codes of the format, which shrinks the
// long runs of one colour that drawings are made of.
std::string EncodePng(int width, int height, std::span<const Color> pixels);

// A BMP file: 24-bit, uncompressed.
std::string EncodeBmp(int width, int height, std::span<const Color> pixels);

}  // namespace vesk
