// The folders of the build tree a test program runs in. The sanitizer tree links the same test objects
// as the main tree, so a test finds its tree's programs from where it runs, not from a path compiled in.
#pragma once

#include <QString>

// The folder holding the running test program (and the drivers built beside it).
QString TestProgramFolder();

// The delivered program folder of the tree the running test program belongs to.
QString BuiltProgramFolder();

// Whether the running program carries AddressSanitizer's run-time, whose shadow memory child limits and
// memory figures must allow for.
bool UnderAddressSanitizer();
