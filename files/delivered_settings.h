// The 49 values of the settings file delivered with the program.
#pragma once

#include <QStringList>

QStringList DeliveredSettings();
