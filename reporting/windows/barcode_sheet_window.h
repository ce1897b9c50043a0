// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QPointer>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>

class QLineEdit;

namespace Ui {
class TForm95;
}

// The barcode sheet designer: 8 columns by 15 rows of Code 39 labels of one code, laid out
// on screen and printed as the window's own image. Buttons spread or close up the columns and
// rows, move the sheet, size the barcodes and hide trailing columns or rows, so that the
// printout fits a label sheet, also a partly used one. Nothing is stored. The sheet keeps its
// printed size in pixels and scrolls on a small screen; the controls stand beside it.
class TForm95 : public QWidget
{
    Q_OBJECT
public:
    static constexpr int Columns = 8;
    static constexpr int Rows = 15;
    static constexpr int Cells = 2 * Columns * Rows;

    explicit TForm95(QWidget *parent = nullptr);
    ~TForm95() override;

    // The window that the Back button and closing enable again (the catalogue).
    void setCatalogue(QWidget *catalogue) { m_catalogue = catalogue; }

    // Cell n (1..240): column c, row r hold the barcode cell 30(c-1)+2r-1 above the text cell.
    QLineEdit *cell(int n) const { return m_cells[size_t(n - 1)]; }
    static int barcodeCell(int column, int row) { return 30 * (column - 1) + 2 * row - 1; }

    Ui::TForm95 *ui() const { return m_ui.get(); }

    // Where the sheet's image goes on Print: by default the current printer; tests grab it.
    using PrintSink = std::function<void(QWidget *sheet)>;
    static void setPrintSink(PrintSink sink);

public slots:
    void Button11Click(); // register
    void Button1Click();  // print
    void Button10Click(); // back

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void moveColumns(int sign);
    void moveRows(int sign);
    void moveSheet(int dx, int dy);
    void count(QLineEdit *counter, int delta);
    void sizeChanged(const QString &text);
    void hideColumnsAfter(int k);
    void hideRowsAfter(int k);
    void showHidingPanel(bool shown);
    bool checkCode();

    std::unique_ptr<Ui::TForm95> m_ui;
    std::array<QLineEdit *, Cells> m_cells{};
    std::array<QLineEdit *, 8> m_counters{}; // Edit241 .. Edit248
    QPointer<QWidget> m_catalogue;
};

TForm95 *Form95();
