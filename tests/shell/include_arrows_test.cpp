// SPDX-License-Identifier: GPL-3.0-or-later
// The folders depend downwards only, so that a lower folder builds, reads and tests without
// the ones above it:
//   platform -> db -> shell -> reporting -> catalogue -> insurers, purchasing -> cashdesk
//   -> dispensing -> clinic -> hospital -> app
// No folder includes a header of a folder above it or beside it (app/, the program's
// assembly, alone reaches every folder), and no folder includes another folder's generated
// ui_*.h, app/ included: a window's form is its own.
#include "test_helpers.h"
#include "test_registry.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace include_arrows_test {

// Each folder's rank: a folder may include only folders of a lower rank. Folders of the same
// rank are neighbours and include neither one another.
const QHash<QString, int> &folderRanks()
{
    static const QHash<QString, int> ranks{
        {QStringLiteral("platform"), 0},   {QStringLiteral("db"), 1},         {QStringLiteral("shell"), 2},
        {QStringLiteral("reporting"), 3},  {QStringLiteral("catalogue"), 4},  {QStringLiteral("insurers"), 5},
        {QStringLiteral("purchasing"), 5}, {QStringLiteral("cashdesk"), 6},   {QStringLiteral("dispensing"), 7},
        {QStringLiteral("clinic"), 8},     {QStringLiteral("hospital"), 9},   {QStringLiteral("app"), 10},
    };
    return ranks;
}

const QString AssemblyFolder = QStringLiteral("app");

// The folder whose form a generated header ui_<name>.h belongs to: the folder holding <name>.ui.
QHash<QString, QString> formOwners(const QString &root)
{
    QHash<QString, QString> owners;
    for (auto it = folderRanks().cbegin(); it != folderRanks().cend(); ++it) {
        QDirIterator forms(root + QLatin1Char('/') + it.key(), {QStringLiteral("*.ui")}, QDir::Files,
                           QDirIterator::Subdirectories);
        while (forms.hasNext()) {
            forms.next();
            owners.insert(QStringLiteral("ui_") + forms.fileInfo().completeBaseName() + QStringLiteral(".h"), it.key());
        }
    }
    return owners;
}

// Every wrong arrow under the root, "from -> included", from the files of the ranked folders.
QStringList arrowsUnder(const QString &givenRoot)
{
    const QString root = QDir::cleanPath(givenRoot);
    static const QRegularExpression include(QStringLiteral("^\\s*#\\s*include\\s*[<\"]([^\">]+)[\">]"),
                                            QRegularExpression::MultilineOption);
    const QHash<QString, int> &ranks = folderRanks();
    const QHash<QString, QString> owners = formOwners(root);
    const QDir rootDir(root);
    QStringList found;
    for (auto folder = ranks.cbegin(); folder != ranks.cend(); ++folder) {
        QDirIterator files(root + QLatin1Char('/') + folder.key(), {QStringLiteral("*.cpp"), QStringLiteral("*.h")},
                           QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString path = files.next();
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
                found << rootDir.relativeFilePath(path) + QStringLiteral(" unreadable");
                continue;
            }
            const QString from = rootDir.relativeFilePath(path);
            QRegularExpressionMatchIterator it = include.globalMatch(QString::fromUtf8(file.readAll()));
            while (it.hasNext()) {
                const QString included = it.next().captured(1);
                const QString top = included.section(QLatin1Char('/'), 0, 0);
                const QString name = included.section(QLatin1Char('/'), -1);
                const bool wrongWay = included.contains(QLatin1Char('/')) && ranks.contains(top)
                                      && top != folder.key() && folder.key() != AssemblyFolder
                                      && ranks.value(top) >= folder.value();
                const QString formOwner = name.startsWith(QLatin1String("ui_"))
                                              ? owners.value(name, included.contains(QLatin1Char('/')) ? top : folder.key())
                                              : QString();
                const bool foreignForm = !formOwner.isEmpty() && formOwner != folder.key();
                if (wrongWay || foreignForm)
                    found << from + QStringLiteral(" -> ") + included;
            }
        }
    }
    found.sort();
    found.removeDuplicates();
    return found;
}

class IncludeArrowsTest : public QObject
{
    Q_OBJECT

private slots:
    void arrowsRunDownwardsOnly()
    {
        const QString root = tarvan::test::sourceFile(QString());
        QVERIFY2(QFileInfo::exists(root + QStringLiteral("shell/windows/main_window.cpp")), qPrintable(root));
        const QStringList found = arrowsUnder(root);
        QVERIFY2(found.isEmpty(), qPrintable(QStringLiteral("arrows to a folder above or beside, or to another "
                                                            "folder's form:\n")
                                             + found.join(QLatin1Char('\n'))));
    }

    // The reading on a small tree: what is a wrong arrow, and what is not.
    void theReadingFindsEachKindOfArrow()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString root = dir.path();
        const QList<std::pair<QString, QByteArray>> files{
            {QStringLiteral("clinic/windows/reception_window.ui"), "<ui/>"},
            {QStringLiteral("dispensing/windows/dispensing_window.ui"), "<ui/>"},
            {QStringLiteral("shell/lists.cpp"),
             "#include \"shell/lists.h\"\n"          // own folder
             "#include \"db/database.h\"\n"           // lower
             "#include \"reporting/report.h\"\n"      // higher
             "  #  include <clinic/visits.h>\n"       // higher, spaced and angled
             "#include <QString>\n"                    // no folder
             "// #include \"hospital/stays.h\"\n"},  // a comment
            {QStringLiteral("insurers/plans.h"), "#include \"purchasing/invoices.h\"\n"}, // beside
            {QStringLiteral("dispensing/windows/page.cpp"),
             "#include \"ui_dispensing_window.h\"\n"               // its own form
             "#include \"ui_reception_window.h\"\n"                // another folder's form
             "#include \"insurers/windows/ui_claims_page.h\"\n"}, // another folder's form, by path
            {QStringLiteral("app/windows/openers.cpp"),
             "#include \"hospital/windows/hospital_window.h\"\n" // the assembly reaches every folder
             "#include \"dispensing/windows/ui_dispensing_window.h\"\n"}, // but no form
            {QStringLiteral("tests/shell/t.cpp"), "#include \"hospital/stays.h\"\n"}, // not a folder
        };
        for (const auto &[path, text] : files)
            QVERIFY(tarvan::test::writeFileMakingFolders(root + QLatin1Char('/') + path, text));

        const QStringList expected{
            QStringLiteral("app/windows/openers.cpp -> dispensing/windows/ui_dispensing_window.h"),
            QStringLiteral("dispensing/windows/page.cpp -> insurers/windows/ui_claims_page.h"),
            QStringLiteral("dispensing/windows/page.cpp -> ui_reception_window.h"),
            QStringLiteral("insurers/plans.h -> purchasing/invoices.h"),
            QStringLiteral("shell/lists.cpp -> clinic/visits.h"),
            QStringLiteral("shell/lists.cpp -> reporting/report.h"),
        };
        QCOMPARE(arrowsUnder(root), expected);
    }
};

TARVAN_TEST(IncludeArrowsTest)

} // namespace include_arrows_test
} // namespace

#include "include_arrows_test.moc"
