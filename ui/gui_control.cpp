#include "gui_control.h"

// Stand-in until the control panel page lands.
void Gui_control(QWidget *) {}
void Gui_control_update() {}
