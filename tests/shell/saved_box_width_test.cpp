// SPDX-License-Identifier: GPL-3.0-or-later
// Every box and grid column whose text a save writes into a text column takes no more
// characters than the column holds: the boxes by their .ui files' maxLength, the grids by
// their editors. The table below binds each to its column; the widths come from the
// tables' declarations, so a column that changes width fails here until its box follows.
#include "cashdesk/windows/finance_window.h"
#include "db/saved_text.h"
#include "db_fixture.h"
#include "purchasing/windows/purchase_window.h"
#include "shell/windows/attendance_window.h"
#include "shell/windows/phone_book_window.h"
#include "shell/windows/text_width_delegate.h"
#include "test_helpers.h"
#include "test_registry.h"

#include <QFile>
#include <QTableView>
#include <QTest>
#include <QXmlStreamReader>
#include <functional>
#include <memory>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace saved_box_width_test {

using namespace tarvan;

struct Binding {
    const char *window; // a .ui file from the source folder, or a window made by `make`
    const char *control;  // the box, or the grid
    int gridColumn;       // -1 for a box
    const char *table;
    const char *column;
};

const QList<Binding> &bindings()
{
    static const QList<Binding> list{
        // The patient register saves every box of its form (columns without a width).
        {"dispensing/windows/links/patient_register_window.ui", "Edit2", -1, "AAA", "FORM1"},
        {"dispensing/windows/links/patient_register_window.ui", "Edit13", -1, "AAA", "SB"},
        {"dispensing/windows/links/patient_register_window.ui", "Edit12", -1, "AAA", "KHAREJ"},
        {"dispensing/windows/links/patient_register_window.ui", "Edit3", -1, "AAA", "TARKEB"},
        {"dispensing/windows/links/patient_register_window.ui", "Edit6", -1, "AAA", "NB"},
        {"dispensing/windows/links/patient_register_window.ui", "Edit4", -1, "AAA", "MARJOO"},
        {"dispensing/windows/links/patient_register_window.ui", "Edit15", -1, "AAA", "TB"},
        {"dispensing/windows/links/patient_register_window.ui", "Edit5", -1, "AAA", "NAME1"},
        {"dispensing/windows/links/patient_register_window.ui", "Edit8", -1, "AAA", "STAR"},
        {"dispensing/windows/links/patient_register_window.ui", "Edit1", -1, "AAA", "R"},
        {"dispensing/windows/links/patient_register_window.ui", "Edit17", -1, "AAA", "TAKNOS"},
        {"dispensing/windows/links/patient_register_window.ui", "Edit18", -1, "AAA", "P"},
        // Grids edited in place.
        {"phone book", "DBGrid1", 0, "T", "N"},
        {"phone book", "DBGrid1", 1, "T", "NKH"},
        {"phone book", "DBGrid1", 2, "T", "NSH"},
        {"phone book", "DBGrid1", 3, "T", "TLOFN1"},
        {"phone book", "DBGrid1", 4, "T", "TLOFN2"},
        {"phone book", "DBGrid1", 5, "T", "TLOFN3"},
        {"phone book", "DBGrid1", 6, "T", "TLOFNH"},
        {"phone book", "DBGrid1", 7, "T", "ELOCTR"},
        {"staff register", "DBGrid1", 0, "SANDOG1", "GROH1"},
        {"staff register", "DBGrid1", 1, "SANDOG1", "GROH2"},
        {"staff register", "DBGrid1", 2, "SANDOG1", "COD"},
        {"finance suppliers", "DBGrid3", 1, "FROSHA", "COD"},
        {"finance suppliers", "DBGrid3", 2, "FROSHA", "FROSHA"},
        {"purchase suppliers", "DBGrid5", 0, "FROSHA", "COD"},
        {"purchase suppliers", "DBGrid5", 1, "FROSHA", "FROSHA"},
    };
    return list;
}

std::unique_ptr<QWidget> make(const QString &window)
{
    if (window == QLatin1String("phone book"))
        return std::make_unique<TForm52>();
    if (window == QLatin1String("staff register"))
        return std::make_unique<TForm141>();
    if (window == QLatin1String("finance suppliers"))
        return std::make_unique<TForm71>();
    if (window == QLatin1String("purchase suppliers"))
        return std::make_unique<TForm5>();
    return {};
}

// The maxLength a .ui file of the source folder gives a box: Qt's default when it sets none.
int uiMaxLength(const QString &uiFile, const QString &box, bool *found)
{
    *found = false;
    QFile f(tarvan::test::sourceFile(uiFile));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    QXmlStreamReader xml(&f);
    int depth = 0;         // elements open inside the box's widget element
    bool inBox = false;
    bool inMaxLength = false;
    int maxLength = 32767;
    while (!xml.atEnd()) {
        const auto token = xml.readNext();
        if (token == QXmlStreamReader::StartElement) {
            if (inBox) {
                ++depth;
                // Only the box's own properties, not those of widgets inside it.
                if (depth == 1 && xml.name() == QLatin1String("property"))
                    inMaxLength = xml.attributes().value(QLatin1String("name")) == QLatin1String("maxLength");
                else if (depth == 2 && inMaxLength && xml.name() == QLatin1String("number")) {
                    maxLength = xml.readElementText().toInt();
                    --depth; // the number's end was read with its text
                }
            } else if (xml.name() == QLatin1String("widget")
                       && xml.attributes().value(QLatin1String("name")) == box) {
                inBox = true;
                *found = true;
            }
        } else if (token == QXmlStreamReader::EndElement && inBox) {
            if (depth == 0)
                return maxLength;
            if (--depth == 0)
                inMaxLength = false;
        }
    }
    return maxLength;
}

class SavedBoxWidthTest : public QObject
{
    Q_OBJECT
private slots:
    void boxesHoldWhatTheirColumnsHold()
    {
        test::DbFixture fixture;
        for (const Binding &b : bindings()) {
            const QString where = QStringLiteral("%1 %2 %3: %4.%5")
                                      .arg(QLatin1String(b.window), QLatin1String(b.control))
                                      .arg(b.gridColumn)
                                      .arg(QLatin1String(b.table), QLatin1String(b.column));
            const int width = db::textWidth(QLatin1String(b.table), QLatin1String(b.column));
            if (b.gridColumn < 0) {
                bool found = false;
                const int maxLength = uiMaxLength(QLatin1String(b.window), QLatin1String(b.control), &found);
                QVERIFY2(found, qPrintable(where));
                // A column without a width leaves the box its own limit.
                QVERIFY2(width == 0 || maxLength == width, qPrintable(where + QStringLiteral(" maxLength %1").arg(maxLength)));
                continue;
            }
            const std::unique_ptr<QWidget> window = make(QLatin1String(b.window));
            QVERIFY2(window, qPrintable(where));
            auto *grid = window->findChild<QTableView *>(QLatin1String(b.control));
            QVERIFY2(grid, qPrintable(where));
            auto *delegate = dynamic_cast<windows::TextWidthDelegate *>(grid->itemDelegate());
            QVERIFY2(delegate, qPrintable(where + QStringLiteral(": no width on the grid's editors")));
            QVERIFY2(width > 0, qPrintable(where));
            QCOMPARE(delegate->widthOf(b.gridColumn), width);
        }
    }
};

TARVAN_TEST(SavedBoxWidthTest)

} // namespace saved_box_width_test
} // namespace

#include "saved_box_width_test.moc"
