// SPDX-License-Identifier: GPL-3.0-or-later
#include "hospital/hot_keys.h"
#include "test_registry.h"

#include <QHash>
#include <QTest>

using namespace tarvan::hospital;

Q_DECLARE_METATYPE(tarvan::hospital::HotKey)

namespace {

QSet<KeyControl> controls(const QString &names)
{
    static QHash<QString, KeyControl> byName;
    if (byName.isEmpty())
        for (KeyControl c : allKeyControls())
            byName.insert(controlName(c), c);
    QSet<KeyControl> set;
    for (const QString &n : names.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (!byName.contains(n))
            qFatal("unknown control %s", qPrintable(n));
        set << byName.value(n);
    }
    return set;
}

// The entry screen as it starts: its four document buttons shown.
const QString entry = QStringLiteral("Button2 Button6 Button9 Button12 ");

} // namespace

class HospitalHotKeysTest : public QObject
{
    Q_OBJECT
private slots:
    void pressesTheVisiblePanelsButton_data()
    {
        QTest::addColumn<HotKey>("key");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("disabled");
        QTest::addColumn<QString>("pressed");
        const auto row = [](const char *name, HotKey key, const QString &shown, const char *disabled, const char *pressed) {
            QTest::newRow(name) << key << shown << QString::fromLatin1(disabled) << QString::fromLatin1(pressed);
        };
        using K = HotKey;
        // F1
        row("F1 removal confirms, posts nothing", K::F1, entry + "Button7 Button3", "", "Button7");
        row("F1 posts", K::F1, "Button2 Button3 Button6", "", "Button3");
        row("F1 without 7 and 3 saves the edit", K::F1, entry, "", "Button12");
        row("F1 notes panel only", K::F1, "Panel18 Panel46 Button34 Button37 Button47", "", "Button73");
        row("F1 reports when enabled", K::F1, "Panel8 Panel14", "", "Button75");
        row("F1 reports disabled", K::F1, "Panel8 Panel14 " + entry, "Button75", "");
        row("F1 outside-coverage lists", K::F1, "Panel8 Panel41 " + entry, "", "Button62");
        row("F1 outside-coverage entry", K::F1, "Panel8 Panel41 Panel42", "", "Button57");
        row("F1 admits", K::F1, "Panel18 Button34 Button37 Button47", "", "Button34");
        row("F1 discharges", K::F1, "Panel18 Button31", "", "Button31");
        row("F1 saves a stay", K::F1, "Panel18 Button38", "", "Button38");
        row("F1 print options", K::F1, "Panel16 " + entry, "", "");
        // F2
        row("F2 notes", K::F2, "Panel18 Panel46", "", "Button74");
        row("F2 reports", K::F2, "Panel8 Panel14", "", "Button81");
        row("F2 chart", K::F2, "Panel15 Panel8", "", "Button21");
        row("F2 browser", K::F2, "Panel8", "", "Button18");
        row("F2 second print button", K::F2, entry + "Button78", "", "Button78");
        // F3
        row("F3 reports", K::F3, "Panel8 Panel14", "", "Button80");
        row("F3 entry removes a line", K::F3, entry, "", "Button6");
        row("F3 browser deletes a sheet", K::F3, "Panel8", "", "Button11");
        row("F3 admission deletes a stay", K::F3, "Panel18", "", "Button41");
        row("F3 outside-coverage review", K::F3, "Panel8 Panel41 Panel44", "", "Button68");
        // F4
        row("F4 reports disabled", K::F4, "Panel8 Panel14", "Button82", "");
        row("F4 browser wards", K::F4, "Panel8", "", "Button77");
        row("F4 browser under lists", K::F4, "Panel8 Panel41", "", "");
        row("F4 entry print options", K::F4, entry + "Button76", "", "Button76");
        // F5
        row("F5 reports", K::F5, "Panel8 Panel14", "", "Button83");
        row("F5 browser operating rooms", K::F5, "Panel8", "", "Button79");
        row("F5 entry opens the browser", K::F5, entry, "", "Button9");
        row("F5 entry while editing", K::F5, entry + "Button14", "", "");
        row("F5 search disabled", K::F5, entry, "Button9", "");
        row("F5 admission", K::F5, "Panel18 " + entry, "", "");
        // F6
        row("F6 reports", K::F6, "Panel8 Panel14", "", "Button86");
        row("F6 browser", K::F6, "Panel8", "", "Button44");
        row("F6 entry", K::F6, entry, "", "Button112");
        // F7
        row("F7 browser edits", K::F7, "Panel8", "", "Button15");
        row("F7 browser discharged", K::F7, "Panel8", "Button15", "");
        row("F7 admission", K::F7, "Panel18", "", "Button37");
        row("F7 admission discharged", K::F7, "Panel18", "Button37", "");
        // F8
        row("F8 reports", K::F8, "Panel8 Panel14", "", "Button88");
        row("F8 browser", K::F8, "Panel8", "", "Button13");
        row("F8 outside-coverage", K::F8, "Panel8 Panel41", "", "Button59");
        row("F8 browser and admission", K::F8, "Panel8 Panel18", "", "Button13 Button40");
        // F9
        row("F9 notes", K::F9, "Panel18 Panel46 Button34", "", "Button72");
        row("F9 reports", K::F9, "Panel8 Panel14", "", "Button17");
        row("F9 outside-coverage entry", K::F9, "Panel8 Panel41 Panel42", "", "Button60");
        row("F9 entry picker open", K::F9, "Panel8 Panel41 Panel42 DBGrid19", "", "");
        row("F9 review", K::F9, "Panel8 Panel41 Panel44", "", "Button66");
        row("F9 review picker open", K::F9, "Panel8 Panel41 Panel44 DBGrid21", "", "");
        row("F9 contracted insurers", K::F9, "Panel8 Panel41 Panel43", "", "Button64");
        row("F9 lists", K::F9, "Panel8 Panel41", "", "Button63");
        row("F9 goods list", K::F9, "Panel8 Panel38", "", "Button54");
        row("F9 admission", K::F9, "Panel18 Button34", "", "Button39");
        row("F9 admission after", K::F9, "Panel18", "", "Button49");
        row("F9 chart", K::F9, "Panel15", "", "Button20");
        row("F9 print options", K::F9, "Panel16 " + entry, "", "Button23");
        row("F9 browser", K::F9, "Panel8 " + entry, "", "Button10");
        row("F9 browser ward picker", K::F9, "Panel8 DBGrid25 " + entry, "", "");
        row("F9 browser room picker", K::F9, "Panel8 DBGrid26 " + entry, "", "");
        row("F9 entry while editing", K::F9, entry + "Button14", "", "Button14");
        row("F9 entry while removing", K::F9, "Button8 Button2", "", "Button8");
        row("F9 entry leaves", K::F9, entry, "", "Button2");
        // F10 to F12
        row("F10 reports", K::F10, "Panel8 Panel14", "", "Button84");
        row("F10 browser", K::F10, "Panel8", "", "Button19");
        row("F11 reports", K::F11, "Panel8 Panel14", "", "Button89");
        row("F11 browser", K::F11, "Panel8", "", "Button92");
        row("F11 entry", K::F11, entry, "", "");
        row("F12 barcode on", K::F12, entry, "", "Button55");
        row("F12 barcode off", K::F12, entry + "Panel54", "", "Button93");
        row("F12 no patient or ward yet", K::F12, entry, "Panel1", "");
        // Insert, Ctrl+Insert, Ctrl+Delete
        row("Ins browser", K::Insert, "Panel8", "", "Button56");
        row("Ins discharge", K::Insert, "Panel18 Button47", "", "Button47");
        row("Ins discharge disabled", K::Insert, "Panel18 Button47", "Button47", "");
        row("Ctrl+Ins entry of lists", K::CtrlInsert, "Panel8 Panel41 Panel42", "", "Button65");
        row("Ctrl+Ins review", K::CtrlInsert, "Panel8 Panel41 Panel44", "", "Button67");
        row("Ctrl+Ins admission", K::CtrlInsert, "Panel18", "", "Button35");
        row("Ctrl+Ins browser", K::CtrlInsert, "Panel8", "", "Button46");
        row("Ctrl+Ins reports", K::CtrlInsert, "Panel8 Panel14", "", "");
        row("Ctrl+Del notes", K::CtrlDelete, "Panel18 Button71", "", "Button71");
        row("Ctrl+Del notes disabled", K::CtrlDelete, "Panel18 Button71", "Button71", "");
        row("Ctrl+Del insurers", K::CtrlDelete, "Panel8 Panel41", "", "Button61");
        // The place keys and their pickers
        row("Shift+F1", K::ShiftF1, entry, "", "Button50");
        row("Shift+F1 own picker", K::ShiftF1, entry + "DBGrid16", "", "Button50");
        row("Shift+F1 other picker", K::ShiftF1, entry + "DBGrid6", "", "");
        row("Shift+F1 editing", K::ShiftF1, entry + "Edit16", "", "");
        row("Shift+F2 own picker", K::ShiftF2, entry + "DBGrid13", "", "Button32");
        row("Shift+F2 other picker", K::ShiftF2, entry + "DBGrid16", "", "");
        row("Shift+F3 own picker", K::ShiftF3, entry + "DBGrid6", "", "Button33");
        row("Shift+F3 other picker", K::ShiftF3, entry + "DBGrid13", "", "");
        row("Shift+F4", K::ShiftF4, entry, "", "Button30");
        row("Shift+F4 picker 6", K::ShiftF4, entry + "DBGrid6", "", "");
        row("Shift+F4 picker 13", K::ShiftF4, entry + "DBGrid13", "", "");
        row("Shift+F4 picker 16", K::ShiftF4, entry + "DBGrid16", "", "");
        row("Shift+F4 browser", K::ShiftF4, "Panel8 " + entry, "", "");
        row("Shift+F9 reports", K::ShiftF9, "Panel8 Panel14", "", "Button85");
        row("Ctrl+F1 reports", K::CtrlF1, "Panel8 Panel14", "", "Button90");
        row("Ctrl+F2 reports", K::CtrlF2, "Panel8 Panel14", "", "Button91");
        row("Ctrl+F2 entry", K::CtrlF2, entry, "", "");
        // Panels over the entry screen keep its keys: F9 leaves them, the others do nothing.
        row("F9 prescription names", K::F9, "Panel59 " + entry + "Button3", "", "Button109");
        row("F1 prescription names", K::F1, "Panel59 " + entry + "Button3", "", "");
        row("F9 settings", K::F9, "Panel22 " + entry, "", "Button27");
        row("F1 settings", K::F1, "Panel22 " + entry + "Button3", "", "");
        row("F9 quantity", K::F9, "Panel61 " + entry, "", "Button114");
        row("F3 quantity", K::F3, "Panel61 " + entry, "", "");
    }
    void pressesTheVisiblePanelsButton()
    {
        QFETCH(HotKey, key);
        QFETCH(QString, shown);
        QFETCH(QString, disabled);
        QFETCH(QString, pressed);
        const ControlFlags flags{controls(shown), controls(disabled)};
        QStringList presses;
        dispatchHotKey(key, [&] { return flags; }, [&](KeyControl c) { presses << controlName(c); });
        QCOMPARE(presses.join(QLatin1Char(' ')), pressed);
    }

    // Each "Then" test reads the state that the press before it left.
    void thenTestsSeeThePreviousPress()
    {
        ControlFlags flags{controls(QStringLiteral("Panel8 Panel41")), {}};
        QStringList presses;
        dispatchHotKey(HotKey::F1, [&] { return flags; }, [&](KeyControl c) {
            presses << controlName(c);
            if (c == KeyControl::Button62) // opens the outside-coverage entry
                flags.shown << KeyControl::Panel42;
        });
        QCOMPARE(presses, (QStringList{QStringLiteral("Button62"), QStringLiteral("Button57")}));

        // A press that leaves the browser lets the entry screen's test follow.
        flags = ControlFlags{controls(QStringLiteral("Panel8")), {}};
        presses.clear();
        dispatchHotKey(HotKey::F6, [&] { return flags; }, [&](KeyControl c) {
            presses << controlName(c);
            flags.shown.remove(KeyControl::Panel8);
        });
        QCOMPARE(presses, (QStringList{QStringLiteral("Button44"), QStringLiteral("Button112")}));
    }
};

TARVAN_TEST(HospitalHotKeysTest)
#include "hot_keys_test.moc"
