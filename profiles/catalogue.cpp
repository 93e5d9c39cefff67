#include "catalogue.h"

#include "DRV_tables.h"

namespace {

std::mutex activeMutex;

} // namespace

DRV_data DRV_data_RX210 = makeProfile(DRV_RX210_lit, nullptr);
DRV_data DRV_data_RX230 = makeProfile(DRV_RX230_lit, nullptr);
DRV_data DRV_data_RX650S = makeProfile(DRV_RX650S_lit, nullptr);
DRV_data DRV_data_RX650 = makeProfile(DRV_RX650_lit, nullptr);
DRV_data DRV_data_RX650_cn = makeTextVariant(DRV_data_RX650, DRV_RX650_cn_overlay);
DRV_data DRV_data_RX750 = makeProfile(DRV_RX750_lit, nullptr);
DRV_data DRV_data_RX750_cn = makeTextVariant(DRV_data_RX750, DRV_RX750_cn_overlay);

DRV_data DRV_data_main;

void DRV_catalogue_init()
{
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
    const bool cn = language == QLatin1String("cn");
    if (displayName == DRV_model_name_RX210)
        return &DRV_data_RX210;
    if (displayName == DRV_model_name_RX230)
        return &DRV_data_RX230;
    if (displayName == DRV_model_name_RX650)
        return cn ? &DRV_data_RX650_cn : &DRV_data_RX650;
    if (displayName == DRV_model_name_RX650S)
        return &DRV_data_RX650S;
    if (displayName == DRV_model_name_RX750)
        return cn ? &DRV_data_RX750_cn : &DRV_data_RX750;
    return nullptr;
}

bool DRV_choose_active(const QString &displayName, const QString &language)
{
    DRV_data *profile = DRV_profile_for(displayName, language);
    if (!profile)
        return false;
    setActiveProfile(*profile);
    return true;
}

void DRV_name_overlay(DRV_data &profile, const QString &language)
{
    DRV_code_list &rows = *profile.DRV_code;
    const DRV_language_table &names = *profile.DRV_language;
    if (rows.size() < names.size())
        return;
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
    return {
        {QStringLiteral("DRV_data_RX650"), &DRV_data_RX650},
        {QStringLiteral("DRV_data_RX650_cn"), &DRV_data_RX650_cn},
        {QStringLiteral("DRV_data_RX750"), &DRV_data_RX750},
        {QStringLiteral("DRV_data_RX750_cn"), &DRV_data_RX750_cn},
        {QStringLiteral("DRV_data_RX210"), &DRV_data_RX210},
        {QStringLiteral("DRV_data_RX230"), &DRV_data_RX230},
        {QStringLiteral("DRV_data_RX650S"), &DRV_data_RX650S},
    };
}

DRV_data *DRV_profile_by_global_name(const QString &nameWithoutPrefix)
{
    for (const CatalogueEntry &entry : DRV_catalogue()) {
        if (entry.globalName == QLatin1String("DRV_data_") + nameWithoutPrefix)
            return entry.profile;
    }
    return nullptr;
}
