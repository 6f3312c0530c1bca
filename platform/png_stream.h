// A PNG encoder that takes its rows a band at a time, so that a picture taller than the memory can hold
// is written without ever being whole.
#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <memory>

class FileReplacement;

// 8-bit RGB, no interlace. The bytes go to `out` as they are made; the caller commits it after Finish.
class PngStream {
public:
    PngStream(FileReplacement& out, int width, int height);
    ~PngStream();
    PngStream(const PngStream&) = delete;
    PngStream& operator=(const PngStream&) = delete;

    // Adds `rows` rows of `width` RGB triplets, `stride` bytes apart. False once anything failed.
    bool AddRows(const uchar* rgb, qsizetype stride, int rows);
    // Ends the picture; false when it failed or when fewer or more rows than `height` were given.
    bool Finish();
    QString Error() const { return error_; }

private:
    bool Deflate(const uchar* data, qsizetype size, bool last);
    bool WriteChunk(const char type[4], const QByteArray& data);
    bool Fail(const QString& why);

    struct Compressor;
    FileReplacement& out_;
    int width_;
    int height_;
    int rowsDone_ = 0;
    std::unique_ptr<Compressor> zip_;
    QByteArray row_;
    QByteArray compressed_;
    QString error_;
};
