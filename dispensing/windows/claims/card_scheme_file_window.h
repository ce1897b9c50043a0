// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QWidget>
#include <functional>
#include <memory>

class QStandardItemModel;

namespace Ui {
class TForm115;
}

namespace tarvan::dispensing {

// The card scheme's file of a period: lists the candidate visits and sales, writes the
// members' records to a file the user names, and totals the payments written.
class TForm115 : public QWidget
{
    Q_OBJECT
public:
    // Asks where to save the file; empty when the user cancels.
    using SavePath = std::function<QString(QWidget *parent, const QString &proposed)>;

    explicit TForm115(QWidget *parent = nullptr);
    ~TForm115() override;

    Ui::TForm115 *ui() const { return m_ui.get(); }

    // The claims page's opener: the window it came from stays disabled until "بازگشت".
    void open(QWidget *cameFrom);
    void setSavePath(SavePath savePath) { m_savePath = std::move(savePath); }

public slots:
    void Button1Click(); // the list of centres
    void Button2Click(); // show
    void Button3Click(); // build the file
    void Button4Click(); // grand total
    void Button5Click(); // back

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void takeCentre();

    std::unique_ptr<Ui::TForm115> m_ui;
    QStandardItemModel *m_centres = nullptr;
    QStandardItemModel *m_visits = nullptr;
    QStandardItemModel *m_sales = nullptr;
    QWidget *m_cameFrom = nullptr;
    SavePath m_savePath;
};

TForm115 *Form115();

} // namespace tarvan::dispensing
