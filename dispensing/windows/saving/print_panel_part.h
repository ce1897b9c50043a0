// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The print panel of the dispensing window and the prints it drives: the panel's options
// (some kept per workstation), the prescription prints by Ctrl+P, Ctrl+Q and F2 and by the
// F1 save, the text print, the payment-kind letters and the hand-off to the card terminal.
#include "dispensing/prescription_print.h"
#include "db/money.h"
#include "reporting/report_template.h"

#include <QObject>
#include <functional>
#include <optional>

class QCheckBox;
class QGroupBox;
class QPushButton;
class QRadioButton;
class TForm29;

namespace tarvan::dispensing {
struct DispensingPages;
class CardApprovals;
}

namespace tarvan::dispensing {

class PrintPanelPart : public QObject
{
    Q_OBJECT
public:
    explicit PrintPanelPart(TForm29 *window);

    enum class PrintKind {
        NewPrescription,   // the print button of a new prescription, Ctrl+P, the F1 save
        SavedPrescription, // the print button of a reviewed or loaded prescription
        TextOnly,          // Ctrl+Q
        PatientCopy,       // F2
    };
    void print(PrintKind kind);
    void Button98Click(); // the text print
    void Button141Click(); // the payable to the card terminal
    void Button138Click(); // the card terminal's settings of this computer
    void showPanel();
    void hidePanel();
    // Called by the new save before it empties its boxes: Ctrl+P then prints the saved
    // prescription until the next one has totals of its own.
    void rememberNewSave(qint64 number);

    // Where the templates go: the default printer (a PDF when there is none). Tests and
    // other outputs may take them instead; null restores the printer.
    using PrintSink = std::function<void(const reporting::RenderedReport &)>;
    static void setPrintSink(PrintSink sink);
    // Where an approval of the prescription on screen goes: the window hands the saves.
    void setCardApprovals(CardApprovals *approvals) { m_cardApprovals = approvals; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // A card approval charged from the browser, kept with its saved prescription at once.
    static void keepApprovalOfSaved(qint64 numfa, const QString &number, Rials paid, bool standIn);
    void storeOption(QCheckBox *box);
    bool printTemplate(const QString &name, const reporting::ReportData &data);
    void handToViewer(const reporting::ReportData &data);
    PrintColumns headerColumns(const QString &number, const QString &runningNumber, const QString &words) const;
    PrintColumns totalsColumns() const;

    // The boxes of the last new save, as its print read them.
    struct NewSave {
        qint64 number = 0;
        QString payableText, saleType;
        PrintColumns header, totals;
    };

    TForm29 *m_window;
    CardApprovals *m_cardApprovals = nullptr;
    tarvan::dispensing::DispensingPages *m_pages;
    std::optional<NewSave> m_newSave;
    QString m_lastOperator;
    QList<QVariantMap> m_lastLines;
    bool m_hasLines = false;
};

void installPrintPanel(TForm29 *window);

} // namespace tarvan::dispensing
