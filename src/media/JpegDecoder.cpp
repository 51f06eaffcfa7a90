// SPDX-License-Identifier: GPL-3.0-or-later
#include "JpegDecoder.h"

#include "model/RunError.h"
#include "model/TextFile.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <csetjmp>
#include <cstdio>
#include <jpeglib.h>

namespace pt {

namespace {

// libjpeg's own error handler calls exit(): ours jumps back to the decoder
// with the message, and treats every corrupt-data warning as an error too.
struct ErrorManager
{
    jpeg_error_mgr Base;
    std::jmp_buf Jump;
    char Message[JMSG_LENGTH_MAX];
};

void errorExit(j_common_ptr info)
{
    auto *errors = reinterpret_cast<ErrorManager *>(info->err);
    (*info->err->format_message)(info, errors->Message);
    std::longjmp(errors->Jump, 1);
}

void emitMessage(j_common_ptr info, int level)
{
    if (level >= 0)
        return; // trace messages
    // A warning means damaged data; libjpeg would go on and fill the rest of
    // the picture with grey. Count it and stop here.
    ++info->err->num_warnings;
    errorExit(info);
}

// Progressive files can ask for thousands of scans over a tiny input; a
// real picture needs a few dozen.
constexpr int kMaxScans = 500;
// The decoder's working memory; a progressive picture of the largest
// allowed size needs about 400 MB, a 625 x 469 one under 2 MB.
constexpr long kMaxMemory = 512L * 1024 * 1024;

void progress(j_common_ptr info)
{
    auto *decoder = reinterpret_cast<j_decompress_ptr>(info);
    if (decoder->input_scan_number > kMaxScans) {
        auto *errors = reinterpret_cast<ErrorManager *>(info->err);
        std::snprintf(errors->Message, sizeof errors->Message, "Too many scans in the picture (more than %d)",
                      kMaxScans);
        std::longjmp(errors->Jump, 1);
    }
}

// CMYK as Adobe writes it is stored inverted; either way the result is
// R = C * K / 255 on the inverted values.
void cmykToRgb(const JSAMPLE *in, uchar *out, JDIMENSION width, bool inverted)
{
    for (JDIMENSION x = 0; x < width; ++x, in += 4, out += 3) {
        const int c = inverted ? in[0] : 255 - in[0], m = inverted ? in[1] : 255 - in[1];
        const int y = inverted ? in[2] : 255 - in[2], k = inverted ? in[3] : 255 - in[3];
        out[0] = uchar((c * k + 127) / 255);
        out[1] = uchar((m * k + 127) / 255);
        out[2] = uchar((y * k + 127) / 255);
    }
}

// Everything that libjpeg may jump out of lives in this frame, which holds
// no object with a destructor; the result buffer belongs to the caller.
bool decode(const QByteArray &bytes, TDecodedImage &image, QByteArray &cmykRow, ErrorManager &errors)
{
    jpeg_decompress_struct info{};
    info.err = jpeg_std_error(&errors.Base);
    errors.Base.error_exit = errorExit;
    errors.Base.emit_message = emitMessage;
    jpeg_progress_mgr monitor{};
    monitor.progress_monitor = progress;
    if (setjmp(errors.Jump)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    info.mem->max_memory_to_use = kMaxMemory; // beyond it libjpeg reports an error instead of allocating
    info.progress = &monitor;
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char *>(bytes.constData()), static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&info, TRUE);
    if (info.image_width > JDIMENSION(MaxJpegSide) || info.image_height > JDIMENSION(MaxJpegSide)) {
        std::snprintf(errors.Message, sizeof errors.Message, "Picture too large (%u x %u pixels, at most %d x %d)",
                      info.image_width, info.image_height, MaxJpegSide, MaxJpegSide);
        jpeg_destroy_decompress(&info);
        return false;
    }
    bool cmyk = false;
    switch (info.jpeg_color_space) {
    case JCS_GRAYSCALE:
        info.out_color_space = JCS_GRAYSCALE;
        break;
    case JCS_YCbCr:
    case JCS_RGB:
        info.out_color_space = JCS_RGB;
        break;
    case JCS_CMYK:
    case JCS_YCCK:
        info.out_color_space = JCS_CMYK;
        cmyk = true;
        break;
    default:
        std::snprintf(errors.Message, sizeof errors.Message, "Unsupported colour space in the picture");
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_start_decompress(&info);
    image.Width = int(info.output_width);
    image.Height = int(info.output_height);
    image.Channels = cmyk ? 3 : info.output_components;
    const qsizetype stride = qsizetype(image.Width) * image.Channels;
    image.Pixels.resize(stride * image.Height);
    if (cmyk)
        cmykRow.resize(qsizetype(image.Width) * 4);
    while (info.output_scanline < info.output_height) {
        uchar *target = reinterpret_cast<uchar *>(image.Pixels.data()) + stride * info.output_scanline;
        JSAMPROW row = cmyk ? reinterpret_cast<JSAMPROW>(cmykRow.data()) : target;
        jpeg_read_scanlines(&info, &row, 1);
        if (cmyk)
            cmykToRgb(row, target, info.output_width, info.saw_Adobe_marker);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return true;
}

} // namespace

TDecodedImage DecodeJpeg(const QByteArray &bytes)
{
    TDecodedImage image;
    QByteArray cmykRow;
    ErrorManager errors{};
    if (!decode(bytes, image, cmykRow, errors))
        throw RunError(QString::fromLocal8Bit(errors.Message));
    return image;
}

TDecodedImage LoadJpegFile(const QString &path)
{
    const QByteArray bytes = TextFile::ReadAll(path, FileLimit::Picture);
    try {
        return DecodeJpeg(bytes);
    } catch (const RunError &e) {
        throw RunError(QCoreApplication::translate("RunError", "Cannot show the picture %1: %2").arg(QFileInfo(path).fileName(), e.message()));
    }
}

} // namespace pt
