// SPDX-License-Identifier: GPL-3.0-or-later
#include "reporting/windows/form95.h"

#include "reporting/barcode_labels.h"
#include "reporting/windows/report_output.h"
#include "shell/messages.h"
#include "shell/windows/window_registry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>

using namespace tarvan;
using namespace tarvan::reporting;

namespace {

QString u16(const char16_t *text) { return QString::fromUtf16(text); }

QString notWholeNumber() { return u16(u"\u0645\u0642\u062F\u0627\u0631 \u00AB%1\u00BB \u0639\u062F\u062F \u0635\u062D\u064A\u062D \u0646\u064A\u0633\u062A."); }

TForm95::PrintSink &printSink()
{
    static TForm95::PrintSink sink;
    return sink;
}

// A barcode cell: holds the barcode text ("*4725*") and draws it as a Code 39 symbol whose
// size follows the cell's font, as the barcode font's glyphs would.
class BarcodeCell : public QLineEdit
{
public:
    using QLineEdit::QLineEdit;

protected:
    void paintEvent(QPaintEvent *) override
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
        const int h = qMax(1, qRound(27 * scale));
        painter.drawImage(QRect(0, 0, w, h), image);
    }
};

bool keyAllowed(const QString &text)
{
    if (text.isEmpty())
        return true;
    const char16_t c = text.at(0).unicode();
    return (c >= u'0' && c <= u'9') || c == u'.' || c == u' ' || c == 8 || c == 13 || c == 27 || c == 16
           || c == 17 || c == 18;
}

QPushButton *button(QWidget *parent, const QString &name, const QString &caption, const QRect &geometry)
{
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setAutoDefault(false);
    b->setGeometry(geometry);
    return b;
}

} // namespace

TForm95::TForm95(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TForm95"));
    setLayoutDirection(Qt::LeftToRight);
    resize(1009, 849);

    m_panel1 = new QFrame(this);
    m_panel1->setObjectName(QStringLiteral("Panel1"));
    m_panel1->setGeometry(0, 0, 1009, 849);

    m_sheet = new QFrame(m_panel1);
    m_sheet->setObjectName(QStringLiteral("Panel2"));
    m_sheet->setGeometry(0, 0, 1100, 900);
    m_sheet->setAutoFillBackground(true);
    QPalette white = m_sheet->palette();
    white.setColor(QPalette::Window, Qt::white);
    m_sheet->setPalette(white);
    QFont sheetFont = m_sheet->font();
    sheetFont.setPointSize(20);
    m_sheet->setFont(sheetFont);

    QFont textFont(QStringLiteral("Tahoma"));
    textFont.setPixelSize(11);
    for (int c = 1; c <= Columns; ++c) {
        for (int r = 1; r <= Rows; ++r) {
            const int n = barcodeCell(c, r);
            const int left = 8 + 86 * (c - 1);
            int top = 8 + 56 * (r - 1);
            if (r == 14)
                top = 738;
            else if (r == 15)
                top = 794;
            QLineEdit *bar = new BarcodeCell(m_sheet);
            bar->setObjectName(QStringLiteral("Edit%1").arg(n));
            bar->setGeometry(left, top, n == 69 ? 117 : 121, 28);
            int textTop = 8 + 56 * (r - 1) + 18;
            if (c >= 2 && r == 3)
                textTop = 140;
            else if (c >= 2 && r == 5)
                textTop = 252;
            auto *text = new QLineEdit(m_sheet);
            text->setObjectName(QStringLiteral("Edit%1").arg(n + 1));
            text->setGeometry(left, textTop, 121, 11);
            text->setFont(textFont);
            for (QLineEdit *e : {bar, text}) {
                e->setReadOnly(true);
                e->setFrame(false);
                e->setFocusPolicy(Qt::NoFocus);
            }
            m_cells[size_t(n - 1)] = bar;
            m_cells[size_t(n)] = text;
        }
    }
    // The top-left barcode keeps its own copy of the design font and so its size.
    QFont fixed = sheetFont;
    m_cells[0]->setFont(fixed);

    m_controls = new QFrame(m_panel1);
    m_controls->setObjectName(QStringLiteral("Panel3"));
    m_controls->setGeometry(472, 40, 265, 481);
    m_controls->setAutoFillBackground(true);
    QPalette blue = m_controls->palette();
    blue.setColor(QPalette::Window, QColor(0, 0, 128));
    m_controls->setPalette(blue);
    m_controls->setLayoutDirection(Qt::RightToLeft);

    struct Mover {
        const char *button;
        const char16_t *caption;
        int counter; // index into Edit241..248
    };
    const Mover movers[] = {
        {"Button2", u"\u062D\u0631\u0643\u062A \u0628\u0627\u0631\u0643\u062F\u0628\u0647 \u0633\u0645\u062A \u0631\u0627\u0633\u062A", 0},
        {"Button3", u"\u062D\u0631\u0643\u062A \u0628\u0627\u0631\u0643\u062F\u0628\u0647 \u0633\u0645\u062A \u0686\u067E", 1},
        {"Button5", u"\u062D\u0631\u0643\u062A \u0628\u0627\u0631\u0643\u062F\u0628\u0647 \u0633\u0645\u062A \u0628\u0627\u0644\u0627", 2},
        {"Button4", u"\u062D\u0631\u0643\u062A \u0628\u0627\u0631\u0643\u062F\u0628\u0647 \u0633\u0645\u062A \u067E\u0627\u064A\u064A\u0646", 3},
        {"Button6", u"\u062D\u0631\u0643\u062A \u0635\u0641\u062D\u0647 \u0628\u0647 \u0633\u0645\u062A \u0631\u0627\u0633\u062A", 4},
        {"Button7", u"\u062D\u0631\u0643\u062A \u0635\u0641\u062D\u0647 \u0628\u0647 \u0633\u0645\u062A \u0686\u067E", 5},
        {"Button8", u"\u062D\u0631\u0643\u062A \u0635\u0641\u062D\u0647 \u0628\u0647 \u0633\u0645\u062A \u0628\u0627\u0644\u0627", 6},
        {"Button9", u"\u062D\u0631\u0643\u062A \u0635\u0641\u062D\u0647 \u0628\u0647 \u0633\u0645\u062A \u067E\u0627\u064A\u064A\u0646", 7},
    };
    QList<QPushButton *> moveButtons;
    for (int i = 0; i < 8; ++i) {
        const Mover &m = movers[i];
        moveButtons << button(m_controls, QLatin1String(m.button), u16(m.caption), QRect(60, 8 + 28 * i, 197, 24));
        auto *counter = new QLineEdit(QStringLiteral("0"), m_controls);
        counter->setObjectName(QStringLiteral("Edit%1").arg(241 + m.counter));
        counter->setReadOnly(true);
        counter->setGeometry(8, 8 + 28 * i, 48, 24);
        m_counters[size_t(m.counter)] = counter;
    }
    connect(moveButtons[0], &QPushButton::clicked, this, [this] { moveColumns(1); });
    connect(moveButtons[1], &QPushButton::clicked, this, [this] { moveColumns(-1); });
    connect(moveButtons[2], &QPushButton::clicked, this, [this] { moveRows(-1); });
    connect(moveButtons[3], &QPushButton::clicked, this, [this] { moveRows(1); });
    connect(moveButtons[4], &QPushButton::clicked, this, [this] { moveSheet(1, 0); count(m_counters[4], 1); });
    connect(moveButtons[5], &QPushButton::clicked, this, [this] { moveSheet(-1, 0); count(m_counters[5], -1); });
    connect(moveButtons[6], &QPushButton::clicked, this, [this] { moveSheet(0, -1); count(m_counters[6], -1); });
    connect(moveButtons[7], &QPushButton::clicked, this, [this] { moveSheet(0, 1); count(m_counters[7], 1); });

    auto *sizeLabel = new QLabel(u16(u"\u0633\u0627\u064A\u0632\u0628\u0627\u0631\u0643\u062F"), m_controls);
    sizeLabel->setObjectName(QStringLiteral("Label1"));
    sizeLabel->setGeometry(150, 240, 100, 24);
    m_size = new QComboBox(m_controls);
    m_size->setObjectName(QStringLiteral("ComboBox1"));
    m_size->setEditable(true);
    m_size->setInsertPolicy(QComboBox::NoInsert);
    m_size->addItems({QStringLiteral("8"), QStringLiteral("9"), QStringLiteral("10"), QStringLiteral("11"),
                      QStringLiteral("12"), QStringLiteral("14"), QStringLiteral("16"), QStringLiteral("18"),
                      QStringLiteral("20"), QStringLiteral("22"), QStringLiteral("24"), QStringLiteral("26"),
                      QStringLiteral("28"), QStringLiteral("36"), QStringLiteral("48"), QStringLiteral("62"),
                      QStringLiteral("72")});
    m_size->setCurrentText(QStringLiteral("20"));
    m_size->setGeometry(8, 240, 100, 24);
    connect(m_size, &QComboBox::currentTextChanged, this, &TForm95::sizeChanged);

    m_fromDatabase = new QCheckBox(u16(u"\u0686\u0627\u067E \u0628\u0627\u0631\u0643\u062F\u0627\u0632\u0628\u0627\u0646\u0643 \u0627\u0637\u0644\u0627\u0639\u0627\u062A\u064A"), m_controls);
    m_fromDatabase->setObjectName(QStringLiteral("CheckBox1"));
    m_fromDatabase->setChecked(true);
    m_fromDatabase->setGeometry(8, 272, 249, 24);
    m_code = new QLineEdit(m_controls);
    m_code->setObjectName(QStringLiteral("Edit249"));
    m_code->setGeometry(8, 304, 249, 24);
    m_code->installEventFilter(this);
    m_barcodeText = new QLineEdit(m_controls);
    m_barcodeText->setObjectName(QStringLiteral("Edit250"));
    m_barcodeText->hide();
    QPushButton *reg = button(m_controls, QStringLiteral("Button11"), u16(u"\u062B\u0628\u062A \u0628\u0627\u0631\u0643\u062F"), QRect(8, 336, 249, 24));
    QPushButton *hiding = button(m_controls, QStringLiteral("Button35"), u16(u"\u062D\u0630\u0641 \u0628\u0627\u0643\u062F\u0647\u0627"), QRect(8, 368, 249, 24));
    QPushButton *print = button(m_controls, QStringLiteral("Button1"), u16(u"\u0686\u0627\u067E"), QRect(8, 400, 249, 24));
    QPushButton *back = button(m_controls, QStringLiteral("Button10"), u16(u"\u0628\u0627\u0632\u06AF\u0634\u062A"), QRect(8, 432, 249, 24));
    connect(reg, &QPushButton::clicked, this, &TForm95::Button11Click);
    connect(print, &QPushButton::clicked, this, &TForm95::Button1Click);
    connect(back, &QPushButton::clicked, this, &TForm95::Button10Click);

    m_hiding = new QFrame(m_panel1);
    m_hiding->setObjectName(QStringLiteral("Panel4"));
    m_hiding->setGeometry(472, 40, 265, 481);
    m_hiding->setAutoFillBackground(true);
    m_hiding->setPalette(blue);
    m_hiding->hide();
    auto *rowLabel = new QLabel(u16(u"\u062D\u0630\u0641 \u0631\u062F\u064A\u0641"), m_hiding);
    rowLabel->setObjectName(QStringLiteral("Label2"));
    rowLabel->setGeometry(8, 8, 249, 20);
    for (int k = 1; k <= 7; ++k) {
        QPushButton *b = button(m_hiding, QStringLiteral("Button%1").arg(11 + k), QString::number(k), QRect(8 + 34 * (k - 1), 32, 30, 24));
        connect(b, &QPushButton::clicked, this, [this, k] { hideColumnsAfter(k); });
    }
    auto *columnLabel = new QLabel(u16(u"\u062D\u0630\u0641 \u0633\u062A\u0648\u0646"), m_hiding);
    columnLabel->setObjectName(QStringLiteral("Label3"));
    columnLabel->setGeometry(8, 64, 249, 20);
    for (int k = 1; k <= 14; ++k) {
        QPushButton *b = button(m_hiding, QStringLiteral("Button%1").arg(18 + k), QString::number(k),
                                QRect(8 + 34 * ((k - 1) % 7), 88 + 28 * ((k - 1) / 7), 30, 24));
        connect(b, &QPushButton::clicked, this, [this, k] { hideRowsAfter(k); });
    }
    QPushButton *showAll = button(m_hiding, QStringLiteral("Button33"), u16(u"\u0646\u0645\u0627\u064A\u0634 \u0628\u0627\u0643\u062F\u0647\u0627"), QRect(8, 152, 249, 24));
    QPushButton *hideBack = button(m_hiding, QStringLiteral("Button34"), u16(u"\u0628\u0627\u0632\u06AF\u0634\u062A"), QRect(8, 184, 249, 24));
    connect(showAll, &QPushButton::clicked, this, [this] {
        for (QLineEdit *c : m_cells)
            c->show();
    });
    connect(hiding, &QPushButton::clicked, m_hiding, &QWidget::show);
    connect(hideBack, &QPushButton::clicked, m_hiding, &QWidget::hide);
}

TForm95::~TForm95() = default;

void TForm95::setPrintSink(PrintSink sink)
{
    printSink() = std::move(sink);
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
    m_sheet->move(m_sheet->pos() + QPoint(dx, dy));
}

void TForm95::sizeChanged(const QString &text)
{
    bool ok = false;
    const int size = text.trimmed().toInt(&ok);
    if (!ok || size <= 0) {
        Messages::tell(notWholeNumber().arg(text), Messages::Icon::Warning);
        return;
    }
    QFont font = m_sheet->font();
    font.setPointSize(size);
    m_sheet->setFont(font);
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

// The code must be a whole number from 1000 to 9999; a code out of range empties the field.
bool TForm95::checkCode()
{
    const LabelRegister r = registerLabelCode(m_code->text());
    switch (r.outcome) {
    case LabelRegister::Registered:
        return true;
    case LabelRegister::OutOfRange:
        m_code->clear();
        return false;
    case LabelRegister::Empty:
    case LabelRegister::NotNumber:
        Messages::tell(notWholeNumber().arg(m_code->text()), Messages::Icon::Warning);
        return false;
    }
    return false;
}

void TForm95::Button11Click()
{
    if (m_fromDatabase->isChecked()) {
        if (m_code->text() == QLatin1String("-"))
            return;
        if (!checkCode())
            return;
    } else if (!m_code->text().isEmpty() && !checkCode()) {
        return;
    }
    if (!m_code->text().isEmpty())
        m_barcodeText->setText(labelBarcodeText(m_code->text()));
    for (QLineEdit *c : m_cells)
        c->setText(m_barcodeText->text());
}

void TForm95::Button1Click()
{
    // The control panel lies over the right-hand columns; it is left out of the image.
    m_controls->hide();
    if (printSink()) {
        printSink()(this);
    } else {
        const QPrinterInfo info = QPrinterInfo::defaultPrinter();
        QPrinter printer(QPrinter::HighResolution);
        QString pdf;
        if (info.isNull()) {
            pdf = QDir(QDir::tempPath()).filePath(QStringLiteral("barcodes-%1.pdf")
                                                      .arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-hhmmss"))));
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
        } else {
            printer.setPrinterName(info.printerName());
        }
        QPainter painter(&printer);
        const QRect page = painter.viewport();
        const double scale = qMin(double(page.width()) / width(), double(page.height()) / height());
        painter.scale(scale, scale);
        render(&painter);
        painter.end();
        if (!pdf.isEmpty())
            Messages::tell(QString::fromUtf16(u"\u0686\u0627\u067E\u06AF\u0631\u064A \u067E\u064A\u062F\u0627 \u0646\u0634\u062F\u061B \u0628\u0631\u06AF\u0647 \u062F\u0631 \u0627\u064A\u0646 \u0641\u0627\u064A\u0644 \u0646\u0648\u0634\u062A\u0647 \u0634\u062F: ") + pdf);
    }
    m_controls->show();
}

void TForm95::Button10Click()
{
    close();
}

bool TForm95::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_code && event->type() == QEvent::KeyPress
        && !keyAllowed(static_cast<QKeyEvent *>(event)->text()))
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
