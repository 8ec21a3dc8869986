// Keeping a window out of the desktop's task bar.
#pragma once

class QWidget;

// Asks the window manager not to list the window in the task bar. Call it before the window
// first shows; on a display that is not X (offscreen) it does nothing.
void KeepOutOfTaskbar(QWidget& window);
