// Control panel page.
#pragma once

class QWidget;

void Gui_control(QWidget *page);
void Gui_control_update();
