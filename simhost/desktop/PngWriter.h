// A minimal PNG encoder for screenshots: 8-bit RGB, the image data deflated by zlib at its best
// compression. Rows are left unfiltered: the panel's flat colours compress best as they are
// (a Sub, Up or Paeth filter, or the best of them per row, made each picture 10 to 30 % larger).
// The same pixels always give the same bytes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The whole file for an image of width x height pixels, rgb holding 3 bytes per pixel, rows
// from the top. Empty when the sizes do not match or a side is 0.
std::vector<uint8_t> EncodePng(uint32_t width, uint32_t height, const std::vector<uint8_t>& rgb);

// Encodes and writes the file; false when there is nothing to encode or the file cannot be
// written.
bool WritePng(const std::string& path, uint32_t width, uint32_t height,
              const std::vector<uint8_t>& rgb);
