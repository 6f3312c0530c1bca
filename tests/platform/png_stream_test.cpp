// The band-by-band PNG encoder: the chunks it writes, the rows it deflates, and what a failing file does.
#include "platform/atomic_file.h"
#include "platform/png_stream.h"
#include "support/faulty_file_writer.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>
#include <zlib.h>

namespace {

struct Chunk {
    QByteArray type;
    QByteArray data;
    bool crcRight = false;
};

// The chunks after the signature; empty when the signature is wrong or a chunk runs past the end.
std::vector<Chunk> Chunks(const QByteArray& png) {
    std::vector<Chunk> chunks;
    if (!png.startsWith("\x89PNG\r\n\x1a\n")) {
        return chunks;
    }
    qsizetype at = 8;
    while (at + 12 <= png.size()) {
        const quint32 length = qFromBigEndian<quint32>(png.constData() + at);
        if (at + 12 + qsizetype(length) > png.size()) {
            return {};
        }
        Chunk chunk{png.mid(at + 4, 4), png.mid(at + 8, length)};
        const uLong crc =
            crc32(0, reinterpret_cast<const Bytef*>(png.constData() + at + 4), uInt(length + 4));
        chunk.crcRight = crc == qFromBigEndian<quint32>(png.constData() + at + 8 + length);
        chunks.push_back(chunk);
        at += 12 + length;
    }
    return at == png.size() ? chunks : std::vector<Chunk>{};
}

QByteArray Inflate(const QByteArray& data) {
    QByteArray out(1 << 20, Qt::Uninitialized);
    uLongf size = uLongf(out.size());
    if (uncompress(reinterpret_cast<Bytef*>(out.data()), &size,
                   reinterpret_cast<const Bytef*>(data.constData()), uLong(data.size())) != Z_OK) {
        return QByteArray();
    }
    out.truncate(qsizetype(size));
    return out;
}

// Row y of a test picture: a gradient that differs on every row.
QByteArray Row(int y, int width) {
    QByteArray row;
    for (int x = 0; x < width; ++x) {
        row.append(char(x * 7 + y));
        row.append(char(y * 3));
        row.append(char(x ^ y));
    }
    return row;
}

class PngStreamTest : public testing::Test {
protected:
    QString Path() const { return dir.filePath(QStringLiteral("p.png")); }
    QByteArray Written() const {
        QFile file(Path());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    QTemporaryDir dir;
    static constexpr int kWidth = 37;
    static constexpr int kHeight = 101;
};

TEST_F(PngStreamTest, RowsGivenInBandsMakeOnePictureOfThemAll) {
    QString error;
    std::unique_ptr<FileReplacement> file = DefaultFileWriter().Begin(Path(), error);
    ASSERT_NE(file, nullptr);
    PngStream png(*file, kWidth, kHeight);
    QByteArray expectedRows;
    for (int top = 0; top < kHeight; top += 16) {
        QByteArray band;
        const int rows = std::min(16, kHeight - top);
        for (int y = top; y < top + rows; ++y) {
            band += Row(y, kWidth);
            expectedRows += char(0) + Row(y, kWidth);
        }
        ASSERT_TRUE(png.AddRows(reinterpret_cast<const uchar*>(band.constData()), kWidth * 3, rows));
    }
    ASSERT_TRUE(png.Finish()) << png.Error().toStdString();
    ASSERT_TRUE(file->Commit());

    const std::vector<Chunk> chunks = Chunks(Written());
    ASSERT_GE(chunks.size(), 3u);
    EXPECT_EQ(chunks.front().type, "IHDR");
    EXPECT_EQ(chunks.back().type, "IEND");
    QByteArray header;
    header.append("\0\0\0\x25\0\0\0\x65\x08\x02\0\0\0", 13);
    EXPECT_EQ(chunks.front().data, header);
    QByteArray deflated;
    for (const Chunk& chunk : chunks) {
        EXPECT_TRUE(chunk.crcRight) << chunk.type.constData();
        if (chunk.type == "IDAT") {
            deflated += chunk.data;
        }
    }
    EXPECT_EQ(Inflate(deflated), expectedRows);
}

TEST_F(PngStreamTest, TooFewOrTooManyRowsFail) {
    for (const int rows : {kHeight - 1, kHeight + 1}) {
        SCOPED_TRACE(rows);
        QString error;
        std::unique_ptr<FileReplacement> file = DefaultFileWriter().Begin(Path(), error);
        ASSERT_NE(file, nullptr);
        PngStream png(*file, kWidth, kHeight);
        const QByteArray row = Row(0, kWidth);
        for (int y = 0; y < rows; ++y) {
            png.AddRows(reinterpret_cast<const uchar*>(row.constData()), 0, 1);
        }
        EXPECT_FALSE(png.Finish());
        EXPECT_FALSE(png.Error().isEmpty());
    }
}

TEST_F(PngStreamTest, AFailingFileStopsTheStreamWithItsCause) {
    FaultyFileWriter writer(FaultyFileWriter::Fault::AfterBytes, 100);
    QString error;
    std::unique_ptr<FileReplacement> file = writer.Begin(Path(), error);
    ASSERT_NE(file, nullptr);
    PngStream png(*file, kWidth, kHeight);
    bool added = true;
    for (int y = 0; y < kHeight; ++y) {
        const QByteArray row = Row(y, kWidth);
        added = png.AddRows(reinterpret_cast<const uchar*>(row.constData()), 0, 1) && added;
    }
    EXPECT_FALSE(added && png.Finish());
    EXPECT_EQ(png.Error(), QStringLiteral("Injected fault"));
}

} // namespace
