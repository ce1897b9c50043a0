// SPDX-License-Identifier: GPL-3.0-or-later
// Dates typed as digits get their slashes as they are typed.
#include "shell/date_typing.h"
#include "shell/windows/date_box.h"
#include "test_registry.h"

#include <QLineEdit>
#include <QTest>

using namespace tarvan;

class DateBoxTest : public QObject
{
    Q_OBJECT

private slots:
    void slashesFilled_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        const auto row = [](const char *name, const QString &typed, const char *shown) {
            QTest::newRow(name) << typed << QString::fromLatin1(shown);
        };
        row("digits only", QStringLiteral("14030924"), "1403/09/24");
        row("year not yet closed", QStringLiteral("1403"), "1403");
        row("slash comes with the next digit", QStringLiteral("14030"), "1403/0");
        row("typed slashes kept", QStringLiteral("1403/09/24"), "1403/09/24");
        row("typed slash after the year", QStringLiteral("1403/"), "1403/");
        row("one-digit month padded", QStringLiteral("1403/9/"), "1403/09/");
        row("one-digit month padded, then the day", QStringLiteral("1403/9/5"), "1403/09/5");
        row("Persian digits", QStringLiteral(u"۱۴۰۳۰۹۲۴"), "1403/09/24");
        row("Arabic digits", QStringLiteral(u"١٤٠٣٠٩٢٤"), "1403/09/24");
        row("other separators dropped", QStringLiteral("1403-09-24"), "1403/09/24");
        row("letters dropped", QStringLiteral("14a03"), "1403");
        row("slash in a short year dropped", QStringLiteral("14/03"), "1403");
        row("doubled slash dropped", QStringLiteral("1403//09"), "1403/09");
        row("digits beyond the day dropped", QStringLiteral("140309245"), "1403/09/24");
        row("empty", QString(), "");
    }
    void slashesFilled()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        const TypedDate out = fillDateSlashes(typed, int(typed.size()));
        QCOMPARE(out.text, shown);
        QCOMPARE(out.cursor, int(shown.size()));
    }

    // A digit typed in the middle keeps the cursor behind it.
    void cursorStaysBehindTheDigit()
    {
        // "1403/0|9/2" with "1" typed after the month's "0": "1403/019/2" -> "1403/01/92".
        const TypedDate out = fillDateSlashes(QStringLiteral("1403/019/2"), 7);
        QCOMPARE(out.text, QStringLiteral("1403/01/92"));
        QCOMPARE(out.cursor, 7);
        // Backspace behind the year's slash removes the slash only for the moment: it comes
        // back and the cursor stands before it.
        const TypedDate back = fillDateSlashes(QStringLiteral("140309/24"), 4);
        QCOMPARE(back.text, QStringLiteral("1403/09/24"));
        QCOMPARE(back.cursor, 4);
    }

    // A person typing into a date box: eight digits give the date; Backspace takes digits
    // off again; the box never holds more than a date.
    void typedIntoABox()
    {
        QLineEdit box;
        windows::installDateBox(&box);
        QVERIFY(windows::isDateBox(&box));
        box.show();
        QTest::keyClicks(&box, QStringLiteral("14030924"));
        QCOMPARE(box.text(), QStringLiteral("1403/09/24"));
        QTest::keyClicks(&box, QStringLiteral("7"));
        QCOMPARE(box.text(), QStringLiteral("1403/09/24"));
        QTest::keyClick(&box, Qt::Key_Backspace);
        QTest::keyClick(&box, Qt::Key_Backspace);
        QCOMPARE(box.text(), QStringLiteral("1403/09/"));
        QTest::keyClick(&box, Qt::Key_Backspace);
        QTest::keyClick(&box, Qt::Key_Backspace);
        QCOMPARE(box.text(), QStringLiteral("1403/0"));
        QTest::keyClicks(&box, QStringLiteral("1/2"));
        QCOMPARE(box.text(), QStringLiteral("1403/01/2"));
        // A date put in by the program is shown as it is.
        box.setText(QStringLiteral("1402/12/29"));
        QCOMPARE(box.text(), QStringLiteral("1402/12/29"));
        // Enter is still the window's: the box keeps its signal with an unfinished date.
        box.setText(QStringLiteral("1403"));
        int entered = 0;
        connect(&box, &QLineEdit::returnPressed, &box, [&entered] { ++entered; });
        QTest::keyClick(&box, Qt::Key_Return);
        QCOMPARE(entered, 1);
    }
};

TARVAN_TEST(DateBoxTest)
#include "date_box_test.moc"
