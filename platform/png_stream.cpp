// PNG written with zlib: a header chunk, the deflated rows in chunks of the compressor's output, the end.
#include "platform/png_stream.h"

#include "platform/atomic_file.h"

#include <cstring>
#include <zlib.h>

namespace {

constexpr qsizetype kChunkBytes = 1 << 16;

void PutBigEndian(QByteArray& bytes, quint32 value) {
    bytes.append(char(value >> 24));
    bytes.append(char(value >> 16));
    bytes.append(char(value >> 8));
    bytes.append(char(value));
}

} // namespace

struct PngStream::Compressor {
    z_stream stream{};
    bool open = false;
};

PngStream::PngStream(FileReplacement& out, int width, int height)
    : out_(out), width_(width), height_(height), zip_(std::make_unique<Compressor>()) {
    if (width <= 0 || height <= 0) {
        Fail(QStringLiteral("a picture of %1 × %2 pixels cannot be written").arg(width).arg(height));
        return;
    }
    if (deflateInit(&zip_->stream, Z_DEFAULT_COMPRESSION) != Z_OK) {
        Fail(QStringLiteral("cannot start the PNG compressor"));
        return;
    }
    zip_->open = true;
    row_.resize(1 + qsizetype(width) * 3);
    compressed_.resize(kChunkBytes);
    static const char kSignature[] = "\x89PNG\r\n\x1a\n";
    if (!out_.Write(kSignature, 8)) {
        Fail(out_.ErrorString());
        return;
    }
    QByteArray header;
    PutBigEndian(header, quint32(width));
    PutBigEndian(header, quint32(height));
    header.append(char(8)); // bits per sample
    header.append(char(2)); // RGB
    header.append(char(0)); // deflate
    header.append(char(0)); // adaptive filtering, one filter byte a row
    header.append(char(0)); // no interlace
    WriteChunk("IHDR", header);
}

PngStream::~PngStream() {
    if (zip_->open) {
        deflateEnd(&zip_->stream);
    }
}

bool PngStream::Fail(const QString& why) {
    if (error_.isEmpty()) {
        error_ = why;
    }
    return false;
}

bool PngStream::WriteChunk(const char type[4], const QByteArray& data) {
    if (!error_.isEmpty()) {
        return false;
    }
    QByteArray chunk;
    chunk.reserve(data.size() + 12);
    PutBigEndian(chunk, quint32(data.size()));
    chunk.append(type, 4);
    chunk.append(data);
    const uLong crc = crc32(crc32(0, nullptr, 0), reinterpret_cast<const Bytef*>(chunk.constData() + 4),
                            uInt(data.size() + 4));
    PutBigEndian(chunk, quint32(crc));
    if (!out_.Write(chunk.constData(), chunk.size())) {
        return Fail(out_.ErrorString());
    }
    return true;
}

bool PngStream::Deflate(const uchar* data, qsizetype size, bool last) {
    z_stream& z = zip_->stream;
    z.next_in = const_cast<Bytef*>(data);
    z.avail_in = uInt(size);
    for (;;) {
        z.next_out = reinterpret_cast<Bytef*>(compressed_.data());
        z.avail_out = uInt(compressed_.size());
        const int result = deflate(&z, last ? Z_FINISH : Z_NO_FLUSH);
        if (result == Z_STREAM_ERROR) {
            return Fail(QStringLiteral("the PNG compressor failed"));
        }
        const qsizetype made = compressed_.size() - qsizetype(z.avail_out);
        if (made > 0 && !WriteChunk("IDAT", compressed_.left(made))) {
            return false;
        }
        if (last ? result == Z_STREAM_END : z.avail_in == 0 && z.avail_out != 0) {
            return true;
        }
    }
}

bool PngStream::AddRows(const uchar* rgb, qsizetype stride, int rows) {
    if (!error_.isEmpty()) {
        return false;
    }
    if (rowsDone_ + rows > height_) {
        return Fail(QStringLiteral("more rows than the picture's height"));
    }
    for (int y = 0; y < rows; ++y) {
        // Filter 0: the row as it stands; deflate finds the runs of white.
        row_[0] = 0;
        std::memcpy(row_.data() + 1, rgb + y * stride, size_t(width_) * 3);
        if (!Deflate(reinterpret_cast<const uchar*>(row_.constData()), row_.size(), false)) {
            return false;
        }
    }
    rowsDone_ += rows;
    return true;
}

bool PngStream::Finish() {
    if (!error_.isEmpty()) {
        return false;
    }
    if (rowsDone_ != height_) {
        return Fail(QStringLiteral("%1 rows given for a picture of %2").arg(rowsDone_).arg(height_));
    }
    return Deflate(nullptr, 0, true) && WriteChunk("IEND", QByteArray());
}
