// The model catalogue: the seven constant profiles, the active profile and
// the choice of it by display name and UI language.
#pragma once

#include "drv_types.h"

#include <QStringList>

#include <mutex>

inline const QString DRV_model_name_RX210 = QStringLiteral("RX210");
inline const QString DRV_model_name_RX230 = QStringLiteral("RX230");
inline const QString DRV_model_name_RX650S = QStringLiteral("RX650S");
inline const QString DRV_model_name_RX650 = QStringLiteral("RB650M");
inline const QString DRV_model_name_RX750 = QStringLiteral("RX750");

extern DRV_data DRV_data_RX210;
extern DRV_data DRV_data_RX230;
extern DRV_data DRV_data_RX650S;
extern DRV_data DRV_data_RX650;
extern DRV_data DRV_data_RX650_cn;
extern DRV_data DRV_data_RX750;
extern DRV_data DRV_data_RX750_cn;

// The active profile. Written on the UI thread only; other threads take a
// consistent copy with activeProfileSnapshot().
extern DRV_data DRV_data_main;

// Sets the display name of every profile; called once at start-up.
void DRV_catalogue_init();

// Profile for a display name in a UI language, nullptr for an unknown name.
// A profile's rows are built when it is first asked for (here, by the
// catalogue or by its global name); the globals above stay empty until then.
DRV_data *DRV_profile_for(const QString &displayName, const QString &language);

// Whether the rows of a catalogue profile have been built.
bool DRV_profile_built(const DRV_data &profile);

// Makes the profile for the display name the active profile; an unknown
// name leaves it as it was. Returns whether a profile was chosen.
bool DRV_choose_active(const QString &displayName, const QString &language);

// Lays the names from the language table into the profile's rows.
void DRV_name_overlay(DRV_data &profile, const QString &language);

// Thread-safe copy of the active profile (its lists stay shared).
DRV_data activeProfileSnapshot();
// Publishes a new active profile; used by DRV_choose_active and by tests.
void setActiveProfile(const DRV_data &profile);

// Lookup by global name without the DRV_data_ prefix ("RX650", "RX650_cn").
struct CatalogueEntry {
    QString globalName; // "DRV_data_RX650"
    DRV_data *profile;
};
QList<CatalogueEntry> DRV_catalogue();
DRV_data *DRV_profile_by_global_name(const QString &nameWithoutPrefix);
