// The chord reader of the accompaniment: the one of the core, shared with the drawing and the editor.
#pragma once

#include "core/chords.h"
