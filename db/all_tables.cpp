// SPDX-License-Identifier: GPL-3.0-or-later
#include "db/schema.h"
#include "db/tables.h"

namespace tarvan::db {

void declareAllTables(Schema &schema)
{
    declareItemMaster(schema);
    declareSupplierLedger(schema);
    declareShellTables(schema);
    declareUserTables(schema);
    declareCatalogueTables(schema);
    declareReportingTables(schema);
    declareDispensingTables(schema);
    declareInsurerTables(schema);
    declareAdminTables(schema);
    declareStockReportTables(schema);
    declarePurchasingTables(schema);
    declareHospitalTables(schema);
    declareClinicTables(schema);
    declareEquipmentTables(schema);
    declareCashdeskTables(schema);
    declareCoverageTables(schema);
}

} // namespace tarvan::db
