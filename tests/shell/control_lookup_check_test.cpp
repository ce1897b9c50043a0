// SPDX-License-Identifier: GPL-3.0-or-later
// Every window reaches its controls through the members of its generated form, so that a
// wrong name is a compile error: no window in any windows/ folder looks a control up by a
// name string, compares a control's object name with a text, or keeps controls in a table
// keyed by text.
#include "test_helpers.h"
#include "test_registry.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace control_lookup_check_test {

struct Rule {
    const char *what;
    QRegularExpression pattern;
};

const QList<Rule> &rules()
{
    static const QList<Rule> list{
        // Any argument but none or an empty name (a window's own parts, found by type).
        {"control looked up by name",
         QRegularExpression(QStringLiteral(R"(\bfindChild(?:ren)?\s*<[^>]*>\s*\(\s*(?!\)|QString\(\)))"))},
        {"object name compared with a text",
         QRegularExpression(QStringLiteral(
             R"(objectName\(\)\s*(?:==|!=)\s*(?:QStringLiteral|QLatin1String|QLatin1StringView|QString|u?")|)"
             R"((?:"|\))\s*(?:==|!=)\s*[\w\->.()]*\bobjectName\(\)|)"
             R"(objectName\(\)\s*\.\s*(?:compare|startsWith|endsWith|contains)\s*\()"))},
        {"controls kept by name",
         QRegularExpression(QStringLiteral(
             R"(\bQ(?:Hash|Map|MultiHash|MultiMap)\s*<\s*QString\s*,\s*(?:const\s+)?(?!QString\b)Q\w+\s*\*\s*>)"))},
    };
    return list;
}

// Line comments are blanked (keeping the offsets) so that a comment may name what it avoids;
// a call spread over several lines is still one match.
QString withoutLineComments(QString text)
{
    static const QRegularExpression comment(QStringLiteral(R"(//[^\n]*)"));
    QRegularExpressionMatchIterator it = comment.globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        text.replace(m.capturedStart(), m.capturedLength(), QString(m.capturedLength(), QLatin1Char(' ')));
    }
    return text;
}

// "file:line: rule: text" for every offence in one source file.
QStringList offencesIn(const QString &path, const QString &shownAs)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {shownAs + QStringLiteral(": unreadable")};
    const QString text = withoutLineComments(QString::fromUtf8(file.readAll()));
    QStringList found;
    for (const Rule &rule : rules()) {
        QRegularExpressionMatchIterator it = rule.pattern.globalMatch(text);
        while (it.hasNext()) {
            const QRegularExpressionMatch m = it.next();
            const int line = int(text.left(m.capturedStart()).count(QLatin1Char('\n'))) + 1;
            const qsizetype end = text.indexOf(QLatin1Char('\n'), m.capturedStart());
            found << QStringLiteral("%1:%2: %3: %4")
                         .arg(shownAs)
                         .arg(line)
                         .arg(QLatin1String(rule.what),
                              text.mid(m.capturedStart(), end < 0 ? -1 : end - m.capturedStart()).trimmed());
        }
    }
    return found;
}

// Offences per file (path from the root) in every windows/ folder under the root.
QMap<QString, QStringList> offencesUnder(const QString &root)
{
    QMap<QString, QStringList> found;
    const QDir rootDir(root);
    QDirIterator files(root, {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        const QString relative = rootDir.relativeFilePath(path);
        const QStringList parts = relative.split(QLatin1Char('/'));
        // Only window code; build trees and the tests' own samples are no windows.
        if (parts.size() < 2 || parts.at(parts.size() - 2) != QLatin1String("windows"))
            continue;
        if (parts.first().startsWith(QLatin1String("build")) || parts.first() == QLatin1String("tests")
            || parts.first().startsWith(QLatin1Char('.')))
            continue;
        const QStringList offences = offencesIn(path, relative);
        if (!offences.isEmpty())
            found.insert(relative, offences);
    }
    return found;
}

class ControlLookupCheckTest : public QObject
{
    Q_OBJECT

private slots:
    void noWindowFindsItsControlsByName()
    {
        const QString root = tarvan::test::sourceFile(QString());
        QVERIFY2(QFileInfo::exists(root + QStringLiteral("shell/windows/main_window.cpp")), qPrintable(root));
        const QMap<QString, QStringList> found = offencesUnder(root);
        QStringList faults;
        for (auto it = found.cbegin(); it != found.cend(); ++it)
            faults << it.value();
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    // The rules catch each kind of look-up, spread over lines too, and leave what is allowed.
    void theRulesFindTheirFaults()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("shop/windows")));
        QFile file(dir.filePath(QStringLiteral("shop/windows/sample.cpp")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("auto *box = w->findChild<QLineEdit *>(QStringLiteral(\"Edit47\"));\n"
                   "auto *cell = panel->findChild<QLineEdit *>(\n    name);\n"
                   "const auto rows = findChildren<QLineEdit *>(QStringLiteral(\"Row\"));\n"
                   "if (b->objectName() == QLatin1String(\"Button3\")) {}\n"
                   "if (QStringLiteral(\"Edit2\") != box->objectName()) {}\n"
                   "if (b->objectName().startsWith(u\"Check\")) {}\n"
                   "QHash<QString, QWidget *> keyControls;\n"
                   "QMap<QString, QToolButton *> buttons;\n"
                   "w->findChild<QWidget *>(\"F1\")->show();\n"
                   // Allowed: found by type, values keyed by text, comments.
                   "auto *part = findChild<T *>(QString(), Qt::FindDirectChildrenOnly);\n"
                   "for (QLineEdit *e : findChildren<QLineEdit *>()) {}\n"
                   "const QHash<QString, QString *> values;\n"
                   "setObjectName(QStringLiteral(\"TForm1\"));\n"
                   "// never findChild<QWidget *>(\"Edit1\") here\n");
        file.close();
        QFile logic(dir.filePath(QStringLiteral("shop/rules.cpp")));
        QVERIFY(logic.open(QIODevice::WriteOnly));
        logic.write("QHash<QString, QWidget *> notAWindow;\n");
        logic.close();

        const QMap<QString, QStringList> found = offencesUnder(dir.path());
        QCOMPARE(found.keys(), QStringList{QStringLiteral("shop/windows/sample.cpp")});
        const QStringList lines = found.first();
        QCOMPARE(lines.size(), 9);
        const QStringList expected{QStringLiteral(":1: control looked up by name"),
                                   QStringLiteral(":2: control looked up by name"),
                                   QStringLiteral(":4: control looked up by name"),
                                   QStringLiteral(":5: object name compared"),
                                   QStringLiteral(":6: object name compared"),
                                   QStringLiteral(":7: object name compared"),
                                   QStringLiteral(":8: controls kept by name"),
                                   QStringLiteral(":9: controls kept by name"),
                                   QStringLiteral(":10: control looked up by name")};
        for (const QString &e : expected)
            QVERIFY2(std::any_of(lines.cbegin(), lines.cend(), [&](const QString &l) { return l.contains(e); }),
                     qPrintable(e + QLatin1Char('\n') + lines.join(QLatin1Char('\n'))));
    }
};

TARVAN_TEST(ControlLookupCheckTest)

} // namespace control_lookup_check_test
} // namespace

#include "control_lookup_check_test.moc"
