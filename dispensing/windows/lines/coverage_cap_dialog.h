// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The warning that a prescription's covered total has passed the rial cap of its doctor's
// kind under the plan. It is shown without waiting while the dispensing window stays
// disabled, and offers three ways on: keep the line, remove it, or keep covered only the
// units that still fit and register the rest as non-insured (the whole line free when not
// one unit fits).
#include "dispensing/windows/lines/line_dialogs.h"

#include <QPointer>
#include <memory>

class TForm29;
namespace Ui {
class TForm36;
}

class TForm36 : public tarvan::dispensing::LineMessageWindow
{
    Q_OBJECT
public:
    explicit TForm36(QWidget *parent = nullptr);
    ~TForm36() override;

    Ui::TForm36 *ui() const { return m_ui.get(); }

    // After a line was written on `window` (registered, or rewritten by a row edit): fills
    // the work boxes from the line `line` and warns when the covered total is above the
    // doctor's cap.
    void checkAfterLine(TForm29 *window, qint64 line);

public slots:
    void BitBtn1Click(); // keep the line
    void Button1Click(); // remove the line
    void Button2Click(); // the units above the cap as non-insured

protected:
    void showEvent(QShowEvent *event) override; // FormShow
    void hideEvent(QHideEvent *event) override; // FormClose

private:
    void removeLine();

    std::unique_ptr<Ui::TForm36> m_ui;
    QPointer<TForm29> m_window;
    qint64 m_line = 0; // the line the warning is about
};

TForm36 *Form36();
