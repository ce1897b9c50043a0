// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Which prescription templates go to the printer for the plan of the prescription on
// screen and the print panel's options: one ordered chain of rules, the first that matches
// prints and ends it unless it says the chain goes on.
#include <QString>
#include <QStringList>

namespace tarvan::dispensing {

struct TemplateChoiceInput {
    bool printMode = false;    // "چاپ" and "گزارش نسخه" both ticked
    bool contractCopy = false; // the contract party's copy is ticked
    bool patientCopy = false;  // the patient's copy is ticked
    bool oldBooklet = false;   // the old booklet layout is ticked
    QString code;              // the plan's contract insurer code (CODBET), as text
    QString file;              // the plan's claim file name (NUMEB)
    QString payer;             // the plan's technical-fee payer (PRDAHK)
    QString saleType;          // the plan name on screen
    int nonInsuredLines = 0;   // lines of the prescription marked non-insured
    bool savedPrescription = false; // printed from review or edit, not a new prescription
};

struct TemplateChoice {
    QStringList templates; // in print order
    // The chain needed the code as a whole number and it was neither empty nor a number:
    // nothing is printed and this says why.
    QString error;
};

TemplateChoice chooseTemplates(const TemplateChoiceInput &in);

// The patient copy, printed by itself on request.
inline QString patientCopyTemplate() { return QStringLiteral("TK22"); }

} // namespace tarvan::dispensing
