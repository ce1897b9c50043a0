// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "reporting/barcode_labels.h"
#include "reporting/report_template.h"

#include <QPointer>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>

class QCheckBox;

namespace Ui {
class TForm96;
}

// The label sheet: 30 self-adhesive labels (10 rows of 3) of one four-digit code. The user
// ticks the positions that receive a label, so a partly used sheet can be fed again.
class TForm96 : public QWidget
{
    Q_OBJECT
public:
    explicit TForm96(QWidget *parent = nullptr);
    ~TForm96() override;

    // Disables the calling window (the catalogue) and shows the sheet; closing enables it.
    void openFor(QWidget *caller);

    // Where a finished sheet goes. By default it is printed at once on the default printer;
    // tests send it to a PDF file.
    using PrintSink = std::function<void(const tarvan::reporting::RenderedReport &)>;
    static void setPrintSink(PrintSink sink);

    // Position i (1..30) box, row box r (1..10), column box c (1..3).
    QCheckBox *positionBox(int i) const { return m_positions[size_t(i - 1)]; }
    QCheckBox *rowBox(int r) const { return m_rows[size_t(r - 1)]; }
    QCheckBox *columnBox(int c) const { return m_columns[size_t(c - 1)]; }
    Ui::TForm96 *ui() const { return m_ui.get(); }

public slots:
    void Button1Click(); // register
    void Button3Click(); // print
    void Button2Click(); // back

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void setPositions(const QList<int> &positions, bool ticked);

    std::unique_ptr<Ui::TForm96> m_ui;
    std::array<QCheckBox *, tarvan::reporting::LabelPositions> m_positions{};
    std::array<QCheckBox *, 10> m_rows{};
    std::array<QCheckBox *, 3> m_columns{};
    QPointer<QWidget> m_caller;
};

TForm96 *Form96();
