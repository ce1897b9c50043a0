// SPDX-License-Identifier: GPL-3.0-or-later
#include "reporting/windows/barcode_sheet_window.h"
#include "reporting/windows/barcode_cell.h"
#include "reporting/windows/barcode_keys.h"
#include "ui_barcode_sheet_window.h"

#include "db/typed_number.h"
#include "reporting/barcode_labels.h"
#include "reporting/windows/report_output.h"
#include "shell/messages.h"
#include "shell/windows/window_registry.h"
#include "shell/windows/window_leaving.h"

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

using namespace tarvan;
using namespace tarvan::reporting;

namespace {

QString notWholeNumber() { return QStringLiteral("مقدار «%1» عدد صحيح نيست."); }

TForm95::PrintSink &sheetPrintSink()
{
    static TForm95::PrintSink sink;
    return sink;
}

} // namespace

void BarcodeCell::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    QString code = text();
    if (code.startsWith(u'*') && code.endsWith(u'*') && code.size() >= 2)
        code = code.mid(1, code.size() - 2);
    const QImage image = code39Image(code);
    if (image.isNull())
        return;
    // 20 points is the design size; the symbol grows and shrinks with the point size.
    const double scale = font().pointSizeF() > 0 ? font().pointSizeF() / 20.0 : 1.0;
    const int w = qMax(1, qRound(image.width() / 2.0 * scale));
    // The bars end where the cell ends, so they never run into the text cell below it.
    const int h = qBound(1, qRound(27 * scale), height());
    painter.drawImage(QRect(0, 0, w, h), image);
}

TForm95::TForm95(QWidget *parent) : QWidget(parent), m_ui(std::make_unique<Ui::TForm95>())
{
    m_ui->setupUi(this);
    // Esc leaves the window as its "بازگشت" does.
    ::tarvan::windows::leaveOnEscape(this, [this] { Button10Click(); });
    static_assert(Cells == 240, "the form holds Edit1..Edit240");
    // The sheet's cells by number: a barcode cell (odd) above its text cell (even).
    m_cells = {
        m_ui->Edit1, m_ui->Edit2, m_ui->Edit3, m_ui->Edit4, m_ui->Edit5, m_ui->Edit6, m_ui->Edit7, m_ui->Edit8,
        m_ui->Edit9, m_ui->Edit10, m_ui->Edit11, m_ui->Edit12, m_ui->Edit13, m_ui->Edit14, m_ui->Edit15, m_ui->Edit16,
        m_ui->Edit17, m_ui->Edit18, m_ui->Edit19, m_ui->Edit20, m_ui->Edit21, m_ui->Edit22, m_ui->Edit23, m_ui->Edit24,
        m_ui->Edit25, m_ui->Edit26, m_ui->Edit27, m_ui->Edit28, m_ui->Edit29, m_ui->Edit30, m_ui->Edit31, m_ui->Edit32,
        m_ui->Edit33, m_ui->Edit34, m_ui->Edit35, m_ui->Edit36, m_ui->Edit37, m_ui->Edit38, m_ui->Edit39, m_ui->Edit40,
        m_ui->Edit41, m_ui->Edit42, m_ui->Edit43, m_ui->Edit44, m_ui->Edit45, m_ui->Edit46, m_ui->Edit47, m_ui->Edit48,
        m_ui->Edit49, m_ui->Edit50, m_ui->Edit51, m_ui->Edit52, m_ui->Edit53, m_ui->Edit54, m_ui->Edit55, m_ui->Edit56,
        m_ui->Edit57, m_ui->Edit58, m_ui->Edit59, m_ui->Edit60, m_ui->Edit61, m_ui->Edit62, m_ui->Edit63, m_ui->Edit64,
        m_ui->Edit65, m_ui->Edit66, m_ui->Edit67, m_ui->Edit68, m_ui->Edit69, m_ui->Edit70, m_ui->Edit71, m_ui->Edit72,
        m_ui->Edit73, m_ui->Edit74, m_ui->Edit75, m_ui->Edit76, m_ui->Edit77, m_ui->Edit78, m_ui->Edit79, m_ui->Edit80,
        m_ui->Edit81, m_ui->Edit82, m_ui->Edit83, m_ui->Edit84, m_ui->Edit85, m_ui->Edit86, m_ui->Edit87, m_ui->Edit88,
        m_ui->Edit89, m_ui->Edit90, m_ui->Edit91, m_ui->Edit92, m_ui->Edit93, m_ui->Edit94, m_ui->Edit95, m_ui->Edit96,
        m_ui->Edit97, m_ui->Edit98, m_ui->Edit99, m_ui->Edit100, m_ui->Edit101, m_ui->Edit102, m_ui->Edit103, m_ui->Edit104,
        m_ui->Edit105, m_ui->Edit106, m_ui->Edit107, m_ui->Edit108, m_ui->Edit109, m_ui->Edit110, m_ui->Edit111, m_ui->Edit112,
        m_ui->Edit113, m_ui->Edit114, m_ui->Edit115, m_ui->Edit116, m_ui->Edit117, m_ui->Edit118, m_ui->Edit119, m_ui->Edit120,
        m_ui->Edit121, m_ui->Edit122, m_ui->Edit123, m_ui->Edit124, m_ui->Edit125, m_ui->Edit126, m_ui->Edit127, m_ui->Edit128,
        m_ui->Edit129, m_ui->Edit130, m_ui->Edit131, m_ui->Edit132, m_ui->Edit133, m_ui->Edit134, m_ui->Edit135, m_ui->Edit136,
        m_ui->Edit137, m_ui->Edit138, m_ui->Edit139, m_ui->Edit140, m_ui->Edit141, m_ui->Edit142, m_ui->Edit143, m_ui->Edit144,
        m_ui->Edit145, m_ui->Edit146, m_ui->Edit147, m_ui->Edit148, m_ui->Edit149, m_ui->Edit150, m_ui->Edit151, m_ui->Edit152,
        m_ui->Edit153, m_ui->Edit154, m_ui->Edit155, m_ui->Edit156, m_ui->Edit157, m_ui->Edit158, m_ui->Edit159, m_ui->Edit160,
        m_ui->Edit161, m_ui->Edit162, m_ui->Edit163, m_ui->Edit164, m_ui->Edit165, m_ui->Edit166, m_ui->Edit167, m_ui->Edit168,
        m_ui->Edit169, m_ui->Edit170, m_ui->Edit171, m_ui->Edit172, m_ui->Edit173, m_ui->Edit174, m_ui->Edit175, m_ui->Edit176,
        m_ui->Edit177, m_ui->Edit178, m_ui->Edit179, m_ui->Edit180, m_ui->Edit181, m_ui->Edit182, m_ui->Edit183, m_ui->Edit184,
        m_ui->Edit185, m_ui->Edit186, m_ui->Edit187, m_ui->Edit188, m_ui->Edit189, m_ui->Edit190, m_ui->Edit191, m_ui->Edit192,
        m_ui->Edit193, m_ui->Edit194, m_ui->Edit195, m_ui->Edit196, m_ui->Edit197, m_ui->Edit198, m_ui->Edit199, m_ui->Edit200,
        m_ui->Edit201, m_ui->Edit202, m_ui->Edit203, m_ui->Edit204, m_ui->Edit205, m_ui->Edit206, m_ui->Edit207, m_ui->Edit208,
        m_ui->Edit209, m_ui->Edit210, m_ui->Edit211, m_ui->Edit212, m_ui->Edit213, m_ui->Edit214, m_ui->Edit215, m_ui->Edit216,
        m_ui->Edit217, m_ui->Edit218, m_ui->Edit219, m_ui->Edit220, m_ui->Edit221, m_ui->Edit222, m_ui->Edit223, m_ui->Edit224,
        m_ui->Edit225, m_ui->Edit226, m_ui->Edit227, m_ui->Edit228, m_ui->Edit229, m_ui->Edit230, m_ui->Edit231, m_ui->Edit232,
        m_ui->Edit233, m_ui->Edit234, m_ui->Edit235, m_ui->Edit236, m_ui->Edit237, m_ui->Edit238, m_ui->Edit239, m_ui->Edit240,
    };
    // Text cells keep a small fixed print size whatever the barcode size.
    QFont textFont(QStringLiteral("Tahoma"));
    textFont.setPixelSize(11);
    for (int n = 2; n <= Cells; n += 2)
        cell(n)->setFont(textFont);
    m_counters = {m_ui->Edit241, m_ui->Edit242, m_ui->Edit243, m_ui->Edit244,
                  m_ui->Edit245, m_ui->Edit246, m_ui->Edit247, m_ui->Edit248};
    m_ui->Edit249->installEventFilter(this);

    connect(m_ui->Button2, &QPushButton::clicked, this, [this] { moveColumns(1); });
    connect(m_ui->Button3, &QPushButton::clicked, this, [this] { moveColumns(-1); });
    connect(m_ui->Button5, &QPushButton::clicked, this, [this] { moveRows(-1); });
    connect(m_ui->Button4, &QPushButton::clicked, this, [this] { moveRows(1); });
    connect(m_ui->Button6, &QPushButton::clicked, this, [this] { moveSheet(1, 0); count(m_counters[4], 1); });
    connect(m_ui->Button7, &QPushButton::clicked, this, [this] { moveSheet(-1, 0); count(m_counters[5], -1); });
    connect(m_ui->Button8, &QPushButton::clicked, this, [this] { moveSheet(0, -1); count(m_counters[6], -1); });
    connect(m_ui->Button9, &QPushButton::clicked, this, [this] { moveSheet(0, 1); count(m_counters[7], 1); });
    connect(m_ui->ComboBox1, &QComboBox::currentTextChanged, this, &TForm95::sizeChanged);
    connect(m_ui->Button11, &QPushButton::clicked, this, &TForm95::Button11Click);
    connect(m_ui->Button1, &QPushButton::clicked, this, &TForm95::Button1Click);
    connect(m_ui->Button10, &QPushButton::clicked, this, &TForm95::Button10Click);

    const QList<QPushButton *> columnButtons{m_ui->Button12, m_ui->Button13, m_ui->Button14, m_ui->Button15,
                                             m_ui->Button16, m_ui->Button17, m_ui->Button18};
    for (int k = 1; k <= columnButtons.size(); ++k)
        connect(columnButtons[k - 1], &QPushButton::clicked, this, [this, k] { hideColumnsAfter(k); });
    const QList<QPushButton *> rowButtons{m_ui->Button19, m_ui->Button20, m_ui->Button21, m_ui->Button22,
                                          m_ui->Button23, m_ui->Button24, m_ui->Button25, m_ui->Button26,
                                          m_ui->Button27, m_ui->Button28, m_ui->Button29, m_ui->Button30,
                                          m_ui->Button31, m_ui->Button32};
    for (int k = 1; k <= rowButtons.size(); ++k)
        connect(rowButtons[k - 1], &QPushButton::clicked, this, [this, k] { hideRowsAfter(k); });
    connect(m_ui->Button33, &QPushButton::clicked, this, [this] {
        for (QLineEdit *c : m_cells)
            c->show();
    });
    // The hiding panel takes the control panel's place while it is shown.
    connect(m_ui->Button35, &QPushButton::clicked, this, [this] { showHidingPanel(true); });
    connect(m_ui->Button34, &QPushButton::clicked, this, [this] { showHidingPanel(false); });
}

void TForm95::showHidingPanel(bool shown)
{
    m_ui->Panel3->setVisible(!shown);
    m_ui->Panel4->setVisible(shown);
}

TForm95::~TForm95() = default;

void TForm95::setPrintSink(PrintSink sink)
{
    sheetPrintSink() = std::move(sink);
}

void TForm95::count(QLineEdit *counter, int delta)
{
    counter->setText(QString::number(counter->text().toLongLong() + delta));
}

// Each column moves by its distance from the first one, so the pitch changes by one pixel.
void TForm95::moveColumns(int sign)
{
    for (int c = 2; c <= Columns; ++c)
        for (int r = 1; r <= Rows; ++r)
            for (int n : {barcodeCell(c, r), barcodeCell(c, r) + 1})
                cell(n)->move(cell(n)->pos() + QPoint(sign * (c - 1), 0));
    count(m_counters[sign > 0 ? 0 : 1], sign);
}

void TForm95::moveRows(int sign)
{
    for (int c = 1; c <= Columns; ++c)
        for (int r = 2; r <= Rows; ++r)
            for (int n : {barcodeCell(c, r), barcodeCell(c, r) + 1})
                cell(n)->move(cell(n)->pos() + QPoint(0, sign * (r - 1)));
    count(m_counters[sign > 0 ? 3 : 2], sign);
}

void TForm95::moveSheet(int dx, int dy)
{
    m_ui->Panel2->move(m_ui->Panel2->pos() + QPoint(dx, dy));
}

void TForm95::sizeChanged(const QString &text)
{
    const std::optional<int> size = parseInt32(text);
    if (!size || *size <= 0) {
        Messages::tell(notWholeNumber().arg(text), Messages::Icon::Warning);
        return;
    }
    QFont font = m_ui->Panel2->font();
    font.setPointSize(*size);
    m_ui->Panel2->setFont(font);
    // Barcode cells follow the sheet; the first keeps its own font, text cells theirs.
    for (int n = 3; n <= Cells; n += 2)
        cell(n)->setFont(font);
}

void TForm95::hideColumnsAfter(int k)
{
    for (int c = k + 1; c <= Columns; ++c)
        for (int r = 1; r <= Rows; ++r) {
            cell(barcodeCell(c, r))->hide();
            cell(barcodeCell(c, r) + 1)->hide();
        }
}

void TForm95::hideRowsAfter(int k)
{
    for (int c = 1; c <= Columns; ++c)
        for (int r = k + 1; r <= Rows; ++r) {
            cell(barcodeCell(c, r))->hide();
            cell(barcodeCell(c, r) + 1)->hide();
        }
}

// The code must be a whole number from 1000 to 9999; a code out of range is refused with a
// word and empties the field.
bool TForm95::checkCode()
{
    const LabelRegister r = registerLabelCode(m_ui->Edit249->text());
    switch (r.outcome) {
    case LabelRegister::Registered:
        return true;
    case LabelRegister::OutOfRange:
        Messages::tell(r.message, Messages::Icon::Warning);
        m_ui->Edit249->clear();
        return false;
    case LabelRegister::Empty:
    case LabelRegister::NotNumber:
        Messages::tell(notWholeNumber().arg(m_ui->Edit249->text()), Messages::Icon::Warning);
        return false;
    }
    return false;
}

void TForm95::Button11Click()
{
    if (m_ui->CheckBox1->isChecked()) {
        if (m_ui->Edit249->text() == QLatin1String("-"))
            return;
        if (!checkCode())
            return;
    } else if (!m_ui->Edit249->text().isEmpty() && !checkCode()) {
        return;
    }
    if (!m_ui->Edit249->text().isEmpty())
        m_ui->Edit250->setText(labelBarcodeText(m_ui->Edit249->text()));
    for (QLineEdit *c : m_cells)
        c->setText(m_ui->Edit250->text());
}

void TForm95::Button1Click()
{
    // The control panel is left out of the image, as it was when it lay over the sheet.
    const bool controlsShown = m_ui->Panel3->isVisible();
    m_ui->Panel3->hide();
    if (sheetPrintSink())
        sheetPrintSink()(m_ui->Panel1);
    else
        printWidgetImage(m_ui->Panel1);
    m_ui->Panel3->setVisible(controlsShown);
}

void TForm95::Button10Click()
{
    close();
}

bool TForm95::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_ui->Edit249 && event->type() == QEvent::KeyPress
        && !barcodeKeyAllowed(static_cast<QKeyEvent *>(event)->text()))
        return true;
    return QWidget::eventFilter(watched, event);
}

void TForm95::closeEvent(QCloseEvent *event)
{
    if (m_catalogue)
        m_catalogue->setEnabled(true);
    QWidget::closeEvent(event);
}

TForm95 *Form95()
{
    return tarvan::windows::single<TForm95>();
}
