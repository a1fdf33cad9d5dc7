/*
 * Encodes an RGBA image as a PNG without needing a compressor. The scanlines are wrapped in stored
 * deflate blocks inside a zlib stream, which then goes into a single IDAT chunk between header and
 * end chunk. Everything is built in memory and written to the file at the end.
 */
#include "tests/engine/text/png_writer.hpp"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <vector>

namespace testsupport {
namespace {

// Works bit by bit: 0u - (crc & 1u) is all ones when the low bit is set and zero otherwise, which
// applies the polynomial without a branch.
uint32_t Crc32(const uint8_t* data, size_t size, uint32_t crc = 0) {
    crc = ~crc;
    for (size_t i = 0; i < size; ++i) {
        crc ^= data[i];
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// PNG integers are big-endian: 0x01020304 goes out as 01 02 03 04.
void PutBe32(std::vector<uint8_t>& out, uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(uint8_t(v >> shift));
}

// The length counts the body alone, but the checksum also covers the four type bytes, hence typeAt
// and the + 4.
void Chunk(std::vector<uint8_t>& out, const char type[4], const std::vector<uint8_t>& body) {
    PutBe32(out, uint32_t(body.size()));
    const size_t typeAt = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), body.begin(), body.end());
    PutBe32(out, Crc32(out.data() + typeAt, body.size() + 4));
}

}  // namespace

bool WritePng(const engine::Image& image, const std::string& path) {
    if (image.Empty()) return false;
    // Raw scanlines, each behind filter byte 0.
    std::vector<uint8_t> raw;
    const size_t stride = size_t(image.width) * 4;
    for (int y = 0; y < image.height; ++y) {
        raw.push_back(0);
        raw.insert(raw.end(), image.rgba.begin() + long(y * stride),
                   image.rgba.begin() + long((y + 1) * stride));
    }
    // A zlib stream of stored (uncompressed) deflate blocks.
    std::vector<uint8_t> z{0x78, 0x01};
    // A stored block has a 16-bit length, so it holds at most 65535 bytes; the length goes low
    // byte first, followed by its complement. For 70000 raw bytes the blocks are 65535 and 4465
    // long, and only the second carries the final flag.
    for (size_t at = 0; at < raw.size() || raw.empty();) {
        const size_t n = std::min<size_t>(65535, raw.size() - at);
        const bool last = at + n == raw.size();
        z.push_back(last ? 1 : 0);
        z.push_back(uint8_t(n)), z.push_back(uint8_t(n >> 8));
        z.push_back(uint8_t(~n)), z.push_back(uint8_t(~n >> 8));
        z.insert(z.end(), raw.begin() + long(at), raw.begin() + long(at + n));
        at += n;
        if (last) break;
    }
    // Adler-32 of the raw bytes, not of the blocks, closes the zlib stream.
    uint32_t a = 1, b = 0;
    for (uint8_t v : raw) a = (a + v) % 65521, b = (b + a) % 65521;
    PutBe32(z, (b << 16) | a);

    std::vector<uint8_t> png{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<uint8_t> header;
    PutBe32(header, uint32_t(image.width));
    PutBe32(header, uint32_t(image.height));
    header.insert(header.end(), {8, 6, 0, 0, 0});  // 8 bits, RGBA, deflate, no filter choice, no interlace
    Chunk(png, "IHDR", header);
    Chunk(png, "IDAT", z);
    Chunk(png, "IEND", {});
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));
    return bool(out);
}

}  // namespace testsupport
