// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

namespace pt {

/// A decoded picture: rows of 8-bit grey or RGB pixels, without padding.
struct TDecodedImage
{
    int Width = 0;
    int Height = 0;
    int Channels = 0; // 1 grey, 3 RGB
    QByteArray Pixels;
};

/// Pictures wider or taller than this are refused from their header,
/// before any pixel is decoded.
constexpr int MaxJpegSide = 8000;

/// Decodes a JPEG file held in bytes with libjpeg-turbo. Grey pictures stay
/// grey, YCbCr and RGB ones become RGB, CMYK and YCCK ones are converted to
/// RGB. Throws RunError with the reason for anything else: a file that is
/// not a JPEG, a damaged one (every warning of the decoder counts as damage,
/// so nothing is half drawn), an unknown colour space, or a picture larger
/// than MaxJpegSide on a side.
TDecodedImage DecodeJpeg(const QByteArray &bytes);

/// Reads the file at path completely and decodes it. Throws IoError
/// ("File not found", ...) when it cannot be read, RunError naming the file
/// when it cannot be decoded.
TDecodedImage LoadJpegFile(const QString &path);

} // namespace pt
