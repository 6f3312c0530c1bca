// The working values of the score redraw.
#pragma once

struct DrawState {};
