// The motor set-up assistant: nameplate, application, summary and write,
// auto-tuning. Its pages are built from the active model's own rows; what
// it reads and writes goes over the program's link between two polling
// cycles.
#pragma once

#include "motor_setup.h"

#include <QWizard>

#include <map>
#include <memory>
#include <set>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QFormLayout;
class QLabel;
class QProgressBar;
class QPushButton;
class QTableWidget;
class QTimer;

class MotorSetupDialog : public QWizard {
    Q_OBJECT
public:
    enum Page { NameplatePage, ApplicationPage, SummaryPage, TuningPage };
    static constexpr int kTunePollMs = 250;

    explicit MotorSetupDialog(QWidget *parent = nullptr);
    ~MotorSetupDialog() override;

    // Reads the assistant's rows of the active model from the drive and
    // fills the pages with them.
    void reload();
    bool reading() const { return m_reading; }

    // What the pages hold: new raw values by row, and the rows that change.
    motorsetup::Values values() const;
    QList<motorsetup::Change> changes() const;
    QStringList plateWarnings() const;

    // The editor of a row; null where the model has none.
    QDoubleSpinBox *numberEditor(motor::Row row) const;
    QComboBox *choiceEditor(motor::Row row) const;
    // Sets an editor as the user would.
    void setValue(motor::Row row, double value);

    // Writes the changes (block writes, EEPROM, read back) and saves the set
    // beside as a parameter file.
    void writeChanges();
    void startTune();
    // Stops the drive at once (coast stop).
    void stopTune();
    bool tuning() const { return bool(m_session); }
    // Closes the assistant; a tune under way is stopped first.
    void reject() override;

    QComboBox *poles = nullptr;
    QLabel *stateLabel = nullptr;
    QLabel *warningsLabel = nullptr;
    QTableWidget *summaryTable = nullptr;
    QPushButton *writeButton = nullptr;
    QLabel *writeLabel = nullptr;
    QComboBox *tuningBox = nullptr;
    QLabel *rotatingWarning = nullptr;
    QCheckBox *uncoupledBox = nullptr;
    QPushButton *startButton = nullptr;
    QPushButton *stopButton = nullptr;
    QLabel *tuneLabel = nullptr;
    QProgressBar *tuneBar = nullptr;
    QTableWidget *measuredTable = nullptr;

signals:
    void rowsRead();
    void written(bool ok);
    void tuneEnded(std::uint16_t fault);

private:
    void buildRowEditors(QFormLayout *form, const QList<motor::Row> &rows);
    void fillEditors();
    void updateChecks();
    void updateSummary();
    void updateTuningChoice();
    void showMeasured();
    void pollTune();
    void tuneProgress(const motorsetup::TuneSession::Progress &progress);
    // Runs `job` on the polling task's thread between two cycles (or at
    // once without a task); `done` then runs on the UI thread.
    void onLink(std::function<void()> job);

    DRV_data m_profile;
    DRV_code_list m_rows; // as read from the drive
    DRV_code_list m_beforeTune;
    motor::Rows m_found;
    std::map<motor::Row, QDoubleSpinBox *> m_numbers;
    std::map<motor::Row, QComboBox *> m_choices;
    std::set<int> m_touched; // rows the user changed
    bool m_filling = false;
    bool m_reading = false;
    int m_generation = 0;
    std::shared_ptr<motorsetup::TuneSession> m_session;
    bool m_pollPending = false;
    QTimer *m_tuneTimer = nullptr;
    qint64 m_tuneStarted = 0;
};

// The program's assistant, made on first use; shown and raised.
void showMotorSetupDialog();
MotorSetupDialog *motorSetupDialog();
