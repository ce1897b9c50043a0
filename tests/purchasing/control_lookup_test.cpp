// SPDX-License-Identifier: GPL-3.0-or-later
// Windows reach their controls through the generated members, so that a missing control is
// a compile error: no look-up by a name string, no object name read as data, no table of
// controls keyed by name. This reads the window sources of the folders already held to it.
#include "test_helpers.h"
#include "test_registry.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QTest>

namespace {

// The window folders held to the rule.
const QStringList CheckedFolders{QStringLiteral("purchasing/windows"), QStringLiteral("cashdesk/windows")};

struct Offence {
    QRegularExpression pattern;
    const char *what;
};

const QList<Offence> &offences()
{
    static const QList<Offence> list{
        {QRegularExpression(QStringLiteral(R"(findChild(?:ren)?\s*<[^>]*>\s*\(\s*(?:QStringLiteral|QLatin1String|QString|u8?"|"))")),
         "a control found by its name"},
        {QRegularExpression(QStringLiteral(R"(objectName\(\)\s*[!=]=\s*(?:QStringLiteral|QLatin1String|QString|u8?"|"))")),
         "an object name compared with a literal"},
        {QRegularExpression(QStringLiteral(R"((?:QStringLiteral|QLatin1String|u8?"|")[^;]*[!=]=\s*\w+(?:->|\.)objectName\(\))")),
         "an object name compared with a literal"},
        {QRegularExpression(QStringLiteral(R"((?:QHash|QMap)\s*<\s*QString\s*,\s*(?:const\s+)?Q\w*\s*\*\s*>)")),
         "a table of controls keyed by name"},
        {QRegularExpression(QStringLiteral(R"(=\s*\w+(?:->|\.)objectName\(\)\s*;)")), "an object name read as data"},
    };
    return list;
}

QStringList offencesIn(const QString &line)
{
    QStringList found;
    for (const Offence &o : offences())
        if (o.pattern.match(line).hasMatch())
            found << QString::fromLatin1(o.what);
    return found;
}

} // namespace

class ControlLookupTest : public QObject
{
    Q_OBJECT

private slots:
    // The patterns catch each form of a look-up by name and let member access through.
    void patterns_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("offends");
        const auto row = [](const char *name, const char *line, bool offends) {
            QTest::newRow(name) << QString::fromLatin1(line) << offends;
        };
        row("findChild literal", R"(auto *b = findChild<QPushButton *>(QStringLiteral("Button6"));)", true);
        row("findChild plain string", R"(w->findChild<QWidget *>("F1")->show();)", true);
        row("findChild u string", R"(findChild<QLabel *>(u"StaticText6"_s))", true);
        row("findChildren by name", R"(for (auto *b : findChildren<QPushButton *>(QString("B"))))", true);
        row("findChildren by type", R"(for (QPushButton *b : findChildren<QPushButton *>()))", false);
        row("name compared", R"(if (b->objectName() == QStringLiteral("Button3")))", true);
        row("name compared reversed", R"(if (QLatin1String("Edit1") == box->objectName()))", true);
        row("name kept as data", R"(choice = b->objectName();)", true);
        row("name table", R"(QHash<QString, QWidget *> keyControls;)", true);
        row("name map", R"(QMap<QString, QPushButton*> buttons;)", true);
        row("member access", R"(m_c.Button3->show();)", false);
        row("value table", R"(QHash<QString, QString> captions;)", false);
    }
    void patterns()
    {
        QFETCH(QString, line);
        QFETCH(bool, offends);
        QCOMPARE(!offencesIn(line).isEmpty(), offends);
    }

    void windowSourcesReachControlsThroughMembers()
    {
        QStringList found;
        int files = 0;
        for (const QString &folder : CheckedFolders) {
            const QString root = tarvan::test::sourceFile(folder);
            QVERIFY2(QDir(root).exists(), qPrintable(root));
            QDirIterator it(root, {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                            QDirIterator::Subdirectories);
            while (it.hasNext()) {
                QFile file(it.next());
                QVERIFY(file.open(QIODevice::ReadOnly));
                ++files;
                int number = 0;
                while (!file.atEnd()) {
                    const QString line = QString::fromUtf8(file.readLine());
                    ++number;
                    for (const QString &what : offencesIn(line))
                        found << QStringLiteral("%1:%2: %3").arg(QDir(tarvan::test::sourceFile({})).relativeFilePath(
                                                                         file.fileName()),
                                                                     QString::number(number), what);
                }
            }
        }
        QVERIFY(files > 0);
        QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
    }
};

TARVAN_TEST(ControlLookupTest)
#include "control_lookup_test.moc"
