// Port settings dialog: port, line settings, station address and model.
// Its OK action installs the active profile and (re)starts the link.
#pragma once

#include "modbus.h"

#include <QDialog>

class QComboBox;
class QPushButton;
class QKeyEvent;

class PortSetDialog : public QDialog {
    Q_OBJECT
public:
    explicit PortSetDialog(QWidget *parent = nullptr);

    // Fills the port list: "description=name" per port, the name behind it.
    void setPorts(const QList<SerialPortDetails> &ports);
    // The OK action: hide, settings, profile, banner, names, pages, link.
    void okAction();
    // The settings the selected items stand for.
    Modbusinis selectedSettings() const;
    QString selectedModel() const;

    QComboBox *combo1 = nullptr; // port
    QComboBox *combo2 = nullptr; // baud rate
    QComboBox *combo3 = nullptr; // data bits
    QComboBox *combo4 = nullptr; // parity
    QComboBox *combo5 = nullptr; // stop bits
    QComboBox *combo6 = nullptr; // flow control, shown only
    QComboBox *combo7 = nullptr; // station address
    QComboBox *combo8 = nullptr; // drive model
    QPushButton *Btn1 = nullptr;
    QPushButton *scanButton = nullptr; // finds the drive's station and line settings

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool handleKey(QKeyEvent *event);
};

// Builds the dialog once, fills the port list and shows it on top.
void Gui_setform();
PortSetDialog *portSetDialog();
