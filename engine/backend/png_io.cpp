/*
 * Moves pictures between Image, SDL surfaces and PNG files. Loading decodes a file into a surface
 * and copies its rows into an Image; saving wraps the Image's bytes in a surface, has SDL_image
 * encode it into a byte vector through a hand-built SDL_RWops, and then writes that vector with
 * stdio. Failures come back as false or an empty Image, with the reason in error when the caller
 * passed one.
 */
#include "engine/backend/png_io.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

namespace engine {

Image ImageFromSurface(SDL_Surface* surface, std::string* error) {
    if (!surface) {
        if (error) *error = "no surface";
        return {};
    }
    SDL_Surface* rgba = surface;
    // A surface already in RGBA32 is used as it is, so rgba may be the caller's own surface; that
    // is why only a converted copy is freed below.
    if (surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
        if (!rgba) {
            if (error) *error = std::string("pixel conversion failed: ") + SDL_GetError();
            return {};
        }
    }
    Image image = Image::Blank(rgba->w, rgba->h);
    if (SDL_MUSTLOCK(rgba)) SDL_LockSurface(rgba);
    // Rows are copied one by one because a surface's pitch may be larger than its pixels need: a
    // row 3 pixels wide copies 12 bytes, whatever the pitch.
    const size_t row = size_t(rgba->w) * 4;
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(image.At(0, y),
                    static_cast<const uint8_t*>(rgba->pixels) + size_t(y) * size_t(rgba->pitch), row);
    if (SDL_MUSTLOCK(rgba)) SDL_UnlockSurface(rgba);
    if (rgba != surface) SDL_FreeSurface(rgba);
    return image;
}

namespace {
// The encoded picture goes to memory first: SDL_image does not report a write that fails on the way to
// a file (a full disk, /dev/full), so the file is written here, where every write is checked.
size_t AppendToBuffer(SDL_RWops* rw, const void* data, size_t size, size_t count) {
    auto* out = static_cast<std::vector<uint8_t>*>(rw->hidden.unknown.data1);
    const auto* bytes = static_cast<const uint8_t*>(data);
    out->insert(out->end(), bytes, bytes + size * count);
    // SDL counts written objects, not bytes; returning count reports the whole write as done.
    return count;
}
Sint64 BufferSize(SDL_RWops* rw) {
    return Sint64(static_cast<std::vector<uint8_t>*>(rw->hidden.unknown.data1)->size());
}
Sint64 BufferSeek(SDL_RWops* rw, Sint64 offset, int whence) {
    // Only "where am I" is answered: the encoder writes straight through.
    return offset == 0 && whence == RW_SEEK_CUR ? BufferSize(rw) : -1;
}
size_t ReadNothing(SDL_RWops*, void*, size_t, size_t) {
    return 0;
}
int FreeBuffer(SDL_RWops* rw) {
    // Frees the SDL_RWops alone. The vector belongs to SavePng, which still reads it after the
    // close.
    SDL_FreeRW(rw);
    return 0;
}

bool WriteFile(const std::string& path, const std::vector<uint8_t>& bytes, std::string* error) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) {
        if (error) *error = "cannot write " + path + ": " + std::strerror(errno);
        return false;
    }
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    // errno is kept before fclose can overwrite it.
    int err = ok ? 0 : errno;
    // fclose writes out what stdio still buffers, so a full disk may show up only here. An earlier
    // error keeps its own message.
    if (std::fclose(f) != 0 && ok) {
        ok = false;
        err = errno;
    }
    if (!ok && error) *error = "cannot write " + path + ": " + std::strerror(err);
    return ok;
}
}  // namespace

bool SavePng(const Image& image, const std::string& path, std::string* error) {
    // The byte count is checked because SDL reads width * height * 4 bytes unasked: a 2x3 picture
    // must hold at least 24.
    if (image.Empty() || image.rgba.size() < size_t(image.width) * size_t(image.height) * 4) {
        if (error) *error = "cannot save an empty picture to " + path;
        return false;
    }
    // The surface borrows the picture's bytes; IMG_SavePNG_RW only reads them.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(image.rgba.data()), image.width, image.height,
                                           32, image.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        if (error) *error = std::string("cannot wrap the picture: ") + SDL_GetError();
        return false;
    }
    std::vector<uint8_t> encoded;
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) {
        SDL_FreeSurface(surface);
        if (error) *error = std::string("cannot encode the picture: ") + SDL_GetError();
        return false;
    }
    rw->type = SDL_RWOPS_UNKNOWN;
    rw->size = BufferSize;
    rw->seek = BufferSeek;
    rw->read = ReadNothing;
    rw->write = AppendToBuffer;
    rw->close = FreeBuffer;
    rw->hidden.unknown.data1 = &encoded;
    // The last argument makes SDL_image close rw, which runs FreeBuffer; rw must not be used
    // afterwards.
    const bool encodedOk = IMG_SavePNG_RW(surface, rw, 1) == 0;
    SDL_FreeSurface(surface);
    if (!encodedOk) {
        if (error) *error = "cannot write " + path + ": " + IMG_GetError();
        return false;
    }
    return WriteFile(path, encoded, error);
}

Image LoadPng(const std::string& path, std::string* error) {
    SDL_Surface* surface = IMG_Load(path.c_str());
    if (!surface) {
        if (error) *error = "cannot read " + path + ": " + IMG_GetError();
        return {};
    }
    Image image = ImageFromSurface(surface, error);
    // The Image holds its own copy of the pixels, so the surface goes whether or not the
    // conversion worked.
    SDL_FreeSurface(surface);
    return image;
}

}  // namespace engine
