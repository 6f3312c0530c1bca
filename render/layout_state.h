// What the layout leaves behind for the drawing, the cursor, playback and export.
#pragma once

struct LayoutState {};
