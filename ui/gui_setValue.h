// Value editor dialog: edits the value of one parameter in the program's
// own rows; it never talks to the drive.
#pragma once

#include <array>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QFont;

struct setValue_display {
    QComboBox *set = nullptr;
    QLabel *test = nullptr;
};

extern std::array<setValue_display, 16> setValue_display_s;
extern QPushButton *btn_OK;
extern QPushButton *btn_Cancel;
extern QPushButton *btn_clean_up;
extern QLineEdit *edit_text;
extern QLabel *err_text;
// What OK will do with an entry outside the bounds, beside err_text.
extern QLabel *err_outcome;
extern QFont *err_font;

// Builds the dialog, hidden.
void Gui_setValue();

// Fills the dialog for row `index` of the active profile and of tempData,
// binds OK, Cancel and clean up to that row and shows the dialog.
void SetValue(int index);

// Hides the dialog and forgets its row: the list rows it was bound to are
// being replaced.
void closeValueEditor();
