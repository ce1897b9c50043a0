// SPDX-License-Identifier: GPL-3.0-or-later
// The program's file chooser, as a person meets it over the drug price list (from the
// catalogue): it comes up in front, its file type reads in Persian, the folder path and the
// file names read left to right, every button shows its whole caption, and Esc gives the
// keys back to the price list, as the X server sees it.
#include "journey_support.h"
#include "test_registry.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace file_chooser_journey_test {

using namespace tarvan;
using namespace tarvan::test;

// What a person sees wrong in the chooser on screen; empty when nothing.
QStringList chooserFaults(QFileDialog *chooser)
{
    QStringList faults;
    static const QRegularExpression latin(QStringLiteral("[A-Za-z]"));
    if (auto *types = chooser->findChild<QComboBox *>(QStringLiteral("fileTypeCombo")))
        for (int i = 0; i < types->count(); ++i)
            if (types->itemText(i).contains(latin))
                faults << QStringLiteral("file type in Latin: ") + types->itemText(i);
    for (const char *name : {"lookInCombo", "fileNameEdit", "listView"}) {
        auto *w = chooser->findChild<QWidget *>(QLatin1String(name));
        if (!w || w->isRightToLeft())
            faults << QStringLiteral("%1 reads right to left").arg(QLatin1String(name));
    }
    // A button narrower than its caption needs shows it cut; so does one with an icon, whose
    // caption the style pushes past the button's edge right to left.
    for (QPushButton *b : chooser->findChildren<QPushButton *>())
        if (b->isVisible() && !b->text().isEmpty() && (b->width() < b->sizeHint().width() || !b->icon().isNull()))
            faults << QStringLiteral("button caption cut: ") + b->text();
    return faults;
}

void runPriceListChooser(Engine engine, const QString &shots)
{
    if (!journeyOnScreen())
        return;
    const auto started = startAsFirstManager(engine, shots);
    QVERIFY(started);
    ProgramRun &run = *started;
    QVERIFY(run.check(pressKey(Qt::Key_F10), QStringLiteral("F10 reaches no window")));
    QWidget *catalogue = topWindow("TForm2");
    QVERIFY(run.activate(catalogue, QStringLiteral("the catalogue does not come up from the main window")));
    QVERIFY(run.check(clickReaches(control(catalogue, QStringLiteral("Button27"))),
                      QStringLiteral("the catalogue's price list button cannot be clicked")));
    QWidget *priceList = topWindow("TForm91");
    QVERIFY(run.activate(priceList, QStringLiteral("the price list does not come up from the catalogue")));
    run.step(QStringLiteral("price-list"));

    // The chooser is looked at while it is open, then closed with Esc as a person would.
    run.messages().setAnswering(false);
    QStringList faults;
    bool seen = false;
    QString inFrontFault;
    QTimer watch;
    watch.setInterval(50);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        auto *chooser = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!chooser || seen)
            return;
        seen = true;
        watch.stop();
        if (!waitInFrontOnX(chooser, 3000, &inFrontFault))
            faults << QStringLiteral("the chooser is not in front: ") + inFrontFault;
        faults << chooserFaults(chooser);
        run.step(QStringLiteral("chooser"));
        pressKey(Qt::Key_Escape);
    });
    watch.start();
    clickAt(control(priceList, QStringLiteral("Button1")));
    QTRY_VERIFY_WITH_TIMEOUT(seen && !QApplication::activeModalWidget(), 10000);
    watch.stop();
    run.messages().setAnswering(true);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));

    QString fault;
    QVERIFY(run.check(waitInFrontOnX(priceList, 3000, &fault),
                      QStringLiteral("the price list does not have the keys back after the chooser: ") + fault));
    run.step(QStringLiteral("price-list-again"));
    const QStringList offences = run.offences() + run.messages().takeFaults();
    QVERIFY2(offences.isEmpty(), qPrintable(offences.join(QLatin1Char('\n'))));
}

class FileChooserJourney : public QObject
{
    Q_OBJECT
private slots:
    void priceListChooser() { runPriceListChooser(Engine::SQLite, QStringLiteral("file-chooser")); }
};

class FileChooserPostgresJourney : public QObject
{
    Q_OBJECT
private slots:
    void priceListChooser()
    {
        if (!journeyPostgresNamed())
            return;
        runPriceListChooser(Engine::PostgreSQL, QStringLiteral("file-chooser-pg"));
    }
};

TARVAN_TEST(FileChooserJourney)
TARVAN_TEST(FileChooserPostgresJourney)

} // namespace file_chooser_journey_test
} // namespace

#include "file_chooser_journey_test.moc"
