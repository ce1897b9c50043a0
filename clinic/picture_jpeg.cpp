// SPDX-License-Identifier: GPL-3.0-or-later
#include "clinic/picture_jpeg.h"

#include <turbojpeg.h>

#include <memory>

namespace tarvan::clinic {

namespace {

struct HandleCloser {
    void operator()(void *handle) const { tjDestroy(handle); }
};
using Handle = std::unique_ptr<void, HandleCloser>;

} // namespace

QByteArray encodeJpeg(const RgbPicture &picture)
{
    if (picture.width <= 0 || picture.height <= 0 || picture.stride < picture.width * 3 ||
        picture.samples.size() < qsizetype(picture.stride) * picture.height)
        return {};
    Handle handle(tjInitCompress());
    if (!handle)
        return {};
    unsigned char *out = nullptr;
    unsigned long size = 0;
    // Baseline (not progressive), 4:4:4 so that a one-pixel pen line keeps its place.
    const int failed = tjCompress2(handle.get(), reinterpret_cast<const unsigned char *>(picture.samples.constData()),
                                   picture.width, picture.stride, picture.height, TJPF_RGB, &out, &size, TJSAMP_444,
                                   JpegQuality, TJFLAG_ACCURATEDCT);
    QByteArray bytes;
    if (!failed && out)
        bytes = QByteArray(reinterpret_cast<const char *>(out), qsizetype(size));
    tjFree(out);
    return bytes;
}

std::optional<RgbPicture> decodeJpeg(const QByteArray &jpeg)
{
    Handle handle(tjInitDecompress());
    if (!handle || jpeg.isEmpty())
        return std::nullopt;
    const auto *in = reinterpret_cast<const unsigned char *>(jpeg.constData());
    int width = 0, height = 0, subsampling = 0, colourspace = 0;
    if (tjDecompressHeader3(handle.get(), in, static_cast<unsigned long>(jpeg.size()), &width, &height, &subsampling,
                            &colourspace) != 0)
        return std::nullopt;
    if (width <= 0 || height <= 0 || width > MaxPictureSide || height > MaxPictureSide)
        return std::nullopt;
    RgbPicture picture;
    picture.width = width;
    picture.height = height;
    picture.stride = width * 3;
    picture.samples = QByteArray(qsizetype(picture.stride) * height, Qt::Uninitialized);
    if (tjDecompress2(handle.get(), in, static_cast<unsigned long>(jpeg.size()),
                      reinterpret_cast<unsigned char *>(picture.samples.data()), width, picture.stride, height,
                      TJPF_RGB, TJFLAG_ACCURATEDCT) != 0)
        return std::nullopt;
    return picture;
}

} // namespace tarvan::clinic
