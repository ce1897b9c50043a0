// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pharmacy's name over the clinic's register and triage prints, under "PHARMACY".
#include "shell/report_request.h"
#include "shell/session.h"

namespace tarvan::clinic {

inline void addPharmacyHeader(reporting::ReportData &data)
{
    data.headers.insert(QStringLiteral("PHARMACY"),
                        {QVariantMap{{QStringLiteral("NBE"), Session::instance().pharmacyName()}}});
}

} // namespace tarvan::clinic
