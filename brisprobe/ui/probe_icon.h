// The program's icon, drawn: a harmonica seen from the front.
#pragma once

#include <QPixmap>

QPixmap ProbeIcon(int size);
