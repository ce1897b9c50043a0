// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The hand-over panel of an electronic prescription: the rows an insurer window handed
// over for the operator, taken one by one into the search and line strips, their
// instructions copied into a working line, and the check of lines typed from paper.
#include "dispensing/eprescription_handoff.h"

#include <QObject>
#include <optional>

class QStandardItemModel;
class TForm29;
namespace tarvan::dispensing {
struct DispensingPages;
}

namespace tarvan::dispensing {

class HandOverPart : public QObject
{
    Q_OBJECT
public:
    explicit HandOverPart(TForm29 *window);

    // What an insurer window does after writing the rows: the panel shows them.
    void showHandOver();
    // Reads the operator's rows again.
    void reload();
    const QList<HandOverRow> &rows() const { return m_rows; }
    std::optional<HandOverRow> currentRow() const;

    void DBGrid27CellClick();
    void Button144Click(); // "انتخاب"
    void Button149Click(); // "دستور"
    void Button146Click(); // "جابجا"
    void Button143Click(); // "پنهان"
    void Button157Click(); // paper versus electronic check
    void Label286Click();
    void Label288Click();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void take(HandOverTake::By by);
    void showCurrentRow();

    TForm29 *m_w;
    tarvan::dispensing::DispensingPages *m_pages;
    QStandardItemModel *m_model;
    QList<HandOverRow> m_rows;
};

void installEPrescriptionParts(TForm29 *window);

} // namespace tarvan::dispensing
