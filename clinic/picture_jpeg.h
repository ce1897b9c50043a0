// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// JPEG pictures of the clinic's picture slots: baseline, 24-bit colour, quality 90.
#include <QByteArray>
#include <optional>

namespace tarvan::clinic {

// A picture as rows of 8-bit red, green and blue samples.
struct RgbPicture {
    int width = 0;
    int height = 0;
    int stride = 0; // bytes from one row to the next
    QByteArray samples;
};

// The picture as a baseline JPEG; empty when it cannot be encoded.
QByteArray encodeJpeg(const RgbPicture &picture);
// The JPEG file's picture; nullopt when the bytes are no JPEG picture that can be decoded,
// or one larger than any picture the desk makes.
std::optional<RgbPicture> decodeJpeg(const QByteArray &jpeg);

inline constexpr int JpegQuality = 90;
inline constexpr int MaxPictureSide = 8000;

} // namespace tarvan::clinic
