// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Goods in prescriptions: for one item and a range of days, the saved lines that sold it,
// the quantities net of returns and their amount, the item's sales kardex as a workbook, and
// the unpaid prescriptions that hold it. The dispensing window waits while it is open.
#include <QPointer>
#include <QVariantMap>
#include <QWidget>
#include <functional>
#include <memory>

class QStandardItemModel;
class TForm29;
namespace Ui {
class TForm132;
}

class TForm132 : public QWidget
{
    Q_OBJECT
public:
    explicit TForm132(QWidget *parent = nullptr);
    ~TForm132() override;

    Ui::TForm132 *ui() const { return m_ui.get(); }

    // Shown from the browser of `window`, which stays disabled until "بازگشت".
    void openFrom(TForm29 *window);

    // The folder the kardex goes to; the folder dialog unless a test sets another.
    using FolderChooser = std::function<QString()>;
    void setFolderChooser(FolderChooser chooser) { m_chooseFolder = std::move(chooser); }

public slots:
    void search();       // every change of the code box
    void Button1Click(); // back
    void Button2Click(); // sums
    void Button3Click(); // sales by producer
    void Button4Click(); // kardex workbook
    void Button5Click(); // unpaid prescriptions
    void Button6Click(); // hide the unpaid list

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QString chooseFolder();

    std::unique_ptr<Ui::TForm132> m_ui;
    QStandardItemModel *m_lines = nullptr;
    QList<QVariantMap> m_rows;
    QPointer<TForm29> m_window;
    FolderChooser m_chooseFolder;
};

TForm132 *Form132();
