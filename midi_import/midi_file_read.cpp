// Reading a MIDI file for the import within its bound.
#include "midi_import/midi_file_read.h"

#include "platform/document_reader.h"

#include <QFile>
#include <sys/stat.h>

QString MidiFileProblem(const QString& path) {
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0) {
        return QStringLiteral("Le fichier midi %1 n'existe pas.").arg(path);
    }
    if (!S_ISREG(info.st_mode)) {
        return QStringLiteral("%1 n'est pas un fichier midi : ce n'est pas un fichier ordinaire.").arg(path);
    }
    if (info.st_size > kLargestMidiBytes) {
        return QStringLiteral(
                   "Le fichier midi %1 est trop grand : %2 octets, l'importation en lit au plus %3.")
            .arg(path)
            .arg(qint64(info.st_size))
            .arg(kLargestMidiBytes);
    }
    return QString();
}

MidiFileRead ReadMidiFile(const QString& path) {
    MidiFileRead read;
    read.error = MidiFileProblem(path);
    if (!read.error.isEmpty()) {
        return read;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        read.error =
            QStringLiteral("Impossible de lire le fichier midi %1 : %2").arg(path, file.errorString());
        return read;
    }
    const QByteArray bytes = ReadAtMost(file, kLargestMidiBytes);
    if (bytes.size() > kLargestMidiBytes) {
        // It grew since it was looked at.
        read.error = MidiFileProblem(path);
        return read;
    }
    read.file = ReadSmf(bytes);
    if (!read.file.refusal.isEmpty()) {
        read.error = QStringLiteral("Impossible d'importer %1 : %2").arg(path, read.file.refusal);
        return read;
    }
    read.ok = true;
    return read;
}

QString NoNoteMessage(const QString& path, const SmfFile& file) {
    if (file.damage.isEmpty()) {
        return QStringLiteral("Le fichier midi %1 ne contient aucune note.").arg(path);
    }
    return QStringLiteral("Le fichier midi %1 ne contient aucune note lisible : il est endommagé (%2).")
        .arg(path, file.damage);
}
