// The outputs kept out of the converter's own program: the pictures (Qt Gui, a platform, the fonts) and the
// sound (FluidSynth and its audio libraries). Each is a module beside the program, loaded only for its
// outputs, so that the other outputs start without linking those libraries.
#pragma once

#include "convert/convert_paths.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <memory>

struct Application;
struct ConvertOptions;

struct ConvertModule {
    // The process's application object, made before anything else; null: a QCoreApplication is enough.
    std::unique_ptr<QCoreApplication> (*makeApplication)(int& argc, char** argv) = nullptr;
    // Writes the output `options` names for the loaded score; false with `error` set to one line. `written`
    // gets the files written.
    bool (*write)(Application& app, const ConvertOptions& options, QStringList& written,
                  QString& error) = nullptr;
};

// The symbol each module exports: a function giving its ConvertModule.
inline constexpr char kConvertModuleEntry[] = "brisalto_convert_module";
using ConvertModuleEntry = const ConvertModule* (*)();

// The file name of the module that writes `kind`, or the empty text when the program writes it itself.
QString ConvertModuleName(OutputKind kind);

// The module `name` from the folder of the running program, or null with `error` set.
const ConvertModule* LoadConvertModule(const QString& name, QString& error);
