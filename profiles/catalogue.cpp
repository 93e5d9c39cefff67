/*
 * Holds the seven model profiles as globals that stay empty until first asked for, then builds
 * each one once from its constant tables. Every lookup (by display name and language, by global
 * name, or over the whole catalogue) goes through built(), which fills the global, sets its
 * display name and marks its slot. A Chinese variant is built from its English base, so asking for
 * it builds the base first. The active profile DRV_data_main is a separate copy, written by
 * setActiveProfile and read by activeProfileSnapshot, both under activeMutex.
 */
#include "catalogue.h"

#include "DRV_tables.h"

DRV_data DRV_data_RX210;
DRV_data DRV_data_RX230;
DRV_data DRV_data_RX650S;
DRV_data DRV_data_RX650;
DRV_data DRV_data_RX650_cn;
DRV_data DRV_data_RX750;
DRV_data DRV_data_RX750_cn;

namespace {

// Guards DRV_data_main only; building profiles uses buildMutex instead.
std::mutex activeMutex;

// A profile's rows are built from its tables the first time it is asked
// for: a run uses one model, and building all of them cost every start.
enum class Model { RX650, RX650_cn, RX750, RX750_cn, RX210, RX230, RX650S };

// One catalogue entry: the global it fills, the name DRV_profile_by_global_name matches, and the
// display name set on it when built.
struct Slot {
    Model model;
    const char *globalName;
    DRV_data *profile;
    const QString *displayName;
};

// Must list the models in the order of Model, since built() indexes this array and builtFlags by
// the enum's value.
const Slot kSlots[] = {
    { Model::RX650, "DRV_data_RX650", &DRV_data_RX650, &DRV_model_name_RX650 },
    { Model::RX650_cn, "DRV_data_RX650_cn", &DRV_data_RX650_cn, &DRV_model_name_RX650 },
    { Model::RX750, "DRV_data_RX750", &DRV_data_RX750, &DRV_model_name_RX750 },
    { Model::RX750_cn, "DRV_data_RX750_cn", &DRV_data_RX750_cn, &DRV_model_name_RX750 },
    { Model::RX210, "DRV_data_RX210", &DRV_data_RX210, &DRV_model_name_RX210 },
    { Model::RX230, "DRV_data_RX230", &DRV_data_RX230, &DRV_model_name_RX230 },
    { Model::RX650S, "DRV_data_RX650S", &DRV_data_RX650S, &DRV_model_name_RX650S },
};

// Recursive because built() holds it while make() builds a Chinese variant and calls built() for
// the base on the same thread.
std::recursive_mutex buildMutex; // the simulated drive may ask from its own thread
// builtFlags[i] marks kSlots[i] as built; all start false.
bool builtFlags[std::size(kSlots)] = {};

DRV_data &built(Model model);

DRV_data make(Model model)
{
    switch (model) {
    case Model::RX650:
        return makeProfile(DRV_RX650_lit, nullptr);
    case Model::RX650_cn:
        // RX650_cn copies the RX650 profile, built here if not yet built, and swaps in the Chinese
        // option texts and monitor names.
        return makeTextVariant(built(Model::RX650), DRV_RX650_cn_overlay);
    case Model::RX750:
        return makeProfile(DRV_RX750_lit, nullptr);
    case Model::RX750_cn:
        return makeTextVariant(built(Model::RX750), DRV_RX750_cn_overlay);
    case Model::RX210:
        return makeProfile(DRV_RX210_lit, nullptr);
    case Model::RX230:
        return makeProfile(DRV_RX230_lit, nullptr);
    case Model::RX650S:
        break;
    }
    // RX650S leaves the switch to reach here; a null language makes makeProfile build the table
    // from the literal's own language rows.
    return makeProfile(DRV_RX650S_lit, nullptr);
}

DRV_data &built(Model model)
{
    const std::size_t i = static_cast<std::size_t>(model);
    std::lock_guard lock(buildMutex);
    if (!builtFlags[i]) {
        DRV_data profile = make(model);
        // make() leaves the display name unset, so it is set here before the new profile replaces
        // the global.
        profile.DRV_model_name = *kSlots[i].displayName;
        *kSlots[i].profile = std::move(profile);
        builtFlags[i] = true;
    }
    // Later calls skip the build and return the same global, so a caller may keep the pointer.
    return *kSlots[i].profile;
}

} // namespace

DRV_data DRV_data_main;

void DRV_catalogue_init()
{
    // Only names are set here; the rows stay empty until built() fills them.
    DRV_data_RX210.DRV_model_name = DRV_model_name_RX210;
    DRV_data_RX230.DRV_model_name = DRV_model_name_RX230;
    DRV_data_RX650S.DRV_model_name = DRV_model_name_RX650S;
    DRV_data_RX650.DRV_model_name = DRV_model_name_RX650;
    DRV_data_RX650_cn.DRV_model_name = DRV_model_name_RX650;
    DRV_data_RX750.DRV_model_name = DRV_model_name_RX750;
    DRV_data_RX750_cn.DRV_model_name = DRV_model_name_RX750;
}

DRV_data *DRV_profile_for(const QString &displayName, const QString &language)
{
    // Only the exact text "cn" selects a Chinese variant, and only RB650M and RX750 have one;
    // ("RB650M", "cn") builds RX650 and then RX650_cn.
    const bool cn = language == QLatin1String("cn");
    if (displayName == DRV_model_name_RX210)
        return &built(Model::RX210);
    if (displayName == DRV_model_name_RX230)
        return &built(Model::RX230);
    if (displayName == DRV_model_name_RX650)
        return &built(cn ? Model::RX650_cn : Model::RX650);
    if (displayName == DRV_model_name_RX650S)
        return &built(Model::RX650S);
    if (displayName == DRV_model_name_RX750)
        return &built(cn ? Model::RX750_cn : Model::RX750);
    return nullptr;
}

bool DRV_profile_built(const DRV_data &profile)
{
    std::lock_guard lock(buildMutex);
    // Matches by address, so a copy of a catalogue profile, such as a snapshot, reports false.
    for (std::size_t i = 0; i < std::size(kSlots); ++i) {
        if (kSlots[i].profile == &profile)
            return builtFlags[i];
    }
    return false;
}

bool DRV_choose_active(const QString &displayName, const QString &language)
{
    DRV_data *profile = DRV_profile_for(displayName, language);
    if (!profile)
        return false;
    // Copies the built profile into DRV_data_main; the catalogue global and the active profile are
    // separate objects.
    setActiveProfile(*profile);
    return true;
}

void DRV_name_overlay(DRV_data &profile, const QString &language)
{
    DRV_code_list &rows = *profile.DRV_code;
    const DRV_language_table &names = *profile.DRV_language;
    // A language table with more names than rows leaves the profile unchanged rather than index
    // past its rows.
    if (rows.size() < names.size())
        return;
    // Chinese names (column 0) apply only to the two models with Chinese variants under UI
    // language "cn"; every other case takes the English column 1, laid onto rows by position.
    const bool chineseProfile = profile.DRV_model_name == DRV_model_name_RX650
        || profile.DRV_model_name == DRV_model_name_RX750;
    const std::size_t column = (language == QLatin1String("cn") && chineseProfile) ? 0 : 1;
    for (std::size_t i = 0; i < names.size(); ++i)
        rows[i].Name = names[i][column];
}

DRV_data activeProfileSnapshot()
{
    std::lock_guard lock(activeMutex);
    return DRV_data_main;
}

void setActiveProfile(const DRV_data &profile)
{
    std::lock_guard lock(activeMutex);
    DRV_data_main = profile;
}

QList<CatalogueEntry> DRV_catalogue()
{
    QList<CatalogueEntry> entries;
    // Builds every profile, so the first call builds all seven.
    for (const Slot &slot : kSlots)
        entries.append({ QString::fromLatin1(slot.globalName), &built(slot.model) });
    return entries;
}

DRV_data *DRV_profile_by_global_name(const QString &nameWithoutPrefix)
{
    for (const Slot &slot : kSlots) {
        // "RX650_cn" matches "DRV_data_RX650_cn" and builds only that profile and its RX650 base;
        // no match returns nullptr without building anything.
        if (QLatin1String("DRV_data_") + nameWithoutPrefix == QLatin1String(slot.globalName))
            return &built(slot.model);
    }
    return nullptr;
}
