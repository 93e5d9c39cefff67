// Widget-free rules of the value editor: entry conversion, the live check,
// what OK stores, and the selectors of option parameters.
#pragma once

#include "drv_types.h"

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QString>

#include <cstdint>
#include <vector>

constexpr int kSelectorCount = 16;

// An entry scaled to raw units: f the scaled number, n rounded to the
// nearest integer with halves away from zero.
struct EntryNumber {
    bool isNumber = false;
    double f = 0;
    double n = 0;
};
EntryNumber convertEntry(const QString &text, const QString &types);

// Verdict of the live check: the message and its colour (0xBBGGRR).
struct LiveVerdict {
    QString message;
    unsigned colour = 0x0000FF;
    bool inRegisterRange = false; // a number that fits the register
    // Beside a bound's message: what OK does with the entry (stores it for
    // the drive to refuse, or does not store it).
    QString outcome;
};
constexpr unsigned kVerdictRed = 0x0000FF;
constexpr unsigned kVerdictGreen = 0x00FF00;
LiveVerdict liveCheck(const DRV_code &row, const QString &text);

// What OK does with the entry of a numeric parameter.
enum class StoreAction {
    Clear, // empty entry: the parameter has no value
    Store, // value holds the raw value
    Ignore, // not a number: nothing changes, the dialog closes
    Refuse // outside the register range: nothing changes, the dialog stays
};
struct NumericStore {
    StoreAction action = StoreAction::Ignore;
    std::uint16_t value = 0;
    QString message; // the live check's message on Refuse
};
NumericStore numericStore(const DRV_code &row, const QString &text);

// Selector texts of an option parameter.
QString selectorTitle(const QString &types, int listIndex, const QString &title);
QString selectorItem(const OptS &option);
// Item a selector starts on: the option whose value is the list's value of
// the raw value, else the first option.
int initialSelectorItem(const DRV_code &row, int listIndex);

// Raw value of the chosen items (item k is entry k + 1 of list i): "Dec"
// digit weights 10^i, "Bit" 2^i, "Hex" with several lists 16^i, one-list
// "Hex" the value itself; kept to 16 bits.
std::uint16_t composeOptionValue(const DRV_code &row, const std::vector<int> &chosenItems);

// Vertical layout of the dialog for one parameter.
struct EditorLayout {
    std::vector<int> labelTops; // per selector, -1 when it has no label
    std::vector<int> selectorTops; // per selector
    int buttonsTop = 0;
    int height = 0;
};
EditorLayout optionLayout(const DRV_code &row);

// Where the dialog goes on a screen. A layout taller than the screen's
// available height keeps its arithmetic but scrolls: the selectors sit in a
// viewport and the buttons stay at the foot of the window, so that the
// title bar and the buttons remain on the screen.
struct EditorFrame {
    bool scrolled = false;
    int width = 0; // client size of the dialog
    int height = 0;
    int viewportHeight = 0; // height of the scrolled contents' viewport
    int buttonsTop = 0;
    QPoint topLeft; // of the window frame, centred in the available area
};
EditorFrame fitEditor(const EditorLayout &layout, const QRect &available, const QMargins &frame,
    int scrollBarWidth);
