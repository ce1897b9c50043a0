// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QWidget>
#include <functional>
#include <memory>

class QStandardItemModel;

namespace Ui {
class TForm93;
}

namespace tarvan::dispensing {

// Sends the prescriptions of the claim period, with their lines, to the Paradox tables
// another installation picks up, and shows what the headers table holds.
class TForm93 : public QWidget
{
    Q_OBJECT
public:
    // The claim period as eight-digit visit dates, read when a send starts.
    using PeriodSource = std::function<std::pair<QString, QString>()>;

    explicit TForm93(QWidget *parent = nullptr);
    ~TForm93() override;

    Ui::TForm93 *ui() const { return m_ui.get(); }

    // Shows the window; `cameFrom` (the dispensing window, or nothing from the main window)
    // stays disabled until the window is left.
    void open(QWidget *cameFrom);
    static void setPeriodSource(PeriodSource source);
    void setFolder(const QString &folder) { m_folder = folder; }

public slots:
    void Button1Click(); // back (F9)
    void Button2Click(); // send
    void Button4Click(); // show

private:
    QString folder() const;

    std::unique_ptr<Ui::TForm93> m_ui;
    QStandardItemModel *m_sent = nullptr;
    QStandardItemModel *m_selected = nullptr;
    QWidget *m_cameFrom = nullptr;
    QString m_folder;
};

TForm93 *Form93();

} // namespace tarvan::dispensing
