// Writing under a stand-in name, then renaming to the bytes given.
#include "convert/raw_output_name.h"

#include <QFile>
#include <QStringDecoder>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool IsUtf8(const QByteArray& bytes) {
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString text = decoder(bytes);
    return !decoder.hasError();
}

} // namespace

RawOutputName::RawOutputName(QByteArray given) : given_(std::move(given)) {
    needed_ = !IsUtf8(given_);
    if (!needed_) {
        return;
    }
    const qsizetype slash = given_.lastIndexOf('/');
    // At least one byte is kept, so "/x" gives the folder "/" and not an empty one.
    folder_ = slash < 0 ? QByteArray(".") : given_.left(std::max<qsizetype>(slash, 1));
    const QByteArray name = slash < 0 ? given_ : given_.mid(slash + 1);
    const qsizetype dot = name.lastIndexOf('.');
    const QByteArray suffix = dot < 0 ? QByteArray() : name.mid(dot);
    standInName_ = ".brisalto-convert-" + QByteArray::number(qint64(::getpid())) + suffix;
    // The folder's own bytes may be no UTF-8 text either: it is reached through the open folder.
    QString folder = QString::fromUtf8(folder_);
    if (!IsUtf8(folder_)) {
        const int fd = ::open(folder_.constData(), O_PATH | O_DIRECTORY);
        folder = QStringLiteral("/proc/self/fd/%1").arg(fd);
    }
    standIn_ = folder + QLatin1Char('/') + QString::fromLatin1(standInName_);
}

QString RawOutputName::Problem(const QString& input) const {
    struct stat output {};
    // An output that does not exist yet raises no problem.
    if (::stat(given_.constData(), &output) != 0) {
        return QString();
    }
    struct stat in {};
    // Device and inode are compared, not the paths, so a link to the input is recognised too.
    if (::stat(QFile::encodeName(input).constData(), &in) == 0 && in.st_dev == output.st_dev &&
        in.st_ino == output.st_ino) {
        return QStringLiteral("the output is the input %1 itself (the same file)").arg(input);
    }
    return S_ISREG(output.st_mode) ? QString()
                                   : QStringLiteral("cannot write the output: it is not a regular file");
}

QByteArray RawOutputName::GivenName(const QString& written) const {
    const QByteArray stem = standInName_.left(standInName_.lastIndexOf('.'));
    const QByteArray writtenName = QFile::encodeName(written.mid(written.lastIndexOf(QLatin1Char('/')) + 1));
    // A numbered picture keeps its number and suffix after the given name's stem.
    const QByteArray tail = writtenName.mid(stem.size());
    const QByteArray givenStem = given_.left(given_.size() - (standInName_.size() - stem.size()));
    return givenStem + tail;
}

bool RawOutputName::Finish(const QStringList& written, QString& error) const {
    for (const QString& file : written) {
        const QByteArray from =
            folder_ + '/' + QFile::encodeName(file.mid(file.lastIndexOf(QLatin1Char('/')) + 1));
        // Both names lie in the same folder, so the rename replaces an earlier output in one step.
        if (::rename(from.constData(), GivenName(file).constData()) != 0) {
            // The message is built before `unlink`, which may change `errno`.
            error = QStringLiteral("cannot rename the output to the name given: %1")
                        .arg(QString::fromLocal8Bit(std::strerror(errno)));
            ::unlink(from.constData());
            return false;
        }
    }
    return true;
}
