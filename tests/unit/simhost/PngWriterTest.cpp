// The screenshot encoder: its files read back chunk by chunk with their checksums, and their
// image data inflated by zlib back to the very pixels, small for a picture of the panel.
#include <gtest/gtest.h>

#include <zlib.h>

#include <cstring>
#include <string>

#include "simhost/desktop/PngWriter.h"

namespace {

uint32_t BigEndianAt(const std::vector<uint8_t>& bytes, size_t at) {
    return uint32_t{bytes[at]} << 24 | uint32_t{bytes[at + 1]} << 16 |
           uint32_t{bytes[at + 2]} << 8 | bytes[at + 3];
}

struct Chunk {
    std::string type;
    std::vector<uint8_t> data;
};

// Splits a file into its chunks, failing the test on a bad CRC or a chunk cut short.
std::vector<Chunk> Chunks(const std::vector<uint8_t>& png) {
    std::vector<Chunk> chunks;
    size_t at = 8;
    while (at + 12 <= png.size()) {
        const uint32_t length = BigEndianAt(png, at);
        if (at + 12 + length > png.size())
            break;
        Chunk chunk{std::string(png.begin() + at + 4, png.begin() + at + 8),
                    std::vector<uint8_t>(png.begin() + at + 8, png.begin() + at + 8 + length)};
        const uLong crc = crc32(crc32(0, Z_NULL, 0), &png[at + 4], length + 4);
        EXPECT_EQ(crc, BigEndianAt(png, at + 8 + length)) << chunk.type;
        chunks.push_back(chunk);
        at += 12 + length;
    }
    EXPECT_EQ(png.size(), at) << "the last chunk ends the file";
    return chunks;
}

// What a reader sees: the header's sizes and the pixels, rows from the top. The image data
// of every IDAT chunk is one zlib stream; inflating it checks its Adler-32.
struct Decoded {
    uint32_t width = 0, height = 0;
    std::vector<uint8_t> rgb;
};

Decoded Decode(const std::vector<uint8_t>& png) {
    Decoded image;
    if (png.size() < 8 || std::memcmp(png.data(), "\x89PNG\r\n\x1A\n", 8) != 0) {
        ADD_FAILURE() << "no PNG signature";
        return image;
    }
    std::vector<Chunk> chunks = Chunks(png);
    if (chunks.size() < 3 || chunks.front().type != "IHDR" || chunks.back().type != "IEND") {
        ADD_FAILURE() << "not IHDR first and IEND last";
        return image;
    }
    const std::vector<uint8_t>& header = chunks.front().data;
    EXPECT_EQ((std::vector<uint8_t>{8, 2, 0, 0, 0}),
              std::vector<uint8_t>(header.begin() + 8, header.end()))
        << "8-bit RGB, deflate, adaptive filtering, no interlace";
    image.width = BigEndianAt(header, 0);
    image.height = BigEndianAt(header, 4);

    std::vector<uint8_t> zlibStream;
    for (const Chunk& chunk : chunks)
        if (chunk.type == "IDAT")
            zlibStream.insert(zlibStream.end(), chunk.data.begin(), chunk.data.end());
    const size_t rowBytes = size_t{image.width} * 3;
    std::vector<uint8_t> raw((rowBytes + 1) * image.height);
    uLongf rawSize = raw.size();
    EXPECT_EQ(Z_OK, uncompress(raw.data(), &rawSize, zlibStream.data(), zlibStream.size()));
    EXPECT_EQ(raw.size(), rawSize) << "one filter byte and the pixels of each row";
    for (uint32_t y = 0; y < image.height; ++y) {
        const uint8_t* row = &raw[(rowBytes + 1) * y];
        EXPECT_EQ(0, row[0]) << "filter type of row " << y << " (the reader here knows none)";
        image.rgb.insert(image.rgb.end(), row + 1, row + 1 + rowBytes);
    }
    return image;
}

struct Rgb {
    uint8_t r, g, b;
};

void Fill(std::vector<uint8_t>& rgb, uint32_t width, uint32_t left, uint32_t top, uint32_t right,
          uint32_t bottom, Rgb colour) {
    for (uint32_t y = top; y < bottom; ++y)
        for (uint32_t x = left; x < right; ++x) {
            uint8_t* pixel = &rgb[(size_t{y} * width + x) * 3];
            pixel[0] = colour.r;
            pixel[1] = colour.g;
            pixel[2] = colour.b;
        }
}

// A picture drawn as the panel is: a grey face, a white list with a blue chosen row, grid of
// column dividers, and rows of glyph-like strokes that differ from row to row.
std::vector<uint8_t> PanelLikePicture(uint32_t width, uint32_t height) {
    std::vector<uint8_t> rgb(size_t{width} * height * 3);
    Fill(rgb, width, 0, 0, width, height, {0xD4, 0xD0, 0xC8});
    Fill(rgb, width, 20, 30, 390, 230, {0xFF, 0xFF, 0xFF});
    Fill(rgb, width, 22, 68, 388, 81, {0x0A, 0x24, 0x6A});
    uint32_t seed = 12345;
    for (uint32_t line = 0; line < 10; ++line) {
        const uint32_t top = 40 + line * 13;
        const Rgb ink = line == 2 ? Rgb{0xFF, 0xFF, 0xFF} : Rgb{0, 0, 0};
        for (uint32_t x = 26; x < 380; x += 2) {
            seed = seed * 1103515245u + 12345u;
            if ((seed >> 16) % 3 == 0)
                Fill(rgb, width, x, top + (seed >> 20) % 3, x + 1, top + 8, ink);
        }
    }
    for (uint32_t x : {60u, 170u, 220u, 300u})
        Fill(rgb, width, x, 30, x + 1, 230, {0xA0, 0xA0, 0xA0});
    return rgb;
}

} // namespace

TEST(PngWriter, PanelPictureDecodesToItsPixelsAndIsSmall) {
    const uint32_t width = 516, height = 280;
    const std::vector<uint8_t> rgb = PanelLikePicture(width, height);
    const std::vector<uint8_t> png = EncodePng(width, height, rgb);

    const Decoded image = Decode(png);
    EXPECT_EQ(width, image.width);
    EXPECT_EQ(height, image.height);
    EXPECT_TRUE(image.rgb == rgb) << "the pixels read back differ";
    EXPECT_LT(png.size() * 20, rgb.size()) << png.size() << " bytes for " << rgb.size();
    EXPECT_EQ(png, EncodePng(width, height, rgb)) << "the same pixels give the same file";
}

TEST(PngWriter, PictureThatHardlyCompressesStillDecodesToItsPixels) {
    const uint32_t width = 300, height = 100;
    std::vector<uint8_t> rgb(size_t{width} * 3 * height);
    uint32_t seed = 1;
    for (uint8_t& byte : rgb) {
        seed = seed * 1103515245u + 12345u;
        byte = static_cast<uint8_t>(seed >> 16);
    }
    const Decoded image = Decode(EncodePng(width, height, rgb));
    EXPECT_EQ(width, image.width);
    EXPECT_EQ(height, image.height);
    EXPECT_TRUE(image.rgb == rgb) << "the pixels read back differ";
}

TEST(PngWriter, NothingIsEncodedForMismatchedOrEmptySizes) {
    EXPECT_TRUE(EncodePng(2, 2, std::vector<uint8_t>(11)).empty());
    EXPECT_TRUE(EncodePng(0, 0, {}).empty());
}
