// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QPointer>
#include <QWidget>
#include <array>
#include <functional>

class QCheckBox;
class QComboBox;
class QFrame;
class QLineEdit;
class QPushButton;

// The barcode sheet designer: 8 columns by 15 rows of Code 39 labels of one code, laid out
// on screen and printed as the window's own image. Buttons spread or close up the columns and
// rows, move the sheet, size the barcodes and hide trailing columns or rows, so that the
// printout fits a label sheet, also a partly used one. Nothing is stored.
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

    // Where the window's image goes on Print: by default the current printer; tests grab it.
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
    bool checkCode();

    QFrame *m_panel1 = nullptr, *m_sheet = nullptr, *m_controls = nullptr, *m_hiding = nullptr;
    std::array<QLineEdit *, Cells> m_cells{};
    std::array<QLineEdit *, 8> m_counters{}; // Edit241 .. Edit248
    QComboBox *m_size = nullptr;
    QCheckBox *m_fromDatabase = nullptr;
    QLineEdit *m_code = nullptr, *m_barcodeText = nullptr;
    QPointer<QWidget> m_catalogue;
};

TForm95 *Form95();
