// The score view's zoom from the main window: Ctrl+plus and Ctrl+minus, and Ctrl + the wheel over the view.
#pragma once

struct Application;
class fMain;

// Zooms the score view `steps` steps in (positive) or out, keeps it as setting 49, lays the score out for
// the view's new width and puts the edit box back on the cursor's note.
void ZoomScoreView(Application& app, fMain& window, int steps);
// The window's zoom keys; Ctrl+0 gives the default view size back.
void AddZoomShortcuts(Application& app, fMain& window);
