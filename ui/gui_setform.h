// Port settings dialog: port, line settings, station address and model.
// Its OK action installs the active profile and (re)starts the link.
#pragma once

#include "modbus.h"

#include <QComboBox>
#include <QDialog>

#include <future>

class QTimer;

class QPushButton;
class QKeyEvent;

// A combo box whose closed box shortens a long entry (in the middle for the
// port list, so that the "=name" end stays visible); the open list and the
// tooltip show it in full.
class ElidingComboBox : public QComboBox {
public:
    explicit ElidingComboBox(QWidget *parent = nullptr, Qt::TextElideMode mode = Qt::ElideMiddle);
    // Text the closed box shows for the current entry.
    QString shownText() const;
    // Adds an entry with its full text as its tooltip.
    void addEntry(const QString &text, const QVariant &data = {});

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Qt::TextElideMode m_mode;
};
using PortComboBox = ElidingComboBox;

class PortSetDialog : public QDialog {
    Q_OBJECT
public:
    explicit PortSetDialog(QWidget *parent = nullptr);

    // Fills the port list: "description=name" per port, the name behind it.
    void setPorts(const QList<SerialPortDetails> &ports);
    // Lists the system's ports on a worker thread once the dialog has been
    // painted, and fills the list with them then, unless setPorts() gave a
    // list since. What was typed into the empty list meanwhile stays.
    void listPortsAfterFirstPaint();
    // True while the system's ports are being listed for the dialog.
    bool listingPorts() const;
    // Fills the model list with display names; "RB650M" is selected where
    // it is offered, else the first name.
    void setModels(const QStringList &displayNames);
    // The OK action: hide, settings, profile, banner, names, pages, link.
    void okAction();
    // The settings the selected items stand for; the port typed into the
    // port list where one was typed.
    Modbusinis selectedSettings() const;
    QString selectedModel() const;

    PortComboBox *combo1 = nullptr; // port
    QComboBox *combo2 = nullptr; // baud rate
    QComboBox *combo3 = nullptr; // data bits
    QComboBox *combo4 = nullptr; // parity
    QComboBox *combo5 = nullptr; // stop bits
    QComboBox *combo6 = nullptr; // flow control, shown only
    QComboBox *combo7 = nullptr; // station address
    QComboBox *combo8 = nullptr; // drive model
    QPushButton *Btn1 = nullptr;
    QPushButton *scanButton = nullptr; // finds the drive's station and line settings
    QPushButton *advancedButton = nullptr; // shows advancedDialog
    QDialog *advancedDialog = nullptr;
    QComboBox *wireCheckCombo = nullptr; // WireCheck: auto, on, off

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void startListingPorts();
    void takeListedPorts();
    bool handleKey(QKeyEvent *event);
    void buildAdvancedSettings();
    QString portRefusal(const Modbusinis &settings) const;
    // What was typed into the port list, "" when it shows a listed entry.
    QString typedPort() const;
    // A typed port becomes an entry of the list, selected, for the run.
    void rememberTypedPort();

    // Counts setPorts() calls: a listing started before the last one is stale.
    int m_portLists = 0;
    bool m_listAfterPaint = false;
    int m_listingFor = -1;
    std::future<QList<SerialPortDetails>> m_listing;
    QTimer *m_listingCheck = nullptr;
};

// Builds the dialog once and shows it on top; its port list fills a moment
// after its first paint, so that listing the ports does not hold up the
// program's first picture.
void Gui_setform();
PortSetDialog *portSetDialog();
