// SPDX-License-Identifier: GPL-3.0-or-later
#include "cashdesk/windows/card_payment_window.h"
#include "cashdesk/windows/terminal_settings_window.h"
#include "dispensing/windows/dispensing_window.h"
#include "shell/messages.h"
#include "shell/windows/startup.h"
#include "test_registry.h"

#include <QApplication>
#include <QDir>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

using namespace tarvan;

class CardWindowsStartupTest : public QObject
{
    Q_OBJECT
private slots:
    void startUpMakesTheCardWindowTwiceAndTheDispensingWindowSeesIt()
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
        QVERIFY(windows::startProgram());
        QVERIFY2(told.isEmpty(), qPrintable(told.join(QLatin1Char('\n'))));

        QList<TfrmPosInterface *> cardWindows;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *c = qobject_cast<TfrmPosInterface *>(w))
                cardWindows << c;
        QCOMPARE(cardWindows.size(), 2);
        QVERIFY(cardWindows.contains(frmPosInterface()));
        QCOMPARE(frmPosInterface(), frmPosInterface());
        for (TfrmPosInterface *c : cardWindows)
            QVERIFY(!c->isVisible());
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
#include "card_windows_startup_test.moc"
