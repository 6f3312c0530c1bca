// An output name whose bytes are no UTF-8 text. Qt's file names cannot hold such a name, so the output is
// written under a stand-in name in the same folder and renamed to the bytes given once it is whole: the
// file gets exactly the name the user typed.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

class RawOutputName {
public:
    // `given`: the output argument's bytes.
    explicit RawOutputName(QByteArray given);
    RawOutputName(const RawOutputName&) = delete;
    RawOutputName& operator=(const RawOutputName&) = delete;

    // Whether the name needs a stand-in (its bytes are no UTF-8 text).
    bool Needed() const { return needed_; }
    // The path the outputs are written to instead.
    QString StandIn() const { return standIn_; }
    // Why the name cannot be written, with `input` the input's path: the input itself, or no regular file;
    // the empty text otherwise.
    QString Problem(const QString& input) const;
    // Renames each file of `written` (stand-in names) to its given name; false with `error` set.
    bool Finish(const QStringList& written, QString& error) const;
    // The given name of a stand-in file, as bytes.
    QByteArray GivenName(const QString& written) const;

private:
    QByteArray given_;
    QByteArray folder_;
    QByteArray standInName_;
    QString standIn_;
    bool needed_ = false;
};
