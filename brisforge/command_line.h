// The tuning file named on the command line.
#pragma once

#include <QString>
#include <QStringList>

namespace brisforge {

// The command line as the desktop's registered open command writes it: the path between double quotes.
// A desktop that passes the path as bare arguments gets it quoted here, so both forms give one text;
// empty when no argument came.
QString CommandLineText(const QStringList& arguments);
// The path: the command line without its first and last characters (the quotes).
QString CommandLinePath(const QString& commandLine);
// Whether the path names a tuning file: it ends with ".md" or ".MD".
bool IsTuningFilePath(const QString& path);

} // namespace brisforge
