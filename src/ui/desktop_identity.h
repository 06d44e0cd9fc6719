#pragma once
// How the desktop knows the program's windows: by the program's icon in
// title bars, the task switcher and the dock, and by the desktop entry
// ("velmora.desktop") they are grouped under.

// For the application object just made: sets both.
void PresentToTheDesktop();
