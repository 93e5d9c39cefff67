// Drive-profile records. A profile describes one drive model in one text
// language. The parameter rows are shared between a catalogue profile and
// the active profile, so names laid in and values read stay with the model.
#pragma once

#include "drv_literal.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

struct OptS {
    QString Name;
    std::int32_t Value = 0; // -1 on the title entry
};

using OptList = QList<OptS>;

struct DRV_code {
    bool FirstMenu = false;
    std::uint16_t GroupAddr = 0;
    std::uint16_t SerialAddr = 0;
    QString Name;
    std::uint16_t CurrentValue = 0;
    bool CurrentValueValid = false;
    std::int32_t MinValue = 0;
    std::int32_t MaxValue = 0;
    QString Unit;
    QString Types;
    bool Signed = false;
    QList<OptList> Opt;
};

struct DRV_display {
    QString Name;
    std::uint16_t Addr = 0;
    QString style;
    std::int16_t data = 0;
};

using DRV_language_row = std::array<QString, 4>;

using DRV_code_list = std::vector<::DRV_code>;
using DRV_display_list = std::vector<::DRV_display>;
using DRV_language_table = std::vector<DRV_language_row>;

struct DRV_data {
    QString DRV_model_name;
    std::uint16_t DRV_RUN_HZ = 0;
    std::uint16_t DRV_RUN_command_source = 0;
    std::uint16_t DRV_Frequency_source = 0;
    std::uint16_t DRV_Frequency_source_value = 0;
    // Shared, not copied: copying a DRV_data keeps the same rows.
    std::shared_ptr<DRV_code_list> DRV_code = std::make_shared<DRV_code_list>();
    std::shared_ptr<const DRV_display_list> DRV_display = std::make_shared<DRV_display_list>();
    std::shared_ptr<const DRV_language_table> DRV_language = std::make_shared<DRV_language_table>();

    bool isEmpty() const { return DRV_code->empty() && DRV_display->empty(); }
};

// Builds the mutable rows of a profile from its constant tables. The
// language table is passed in so that the two text variants of a model can
// share one and the same table.
DRV_data makeProfile(const ProfileLit &lit, std::shared_ptr<const DRV_language_table> language);
std::shared_ptr<const DRV_language_table> makeLanguageTable(std::span<const LanguageLit> rows);
::DRV_code makeCodeRow(const CodeLit &lit);
// Builds a text variant of a profile: its own copy of the base rows and
// monitor entries, with the overlay's option texts and monitor names laid
// over them. Everything but those texts comes from the base, and the
// language table stays the base's one.
DRV_data makeTextVariant(const DRV_data &base, const TextOverlayLit &overlay);
// What of an overlay does not fit its base profile (an address without an
// option parameter, option lists of another shape or with other values, a
// monitor name count other than the monitor table's); empty when it fits.
QStringList textOverlayMisfits(const DRV_data &base, const TextOverlayLit &overlay);
QList<OptList> makeOptionLists(std::span<const OptLit> entries);
