// SPDX-License-Identifier: GPL-3.0-or-later
// The dispensing window's code only gathers input and shows results: it reaches its
// controls through the generated form (a wrong name does not compile), makes none of them
// itself, and leaves every statement to the logic files.
#include "test_helpers.h"
#include "test_registry.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace window_code_test {

struct Rule {
    const char *what;
    QRegularExpression pattern;
};

QStringList offences(const QString &folder, const QList<Rule> &rules)
{
    QStringList found;
    QDirIterator files(folder, {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files);
    while (files.hasNext()) {
        const QString path = files.next();
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
            found << path + QStringLiteral(": unreadable");
            continue;
        }
        int number = 0;
        while (!file.atEnd()) {
            const QString line = QString::fromUtf8(file.readLine());
            ++number;
            for (const Rule &rule : rules)
                if (rule.pattern.match(line).hasMatch())
                    found << QStringLiteral("%1:%2: %3: %4")
                                 .arg(QFileInfo(path).fileName())
                                 .arg(number)
                                 .arg(QLatin1String(rule.what), line.trimmed());
        }
    }
    return found;
}

const QList<Rule> &nameRules()
{
    static const QList<Rule> rules{
        // findChild with any argument but an empty name (the window's own tasks).
        {"control looked up by name", QRegularExpression(QStringLiteral(R"(findChild\s*<[^>]*>\s*\(\s*(?!\)|QString\(\)))"))},
        {"control made when the form lacks it", QRegularExpression(QStringLiteral(R"(\bensure\s*<)"))},
    };
    return rules;
}

const QList<Rule> &statementRules()
{
    static const QList<Rule> rules{
        {"query", QRegularExpression(QStringLiteral(R"(\bQSqlQuery\b)"))},
        {"statement run", QRegularExpression(QStringLiteral(R"(\b(exec|scalar)\s*\()"))},
        {"SQL text", QRegularExpression(QStringLiteral(R"("[^"]*\b(SELECT|INSERT|UPDATE|DELETE|FROM|WHERE|JOIN|ORDER BY)\b[^"]*")"))},
    };
    return rules;
}

class DispensingWindowCodeTest : public QObject
{
    Q_OBJECT

    QString m_folder;

private slots:
    void initTestCase()
    {
        m_folder = tarvan::test::sourceFile(QStringLiteral("dispensing/windows"));
        QVERIFY2(QFileInfo(m_folder + QStringLiteral("/dispensing_window.ui")).exists(), qPrintable(m_folder));
    }

    void noControlFoundOrMadeByName()
    {
        const QStringList found = offences(m_folder, nameRules());
        QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
    }

    void noStatementInTheWindow()
    {
        const QStringList found = offences(m_folder, statementRules());
        QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
    }

    // The rules catch what they are meant to catch, and leave the window's own lookups.
    void theRulesFindTheirFaults()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QFile file(dir.filePath(QStringLiteral("sample.cpp")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("auto *box = w->findChild<QLineEdit *>(QStringLiteral(\"Edit47\"));\n"
                   "auto *part = findChild<T *>(QString(), Qt::FindDirectChildrenOnly);\n"
                   "ensure<QLineEdit>(panel, \"Edit48\");\n"
                   "QSqlQuery q(db::Database::connection());\n"
                   "const QVariant v = db::scalar(payer);\n"
                   "const QString sql = QStringLiteral(\"UPDATE \\\"D\\\" SET x = 1\");\n");
        file.close();
        const QStringList names = offences(dir.path(), nameRules());
        QCOMPARE(names.size(), 2);
        QVERIFY(names.at(0).contains(QLatin1String("Edit47")));
        QVERIFY(names.at(1).contains(QLatin1String("Edit48")));
        const QStringList statements = offences(dir.path(), statementRules());
        QCOMPARE(statements.size(), 3);
    }
};

TARVAN_TEST(DispensingWindowCodeTest)

} // namespace window_code_test
} // namespace

#include "window_code_test.moc"
