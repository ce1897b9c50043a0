// SPDX-License-Identifier: GPL-3.0-or-later
#include "clinic/windows/clinic_links.h"

namespace tarvan::clinic {

namespace {
ClinicLinks &handedOver()
{
    static ClinicLinks links;
    return links;
}
} // namespace

void setLinks(ClinicLinks links)
{
    handedOver() = std::move(links);
}

const ClinicLinks &links()
{
    return handedOver();
}

} // namespace tarvan::clinic
