// The motor set-up assistant without a widget: the nameplate's checks, the
// values it changes, and the tuning choices of a model. The program's
// assistant and `vfdctl setup` share it.
#pragma once

#include "motor_rows.h"
#include "transfer.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <map>
#include <optional>

namespace motorsetup {

// A motor's nameplate in its units.
struct Plate {
    double power = 0; // kW
    double voltage = 0; // V
    double current = 0; // A
    double frequency = 0; // Hz
    double speed = 0; // rpm
    std::optional<int> poles; // none: taken from the speed
};

// Checks a plate the way an engineer reads one: the speed below the
// synchronous speed of its poles with a plausible slip, the power about
// √3·U·I·cos φ·η, the current against what the drive was set up for
// (`driveCurrent`, none when unknown). Warnings, not refusals: a plate can
// be odd and right. One text per finding, in English or Chinese.
QStringList checkPlate(const Plate &plate, std::optional<double> driveCurrent, bool chinese);
// Poles of a plate: the given ones, else the fewest whose synchronous speed
// lies above the rated speed; 0 when the speed or frequency is not given.
int polesOf(const Plate &plate);

// "P4.01 Motor 1 rated power": a row as the assistant names it.
QString rowTitle(const DRV_code &row);
// A value of a row with its unit ("4.0 kW", "1: Asynchronous motor static
// tuning"); `unknown` where there is none.
QString valueText(const DRV_code &row, std::optional<std::uint16_t> value, const QString &unknown);
// The row's value, none where it is not known.
std::optional<std::uint16_t> knownValue(const DRV_code &row);

// New values by row (index in the table), raw as the drive holds them.
using Values = std::map<int, std::uint16_t>;

struct Change {
    int row = 0;
    std::optional<std::uint16_t> before; // none: the row's value is not known
    std::uint16_t after = 0;
};
// The rows whose new value differs from the value known (a row without a
// known value counts as changed), in table order.
QList<Change> changesOf(const DRV_code_list &rows, const Values &values);

// Refusals: values outside their row's bounds (bounds that refer to
// another row take its new value, else its known one). One text each.
QStringList outOfBounds(const DRV_code_list &rows, const Values &values);

struct TuningChoice {
    int value = 0; // what the tuning row takes
    QString text; // the model's own text of it
    bool rotating = false; // the motor turns: the load must be uncoupled
};
// The tuning options of the model's tuning row, "No operation" left out.
QList<TuningChoice> tuningChoices(const DRV_code &tuningRow);

// Reads the assistant's rows (nameplate, what a tune measures, the tuning
// selection, the application rows) from the drive into `rows`.
transfer::Job::Summary readRows(DRV_code_list &rows, const motor::Rows &motorRows, const transfer::Link &link);

struct WriteResult {
    transfer::Job::Summary summary;
    QStringList refused; // one text per value the drive refused
    bool ok() const { return summary.end == transfer::End::Completed && refused.isEmpty() && summary.mismatches == 0; }
};
// Writes the changes in an order the drive takes (bounds first where they
// rise), in blocks, to EEPROM, and reads each back. The rows take the values
// the drive took.
WriteResult writeChanges(DRV_code_list &rows, const QList<Change> &changes, const transfer::Link &link);

// The rows the assistant set, as a parameter file of their own.
QByteArray setupFile(const DRV_code_list &rows, const motor::Rows &motorRows);

// One auto-tune, watched over the link: the tuning selection, then a run
// command; the drive's status, output frequency and fault register tell
// how it goes. Commands must come from the serial link during the tune:
// the command source is set so in working memory and put back afterwards.
class TuneSession {
public:
    TuneSession(const DRV_data &profile, const motor::Rows &motorRows, transfer::Link link);

    // "" or why the tune did not start.
    QString start(int selection);
    struct Progress {
        bool answered = false; // the drive answered this poll
        bool running = false; // status: running
        double hz = 0; // output frequency
        std::uint16_t fault = 0;
        bool ended = false; // the drive stopped after running, or tripped
    };
    Progress poll();
    // Coast stop at once; "" or the error.
    QString stop();
    bool started() const { return m_started; }

private:
    void restoreCommandSource();
    std::uint16_t workingOrParameter(const DRV_code &row) const;
    DRV_data m_profile;
    motor::Rows m_rows;
    transfer::Link m_link;
    bool m_started = false;
    bool m_seenRunning = false;
    int m_quietPolls = 0;
    std::optional<std::uint16_t> m_commandSource; // as it was before the tune
};

} // namespace motorsetup
