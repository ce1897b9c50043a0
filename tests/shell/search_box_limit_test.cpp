// SPDX-License-Identifier: GPL-3.0-or-later
// Every box whose text runs a search takes at most a hundred characters as typed, so a
// pasted or held-down text can never build a pattern the database refuses.
#include "catalogue/windows/catalogue_window.h"
#include "catalogue/windows/service_price_list_window.h"
#include "catalogue/windows/sales_analysis_window.h"
#include "catalogue/windows/drug_price_list_window.h"
#include "db/text_fold.h"
#include "db_fixture.h"
#include "reporting/windows/barcode_labels_window.h"
#include "shell/messages.h"
#include "shell/windows/phone_book_window.h"
#include "test_registry.h"

#include <QLineEdit>
#include <QTest>
#include <functional>
#include <map>
#include <memory>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace search_box_limit_test {

using namespace tarvan;
using tarvan::test::DbFixture;

class SearchBoxLimitTest : public QObject
{
    Q_OBJECT
private slots:
    void searchBoxesTakeAHundredCharacters_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QStringList>("boxes");
        const auto row = [](const char *window, QStringList boxes) {
            QTest::newRow(window) << QString::fromLatin1(window) << boxes;
        };
        row("TForm2", {u"Edit1"_qs, u"Edit3"_qs, u"Edit4"_qs, u"Edit5"_qs, u"Edit6"_qs, u"Edit7"_qs, u"Edit9"_qs,
                       u"Edit17"_qs, u"Edit40"_qs, u"Edit45"_qs, u"Edit37"_qs, u"Edit39"_qs, u"Edit49"_qs});
        row("TForm91", {u"Edit1"_qs, u"Edit2"_qs});
        row("TForm124", {u"Edit3"_qs, u"Edit4"_qs});
        row("TForm126", {u"Edit6"_qs, u"Edit10"_qs});
        row("TForm52", {u"Edit1"_qs, u"Edit2"_qs, u"Edit3"_qs, u"Edit4"_qs, u"Edit5"_qs, u"Edit6"_qs, u"Edit7"_qs,
                        u"Edit8"_qs});
        row("TForm96", {u"Edit1"_qs});
    }
    void searchBoxesTakeAHundredCharacters()
    {
        QFETCH(QString, window);
        QFETCH(QStringList, boxes);
        DbFixture fixture;
        test::insertItem(u"ASPIRIN"_qs);
        QStringList told;
        Messages::setHandler([&told](const Messages::Request &r) {
            told << r.text;
            return false;
        });
        const std::map<QString, std::function<QWidget *()>> make{
            {u"TForm2"_qs, [] { return new TForm2; }},     {u"TForm91"_qs, [] { return new TForm91; }},
            {u"TForm124"_qs, [] { return new TForm124; }}, {u"TForm126"_qs, [] { return new TForm126; }},
            {u"TForm52"_qs, [] { return new TForm52; }},   {u"TForm96"_qs, [] { return new TForm96; }}};
        std::unique_ptr<QWidget> w(make.at(window)());
        for (const QString &name : boxes) {
            auto *box = w->findChild<QLineEdit *>(name);
            QVERIFY2(box, qPrintable(name));
            QCOMPARE(box->maxLength(), SearchTextMaxLength);
            box->clear();
            QTest::keyClicks(box, QString(SearchTextMaxLength + 50, u'1'));
            QCOMPARE(box->text().size(), SearchTextMaxLength);
        }
        Messages::setHandler({});
        QVERIFY2(told.isEmpty(), qPrintable(told.join(u'\n')));
    }
};

TARVAN_TEST(SearchBoxLimitTest)

} // namespace search_box_limit_test
} // namespace

#include "search_box_limit_test.moc"
