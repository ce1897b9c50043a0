// SPDX-License-Identifier: GPL-3.0-or-later
#include "cashdesk/windows/card_payment_window.h"
#include "cashdesk/windows/terminal_settings_window.h"
#include "dispensing/windows/dispensing_window.h"
#include "shell/messages.h"
#include "app/windows/startup.h"
#include "test_registry.h"

#include <QApplication>
#include <QDir>
#include <QSet>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace card_windows_startup_test {

using namespace tarvan;

class CardWindowsStartupTest : public QObject
{
    Q_OBJECT
private slots:
    // Start-up makes no card window; the first use makes the one every caller reaches,
    // hidden until it is opened, and the dispensing window sees it.
    void theCardWindowIsMadeOnceOnFirstUseAndTheDispensingWindowSeesIt()
    {
        QTemporaryDir dir;
        const QString settingsFile = dir.path() + QStringLiteral("/tarvan.ini");
        {
            QSettings s(settingsFile, QSettings::IniFormat);
            s.setValue(QStringLiteral("database/path"), dir.path() + QStringLiteral("/tarvan.sqlite"));
        }
        qputenv("TARVAN_SETTINGS", settingsFile.toUtf8());
        QStringList told;
        Messages::setHandler([&](const Messages::Request &r) {
            told << r.text;
            return false;
        });
        const auto cardWindows = [] {
            QSet<TfrmPosInterface *> found;
            for (QWidget *w : QApplication::topLevelWidgets())
                if (auto *c = qobject_cast<TfrmPosInterface *>(w))
                    found << c;
            return found;
        };
        const QSet<TfrmPosInterface *> before = cardWindows();
        QVERIFY(windows::startProgram());
        QVERIFY2(told.isEmpty(), qPrintable(told.join(QLatin1Char('\n'))));

        QCOMPARE(cardWindows(), before);
        TfrmPosInterface *card = frmPosInterface();
        QVERIFY(cardWindows().contains(card));
        QVERIFY(cardWindows().size() <= before.size() + 1);
        QCOMPARE(frmPosInterface(), card);
        QVERIFY(!card->isVisible());
        QVERIFY(Form142() && !Form142()->isVisible());

        // Shift+F1 of the dispensing window stays idle while the card window is on screen.
        QCOMPARE(Form29()->pressKey(QStringLiteral("Shift+F1")), QStringList{QStringLiteral("Button141Click")});
        frmPosInterface()->openFromDispensing(QString());
        QVERIFY(Form29()->pressKey(QStringLiteral("Shift+F1")).isEmpty());
        frmPosInterface()->Button1Click();
        QCOMPARE(Form29()->pressKey(QStringLiteral("Shift+F1")), QStringList{QStringLiteral("Button141Click")});
        windows::finishProgram();
    }
};

TARVAN_TEST(CardWindowsStartupTest)

} // namespace card_windows_startup_test
} // namespace

#include "card_windows_startup_test.moc"
