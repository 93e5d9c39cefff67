// Parameter page.
#pragma once

class QWidget;

void Gui_list(QWidget *form, QWidget *page);
void Gui_list_update();
