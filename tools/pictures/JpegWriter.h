// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QString>

/// Writes image as a baseline JPEG file through libjpeg, without chroma
/// subsampling so that thin coloured lines keep their colour. Throws
/// std::runtime_error when the file cannot be written.
void WriteJpeg(const QImage &image, const QString &path, int quality);
