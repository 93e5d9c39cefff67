// The names of the drive's fault codes, per model and UI language. A model
// whose parameter lists name faults ("Motor overload (E011)" above the
// actions of P9.22) keeps those texts; the codes it does not name there carry
// the names the maker's drives use for them.
#pragma once

#include <QString>

#include <cstdint>
#include <span>
#include <string_view>

namespace faultrec {

struct FaultName {
    std::uint16_t code;
    std::string_view en;
    std::string_view cn;
};

// The names a model's own texts give (empty for a model without any), by
// display name as DRV_model_name holds it.
std::span<const FaultName> modelFaultNames(const QString &modelName);
// The usual names, for the codes a model does not name itself.
std::span<const FaultName> usualFaultNames();

// The name of a fault code on a model in the UI language ("en" or "cn");
// empty for a code without a name (and for 0, no fault).
QString faultName(const QString &modelName, std::uint16_t code, const QString &language);

// "Fault 17: Contactor fault" ("故障 17：接触器故障"), "Fault 99" for a code
// without a name, "" for 0: the one text of a fault code wherever it is shown.
QString faultText(const QString &modelName, std::uint16_t code, const QString &language);

} // namespace faultrec
