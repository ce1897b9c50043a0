// SPDX-License-Identifier: GPL-3.0-or-later
// Dates typed as digits get their slashes as they are typed.
#include "shell/date_typing.h"
#include "shell/windows/date_box.h"
#include "test_registry.h"

#include <QLineEdit>
#include <QWidget>
#include <QTest>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace date_box_test {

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

// Typing into masked and date boxes as the program has it: a click into an empty box starts at
// its first position, and a digit typed where a box has no room is never dropped.
class MaskedTypingTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { windows::installMaskedTyping(); }
    void cleanup() { windows::removeMaskedTyping(); }

    void clickThenType_data()
    {
        QTest::addColumn<QString>("mask"); // empty: a date box
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("clickAt"); // 0: the box's left end, 1: its right end
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("after");
        const QString date = QStringLiteral("9999/99/99; ");
        const QString time = QStringLiteral("99:99:99");
        QTest::newRow("empty masked date, click at its end") << date << QString() << 1 << QStringLiteral("14030924")
                                                             << QStringLiteral("1403/09/24");
        QTest::newRow("empty masked time, click at its end") << time << QString() << 1 << QStringLiteral("102030")
                                                             << QStringLiteral("10:20:30");
        QTest::newRow("empty masked date with '_' blanks") << QStringLiteral("9999/99/99;_") << QString() << 1
                                                           << QStringLiteral("14030924") << QStringLiteral("1403/09/24");
        QTest::newRow("full masked date, click at its end") << date << QStringLiteral("1405/09/01") << 1
                                                            << QStringLiteral("14050930") << QStringLiteral("1405/09/30");
        QTest::newRow("masked date short of its last digit") << date << QStringLiteral("1403/09/2") << 1
                                                             << QStringLiteral("4") << QStringLiteral("1403/09/24");
        QTest::newRow("Persian digits into a mask") << date << QString() << 0 << QStringLiteral(u"۱۴۰۳۰۹۲۴")
                                                    << QStringLiteral("1403/09/24");
        QTest::newRow("full date box, click at its end") << QString() << QStringLiteral("1405/09/01") << 1
                                                         << QStringLiteral("14050930") << QStringLiteral("1405/09/30");
        QTest::newRow("date box, digits after a click at its start") << QString() << QStringLiteral("1405/09/01") << 0
                                                                     << QStringLiteral("1406") << QStringLiteral("1406/09/01");
        QTest::newRow("partly typed masked date, click at its start") << date << QStringLiteral("1403/0") << 0
                                                                      << QStringLiteral("924") << QStringLiteral("1403/09/24");
        QTest::newRow("partly typed date box, click at its start") << QString() << QStringLiteral("1403/0") << 0
                                                                   << QStringLiteral("924") << QStringLiteral("1403/09/24");
        QTest::newRow("date box one digit short, click at its start") << QString() << QStringLiteral("1402/02/0") << 0
                                                                      << QStringLiteral("5") << QStringLiteral("1402/02/05");
        QTest::newRow("unfinished date box goes on") << QString() << QStringLiteral("1405/09") << 1
                                                     << QStringLiteral("30") << QStringLiteral("1405/09/30");
    }
    void clickThenType()
    {
        QFETCH(QString, mask);
        QFETCH(QString, before);
        QFETCH(int, clickAt);
        QFETCH(QString, typed);
        QFETCH(QString, after);
        QWidget window;
        window.setLayoutDirection(Qt::LeftToRight);
        auto *box = new QLineEdit(&window);
        box->resize(160, 28);
        if (mask.isEmpty())
            windows::installDateBox(box);
        else
            box->setInputMask(mask);
        box->setText(before);
        auto *other = new QLineEdit(&window);
        other->move(0, 40);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        other->setFocus();
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(clickAt == 0 ? 2 : box->width() - 3, box->height() / 2));
        QVERIFY(box->hasFocus());
        // Key by key with their text, as a keyboard of any layout sends them.
        for (const QChar c : typed)
            QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(c), Qt::NoModifier);
        QCOMPARE(box->text(), after);
    }

    // Where a date box has room the digit is simply added; a full one takes a digit typed in
    // its middle in place of the one after the cursor, past a slash.
    void fullDateBoxOverwritesInTheMiddle()
    {
        QLineEdit box;
        windows::installDateBox(&box);
        box.setText(QStringLiteral("1405/09/01"));
        box.show();
        box.setCursorPosition(4); // before the slash
        QTest::keyClicks(&box, QStringLiteral("10"));
        QCOMPARE(box.text(), QStringLiteral("1405/10/01"));
        // A plain box is left alone.
        QLineEdit plain;
        plain.setMaxLength(4);
        plain.setText(QStringLiteral("1234"));
        plain.show();
        QTest::keyClicks(&plain, QStringLiteral("5"));
        QCOMPARE(plain.text(), QStringLiteral("1234"));
    }
};

TARVAN_TEST(DateBoxTest)
TARVAN_TEST(MaskedTypingTest)

} // namespace date_box_test
} // namespace

#include "date_box_test.moc"
