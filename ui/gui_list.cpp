#include "gui_list.h"

// Stand-in until the parameter page lands.
void Gui_list(QWidget *, QWidget *) {}
void Gui_list_update() {}
